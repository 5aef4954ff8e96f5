#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "control_interface/entry_points.h"

namespace platform {

// A control in its window: place, show and enable it like any widget. Its object name is the instance's name.
class HostedControl final : public QWidget, public control_interface::ControlSite {
  Q_OBJECT

 public:
  using Handler = std::function<void(std::span<control_interface::PropertyValue> arguments)>;

  // Without `stored` the control starts as a new instance. See ControlHost, which finds the factory.
  HostedControl(const control_interface::ClassFactory& factory, const QString& name, QWidget& container,
                const control_interface::PropertyBag* stored);

  QString DisplayName() const override { return objectName(); }
  const control_interface::ClassInfo& Class() const override { return class_; }
  const QWidget* Container() const override { return parentWidget(); }
  control_interface::PropertyValue Get(const QString& property) const override;
  void Set(const QString& property, const control_interface::PropertyValue& value) override;

  // Throws ControlError for an unknown method.
  void Call(const QString& method);

  // Sets the event's one handler, which may destroy the control. Throws ControlError for an unknown event.
  void On(const QString& event, Handler handler);
  void On(const QString& event, std::function<void()> handler);

  // What ControlHost::Load needs to make this control again.
  control_interface::PropertyBag Save() const;

 signals:
  // The control has changed and is due to be saved with its window.
  void PropertyChanged(const QString& property);

 private:
  QFont AmbientFont() const override { return Container()->font(); }
  std::vector<control_interface::ControlWrapper*> WindowControls() const override;
  void NotifyChanged(const QString& property) override;
  void RaiseEvent(control_interface::DispatchId event, std::span<control_interface::PropertyValue> arguments) override;
  void RequestHeight(int pixels) override { resize(width(), pixels); }

  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  const control_interface::ClassInfo& class_;
  // The property that is kept in step with this widget's enabled state; null for a class without one.
  const control_interface::PropertyInfo* enabled_property_;
  bool forwarding_enabled_ = false;
  std::map<control_interface::DispatchId, Handler> handlers_;
  std::unique_ptr<control_interface::Control> control_;
};

}  // namespace platform
