/*
 * Checks how a control library is registered, loaded, described and released, and how its controls
 * refuse wrong use. Tests stand in for a later run of the program by building another ControlHost
 * on the same registry file. Failures are recognised by a part of the message and the name it
 * concerns. The last tests go through both control classes to check change notices and handlers
 * that destroy their control.
 */
#include <QPointer>
#include <QProcess>
#include <filesystem>

#include "platform/hosting/control_library.h"
#include "tests/controls/form.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using control_interface::As;
using control_interface::ControlError;
using platform::ControlHost;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Matches a callable that throws ControlError with both texts somewhere in its message.
auto FailsWith(const std::string& reason, const std::string& subject) {
  return testing::ThrowsMessage<ControlError>(AllOf(HasSubstr(reason), HasSubstr(subject)));
}

class Hosting : public Form {
 protected:
  // Copies the library into a new folder of the test. The name must be unused, since fs::copy does
  // not overwrite a file that exists.
  fs::path InstallIn(const std::string& name) {
    fs::create_directory(folder_ / name);
    fs::copy(kLibrary, folder_ / name);
    return folder_ / name / "Lumivane.ocx";
  }

  // Returns the attempt without making it, so a matcher can call it. It refers to the host, so a
  // temporary host serves only within the same full expression.
  auto Creating(const ControlHost& host, const char* class_name = kButton) {
    return [this, &host, class_name] { host.Create(class_name, "Control1", window_); };
  }

  // The file that host_ uses too.
  const fs::path registry_ = folder_ / "classes.ini";
};

TEST(Library, ExportsOnlyItsEntryPoints) {
  QProcess nm;
  nm.start(NM, {"--dynamic", "--defined-only", "--format=just-symbols", kLibrary});
  ASSERT_TRUE(nm.waitForFinished());
  // Compares the whole output, so one further exported symbol fails the test.
  EXPECT_EQ(nm.readAll().toStdString(), "DllCanUnloadNow\nDllGetClassObject\nDllRegisterServer\nDllUnregisterServer\n");
}

TEST_F(Hosting, RegistrationLastsInTheUsersFileUntilTheLibraryUnregisters) {
  // Set before a ControlHost without a path is built, so that it uses a file below the test's
  // folder and not the user's own.
  const ScopedVariable configuration("XDG_CONFIG_HOME", folder_ / "config");
  EXPECT_THAT(Creating(ControlHost()), FailsWith("등록되지 않은", kButton));

  // The comma, quotes and Korean letters in the folder name must survive being written to the file
  // and read back.
  EXPECT_TRUE(ControlHost().Register(InstallIn("채점, \"3급\"")));
  EXPECT_THAT(ReadFile(folder_ / "config/Sollimark/classes.ini"), HasSubstr("[TypeLibraries]"));
  ControlHost later_run;
  EXPECT_NO_THROW(Creating(later_run, kButton)());
  EXPECT_NO_THROW(Creating(later_run, kMulti)());
  // The name of the library alone is not a class that can be created.
  EXPECT_THAT(Creating(later_run, "Prj_Lumivane"), FailsWith("등록되지 않은", "Prj_Lumivane"));

  // Registered from the copy but unregistered through the original file: the entries must go all
  // the same.
  EXPECT_TRUE(later_run.Unregister(kLibrary));
  EXPECT_THAT(Creating(later_run), FailsWith("등록되지 않은", kButton));
  EXPECT_THAT(ReadFile(folder_ / "config/Sollimark/classes.ini"), testing::Not(HasSubstr("Lumivane")));
}

TEST_F(Hosting, AMovedLibraryIsReportedUntilItRegistersAgain) {
  const fs::path old_file = InstallIn("old");
  host_.Register(old_file);
  fs::rename(folder_ / "old", folder_ / "new");

  // A new host knows the library just by the saved path, which the rename has made stale.
  ControlHost later_run(registry_);
  EXPECT_THAT(Creating(later_run), FailsWith("찾을 수 없습니다", old_file));
  later_run.Register(folder_ / "new/Lumivane.ocx");
  EXPECT_NO_THROW(Creating(ControlHost(registry_))());
}

TEST_F(Hosting, RegistrationHoldsForTheRunWhenItCannotBeSaved) {
  // A file takes the place of the folder, so classes.ini cannot be written. Register reports this
  // with false, yet the classes stay usable in this host.
  WriteFile(folder_ / "home", "a file where the folder should be");
  ControlHost host(folder_ / "home/classes.ini");
  EXPECT_FALSE(host.Register(kLibrary));
  EXPECT_NO_THROW(Creating(host)());
}

TEST_F(Hosting, WrongLibrariesAreReported) {
  WriteFile(folder_ / "text.ocx", "no library");
  EXPECT_THAT([&] { host_.Register(folder_ / "absent.ocx"); }, FailsWith("찾을 수 없습니다", "absent.ocx"));
  EXPECT_THAT([&] { host_.Register(folder_ / "text.ocx"); }, FailsWith("불러올 수 없습니다", "text.ocx"));
  // This one does load, and fails at the missing entry point.
  EXPECT_THAT([&] { host_.Register(OTHER_LIBRARY); }, FailsWith("진입점이 없습니다", "DllRegisterServer"));

  platform::ClassRegistry registry(registry_);
  // The class is registered with an id that was just made up, so the library is found but has no
  // such control. host_ was built before this entry was saved and must find it nevertheless.
  registry.Add(control_interface::RegistryTable::kControls, "Prj_Lumivane.Retired", {QUuid::createUuid(), kLibrary});
  registry.Save();
  EXPECT_THAT(Creating(host_, "Prj_Lumivane.Retired"), FailsWith("컨트롤이 없습니다", "Retired"));
}

TEST_F(Hosting, TheLibraryCanUnloadOnlyWithoutControlsAndFactories) {
  const platform::ControlLibrary library(kLibrary);
  EXPECT_TRUE(library.CanUnloadNow());

  auto dialog = std::make_unique<QWidget>();
  const QUuid class_id = host_.Create(kMulti, "Control1", *dialog)->Class().id;
  EXPECT_FALSE(library.CanUnloadNow());
  // The dialog owns the control, so destroying it must release the control's hold on the library.
  dialog.reset();
  EXPECT_TRUE(library.CanUnloadNow());

  auto factory = library.Factory(class_id);
  EXPECT_FALSE(library.CanUnloadNow());
  factory.reset();
  // A caption that is no text makes loading fail halfway. Neither a count in the library nor a
  // child in the window may remain.
  EXPECT_THROW(host_.Load(kButton, "Control1", window_, {{"Caption", 5}}), ControlError);
  EXPECT_TRUE(library.CanUnloadNow());
  EXPECT_TRUE(window_.children().isEmpty());
}

TEST_F(Hosting, TheTypeLibraryIsConsistent) {
  // The library object is gone after this line; the factory has to work without it.
  const auto factory = platform::ControlLibrary(kLibrary).Factory(Place(kButton, {}).Class().id);
  const control_interface::TypeLibrary& library = factory->Library();
  QSet<QString> types = {"Boolean", "Integer", "String", "Color", "Font", "Picture"};
  for (const auto& enumeration : library.enumerations) types << enumeration.name;

  // Starts with the null id, so a class that lacks an id adds nothing to the set. Two classes with
  // three ids each, the library and the null id make 8 when none is missing or repeated.
  QSet<QUuid> ids = {QUuid(), library.id};
  for (const control_interface::ClassInfo& info : library.classes) {
    ids << info.id << info.default_interface.id << info.source_interface.id;
    EXPECT_EQ(info.toolbox_picture.size(), QSize(16, 15));
    EXPECT_EQ(info.toolbox_picture.colorCount(), 16);
    for (const auto& property : info.properties) EXPECT_TRUE(types.contains(property.type));
  }
  EXPECT_EQ(ids.size(), 8);
}

TEST_F(Hosting, WrongMembersAndValuesAreRefused) {
  auto& control = Place(kMulti, {{"Value", 1}});
  EXPECT_THAT([&] { control.Get("Colour"); }, FailsWith("컨트롤에 없는", "Colour"));
  EXPECT_THAT([&] { control.On("MouseOut", [] {}); }, FailsWith("컨트롤에 없는", "MouseOut"));
  EXPECT_THAT([&] { control.Set("Value", 65536); }, FailsWith("허용 범위", "65536"));
  EXPECT_THROW(control.Set("Value", "0"), ControlError);
  // The refused values must leave the earlier one in place.
  EXPECT_EQ(As<int>(control.Get("Value")), 1);
}

TEST_F(Hosting, EveryPropertyNotifiesItsChange) {
  std::vector<std::string> notified;
  for (const char* class_name : {kButton, kMulti}) {
    auto& control = Place(class_name, {});
    QObject::connect(&control, &platform::HostedControl::PropertyChanged,
                     [&](const QString& name) { notified.push_back(name.toStdString()); });
    // Sets each property to the value it already has, which must still give a notice.
    for (const auto& property : control.Class().properties) control.Set(property.name, control.Get(property.name));
  }
  EXPECT_THAT(notified,
              ElementsAre("Enabled", "State", "Caption", "Font", "Picture", "도움말버튼", "사용자버튼", "ForeColor",
                          "Picture", "Transparent", "Tama_Icono", "Enabled", "TipoControl", "BackColor", "ForeColor",
                          "Appearance", "BorderStyle", "Font", "TextAlignment", "Caption", "Value"));
}

TEST_F(Hosting, AnyHandlerMayDestroyItsControl) {
  for (const char* class_name : {kButton, kMulti}) {
    for (const char* event : {"MouseMove", "MouseDown", "MouseUp", "Click"}) {
      // QPointer turns null when the control is destroyed, which the check at the end relies on.
      const QPointer control = &Place(class_name, {});
      control->On(event, [control] { delete control; });
      // The previous round ended at (5,5). Leaving first makes the next move a real one.
      MoveTo({-10, -10});
      MoveTo({5, 5});
      // Goes on after the control may be gone. It uses the stored window position and does not
      // touch control_.
      DoubleClick();
      EXPECT_FALSE(control) << class_name << ' ' << event;
    }
  }
}

}  // namespace
}  // namespace test
