#pragma once

#include <QImage>
#include <QString>
#include <QUuid>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "control_interface/property_value.h"

namespace control_interface {

class Control;

// Names a member or an event within its class.
using DispatchId = int32_t;

// The ids that mean the same in every class.
namespace dispid {
inline constexpr DispatchId kFont = -512;
inline constexpr DispatchId kEnabled = -514;
inline constexpr DispatchId kCaption = -518;
inline constexpr DispatchId kClick = -600;
inline constexpr DispatchId kKeyDown = -602;
inline constexpr DispatchId kKeyPress = -603;
inline constexpr DispatchId kKeyUp = -604;
inline constexpr DispatchId kMouseDown = -605;
inline constexpr DispatchId kMouseMove = -606;
inline constexpr DispatchId kMouseUp = -607;
}  // namespace dispid

struct PropertyInfo {
  QString name;
  DispatchId id;
  QString type;  // A basic type, or one of the library's enumerations.
  std::function<PropertyValue(const Control&)> get;
  std::function<void(Control&, const PropertyValue&)> put;
  QString help;
};

struct MethodInfo {
  QString name;
  DispatchId id;
  std::function<void(Control&)> call;
};

struct ArgumentInfo {
  QString name;
  QString type;
};

struct EventInfo {
  QString name;
  DispatchId id;
  std::vector<ArgumentInfo> arguments;
};

struct InterfaceInfo {
  QString name;
  QUuid id;
};

// A control class. Members and events stand in slot order.
struct ClassInfo {
  QString name;
  QUuid id;
  InterfaceInfo default_interface;
  InterfaceInfo source_interface;
  std::vector<MethodInfo> methods;
  std::vector<PropertyInfo> properties;
  std::vector<EventInfo> events;
  QImage toolbox_picture;
  std::function<std::unique_ptr<Control>()> create;
};

struct EnumerationInfo {
  struct Constant {
    QString name;
    int32_t value;
  };

  QString name;
  std::vector<Constant> constants;
};

struct VersionInfo {
  QString file_version;
  QString product_version;
  QString product_name;
  QString internal_name;
  QString file_name;
  bool self_registering;
};

// All that a control library tells of itself. A container reaches a control's members through this table alone.
struct TypeLibrary {
  QString name;
  QUuid id;
  int major_version;
  int minor_version;
  int locale;
  QString help;
  VersionInfo version;
  std::vector<ClassInfo> classes;
  std::vector<EnumerationInfo> enumerations;

  // The name under which a class is registered and created.
  QString ClassName(const ClassInfo& info) const { return name + '.' + info.name; }
};

}  // namespace control_interface
