#pragma once

#include <QString>
#include <QWidget>
#include <span>
#include <vector>

#include "control_interface/property_bag.h"
#include "control_interface/type_library.h"

namespace control_interface {

// The container's view of one control, which it also shows to the other controls of the window.
class ControlWrapper {
 public:
  // The instance's name in its window.
  virtual QString DisplayName() const = 0;
  virtual const ClassInfo& Class() const = 0;

  // The window or frame in which the control stands.
  virtual const QWidget* Container() const = 0;

  // Both throw ControlError for an unknown property, Set also for a value that does not convert.
  virtual PropertyValue Get(const QString& property) const = 0;
  virtual void Set(const QString& property, const PropertyValue& value) = 0;

 protected:
  ~ControlWrapper() = default;
};

// What a control may ask of its container.
class ControlSite : public ControlWrapper {
 public:
  virtual QFont AmbientFont() const = 0;

  // Every control of the window, this one and those in other frames included.
  virtual std::vector<ControlWrapper*> WindowControls() const = 0;

  virtual void NotifyChanged(const QString& property) = 0;

  // The handlers may change the arguments, and may destroy the control.
  virtual void RaiseEvent(DispatchId event, std::span<PropertyValue> arguments) = 0;

  virtual void RequestHeight(int pixels) = 0;

 protected:
  ~ControlSite() = default;
};

// One instance of a control class. The container calls Initialize, then InitProperties or ReadProperties, then sizes
// and shows the window, which also takes the input. It calls WriteProperties whenever it stores the form.
class Control {
 public:
  virtual ~Control() = default;

  // Owned by the control.
  virtual QWidget& Window() = 0;

  // The site outlives the control.
  virtual void Initialize(ControlSite& site) = 0;
  virtual void InitProperties() = 0;
  virtual void ReadProperties(const PropertyBag& bag) = 0;
  virtual void WriteProperties(PropertyBag& bag) const = 0;
};

}  // namespace control_interface
