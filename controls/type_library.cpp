#include "controls/type_library.h"

#include "controls/multi_transparent.h"
#include "controls/toolbox_pictures.h"
#include "controls/xpcmdbutton.h"

namespace controls {
namespace {

namespace dispid = control_interface::dispid;
using control_interface::ArgumentInfo;
using control_interface::Control;
using control_interface::PropertyValue;

template <typename Class, typename T>
control_interface::PropertyInfo Property(const char* name, control_interface::DispatchId id, const char* type,
                                         T (Class::*get)() const, void (Class::*put)(T), const char* help = "") {
  return {
      .name = name,
      .id = id,
      .type = type,
      .get =
          [get](const Control& control) {
            return control_interface::ToValue((static_cast<const Class&>(control).*get)());
          },
      .put = [put](
                 Control& control,
                 const PropertyValue& value) { (static_cast<Class&>(control).*put)(control_interface::As<T>(value)); },
      .help = help,
  };
}

std::vector<ArgumentInfo> KeyArguments() { return {{"KeyCode", "Integer"}, {"Shift", "Integer"}}; }

std::vector<ArgumentInfo> MouseArguments() {
  return {{"Button", "Integer"}, {"Shift", "Integer"}, {"x", "Single"}, {"y", "Single"}};
}

control_interface::ClassInfo ButtonClass() {
  using C = xpcmdbutton;
  return {
      .name = "xpcmdbutton",
      .id = QUuid("4ed0f7f6-c727-4c52-801b-99c14c05c90a"),
      .default_interface = {"_xpcmdbutton", QUuid("901f35ea-48f0-4d15-89d9-c2543b472bca")},
      .source_interface = {"__xpcmdbutton", QUuid("8c7e3464-9841-4552-bc24-f161f716dead")},
      .properties =
          {
              Property("Enabled", dispid::kEnabled, "Boolean", &C::Enabled, &C::SetEnabled),
              Property("State", 0x68030004, "State_b", &C::State, &C::SetState,
                       "Returns/sets the state of the command button when mouse_out."),
              Property("Caption", dispid::kCaption, "String", &C::Caption, &C::SetCaption),
              Property("Font", dispid::kFont, "Font", &C::Font, &C::SetFont),
              Property("Picture", 0x68030003, "Picture", &C::Picture, &C::SetPicture),
              Property("도움말버튼", 0x68030002, "Boolean", &C::도움말버튼, &C::Set도움말버튼),
              Property("사용자버튼", 0x68030001, "Boolean", &C::사용자버튼, &C::Set사용자버튼),
              Property("ForeColor", 0x68030000, "Color", &C::ForeColor, &C::SetForeColor),
          },
      .events =
          {
              {"Click", dispid::kClick},
              {"KeyDown", dispid::kKeyDown, KeyArguments()},
              {"KeyPress", dispid::kKeyPress, {{"KeyAscii", "Integer"}}},
              {"KeyUp", dispid::kKeyUp, KeyArguments()},
              {"MouseOut", C::kMouseOut},
              {"MouseDown", dispid::kMouseDown, MouseArguments()},
              {"MouseMove", dispid::kMouseMove, MouseArguments()},
              {"MouseUp", dispid::kMouseUp, MouseArguments()},
          },
      .toolbox_picture = ButtonToolboxPicture(),
      .create = [] { return std::make_unique<C>(); },
  };
}

control_interface::ClassInfo MultiTransparentClass() {
  using C = MultiTransparent;
  return {
      .name = "MultiTransparent",
      .id = QUuid("ff8dc5cc-1abe-4e59-8919-2f43d42da6ef"),
      .default_interface = {"_MultiTransparent", QUuid("a4b08bbb-7d55-4b2e-93e9-85d667a29b5d")},
      .source_interface = {"__MultiTransparent", QUuid("4ecf5bff-e1e2-4010-a831-a52176627cd1")},
      .methods = {{"DrawControl", 0x60030016, [](Control& control) { static_cast<C&>(control).DrawControl(); }}},
      .properties =
          {
              Property("Icono", 0x6803000C, "Picture", &C::Icono, &C::SetIcono,
                       "Returns/sets a graphic to be displayed in a control."),
              Property("Transparent", 0x6803000B, "Boolean", &C::Transparent, &C::SetTransparent),
              Property("Tama_Icono", 0x6803000A, "e_Tama_Imagen", &C::Tama_Icono, &C::SetTama_Icono),
              Property("Enabled", 0x68030009, "Boolean", &C::Enabled, &C::SetEnabled),
              Property("TipoControl", 0x68030008, "TipoControl", &C::TipoControl, &C::SetTipoControl),
              Property("BackColor", 0x68030007, "Color", &C::BackColor, &C::SetBackColor),
              Property("ForeColor", 0x68030006, "Color", &C::ForeColor, &C::SetForeColor),
              Property("Appareance", 0x68030005, "Appearance", &C::Appareance, &C::SetAppareance),
              Property("BorderStyle", 0x68030004, "BorderStyle", &C::BorderStyle, &C::SetBorderStyle),
              Property("Font", 0x68030003, "Font", &C::Font, &C::SetFont),
              Property("TextAlignment", 0x68030002, "CONST_DTFLAGS", &C::TextAlignment, &C::SetTextAlignment),
              Property("Caption", 0x68030001, "String", &C::Caption, &C::SetCaption),
              Property("Value", 0x68030000, "Integer", &C::Value, &C::SetValue),
          },
      .events =
          {
              {"Click", C::kClick},
              {"DblClick", C::kDblClick},
              {"MouseDown", C::kMouseDown, MouseArguments()},
              {"MouseMove", C::kMouseMove, MouseArguments()},
              {"MouseUp", C::kMouseUp, MouseArguments()},
              {"Resize", C::kResize},
          },
      .toolbox_picture = MultiTransparentToolboxPicture(),
      .create = [] { return std::make_unique<C>(); },
  };
}

std::vector<control_interface::EnumerationInfo> Enumerations() {
  return {
      {"State_b", {{"Normal_", 0}, {"Default_", 1}}},
      {"TipoControl", {{"Label", 0}, {"CheckBox", 1}, {"OptionButton", 2}, {"Label Con Grafico", 3}}},
      {"chkValues", {{"Checked", 0}, {"Unchecked", 1}, {"Mixed", 2}}},
      {"e_Tama_Imagen", {{"13x13", 4}, {"16x16", 0}, {"24x24", 1}, {"32x32", 2}, {"48x48", 3}}},
      {"Appearance", {{"Flat", 0}, {"3D", 1}}},
      {"BorderStyle", {{"None", 0}, {"FixedSingle", 1}}},
      {"CONST_DTFLAGS",
       {{"DT_LEFT", DT_LEFT},
        {"DT_TOP", DT_TOP},
        {"DT_CENTER", DT_CENTER},
        {"DT_RIGHT", DT_RIGHT},
        {"DT_VCENTER", DT_VCENTER},
        {"DT_BOTTOM", DT_BOTTOM},
        {"DT_WORDBREAK", DT_WORDBREAK},
        {"DT_SINGLELINE", DT_SINGLELINE}}},
      {"AlignStyle",
       {{"_Left", 0}, {"_Right", 1}, {"CenterH", 2}, {"CenterV", 3}, {"_Top", 4}, {"_Bottom", 5}, {"WordWrap", 6}}},
  };
}

}  // namespace

const control_interface::TypeLibrary& TypeLibrary() {
  static const control_interface::TypeLibrary library = {
      .name = "Prj_Lumivane",
      .id = QUuid("6a5f885b-1924-4dee-82f1-d2b07ae75b6d"),
      .major_version = 2,
      .minor_version = 0,
      .locale = 1033,
      .help = "Prj_Lumivane",
      .version = {.file_version = "1.00.0004",
                  .product_version = "1.00.0004",
                  .product_name = "Prj_Lumivane",
                  .internal_name = "Lumivane",
                  .file_name = "Lumivane.ocx",
                  .self_registering = true},
      .classes = {ButtonClass(), MultiTransparentClass()},
      .enumerations = Enumerations(),
  };
  return library;
}

}  // namespace controls
