#include "platform/hosting/hosted_control.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <algorithm>

namespace platform {
namespace {

template <typename Member>
const Member& Named(const std::vector<Member>& members, const QString& name) {
  const auto member = std::ranges::find(members, name, &Member::name);
  if (member == members.end())
    throw control_interface::ControlError("컨트롤에 없는 속성, 메서드 또는 이벤트입니다: " + name);
  return *member;
}

const control_interface::PropertyInfo* FindEnabledProperty(const control_interface::ClassInfo& info) {
  const auto property =
      std::ranges::find(info.properties, control_interface::dispid::kEnabled, &control_interface::PropertyInfo::id);
  return property == info.properties.end() ? nullptr : &*property;
}

}  // namespace

HostedControl::HostedControl(const control_interface::ClassFactory& factory, const QString& name, QWidget& container,
                             const control_interface::PropertyBag* stored)
    : QWidget(&container),
      class_(factory.Class()),
      enabled_property_(FindEnabledProperty(class_)),
      control_(factory.CreateInstance()) {
  setObjectName(name);
  QWidget& inner = control_->Window();
  inner.setParent(this);
  setFocusPolicy(inner.focusPolicy());
  setFocusProxy(&inner);
  setMinimumSize(inner.minimumSize());
  resize(inner.size());

  control_->Initialize(*this);
  if (stored) {
    control_->ReadProperties(*stored);
  } else {
    control_->InitProperties();
  }
}

control_interface::PropertyValue HostedControl::Get(const QString& property) const {
  return Named(class_.properties, property).get(*control_);
}

void HostedControl::Set(const QString& property, const control_interface::PropertyValue& value) {
  Named(class_.properties, property).put(*control_, value);
}

void HostedControl::Call(const QString& method) { Named(class_.methods, method).call(*control_); }

void HostedControl::On(const QString& event, Handler handler) {
  handlers_[Named(class_.events, event).id] = std::move(handler);
}

void HostedControl::On(const QString& event, std::function<void()> handler) {
  On(event, [handler = std::move(handler)](std::span<control_interface::PropertyValue>) { handler(); });
}

control_interface::PropertyBag HostedControl::Save() const {
  control_interface::PropertyBag bag;
  control_->WriteProperties(bag);
  return bag;
}

std::vector<control_interface::ControlWrapper*> HostedControl::WindowControls() const {
  std::vector<control_interface::ControlWrapper*> controls;
  for (HostedControl* control : window()->findChildren<HostedControl*>()) {
    // A dialog is a child of its owner, but a window of its own.
    if (control->window() == window()) controls.push_back(control);
  }
  return controls;
}

void HostedControl::NotifyChanged(const QString& property) {
  if (enabled_property_ && property == enabled_property_->name && !forwarding_enabled_) {
    const QScopedValueRollback forwarding(forwarding_enabled_, true);
    setEnabled(control_interface::As<bool>(enabled_property_->get(*control_)));
  }
  emit PropertyChanged(property);
}

void HostedControl::RaiseEvent(control_interface::DispatchId event,
                               std::span<control_interface::PropertyValue> arguments) {
  const auto found = handlers_.find(event);
  if (found == handlers_.end()) return;
  // The copy survives a handler that destroys this object.
  const Handler handler = found->second;
  handler(arguments);
}

void HostedControl::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange && enabled_property_ && !forwarding_enabled_) {
    const QScopedValueRollback forwarding(forwarding_enabled_, true);
    enabled_property_->put(*control_, isEnabled());
  }
  QWidget::changeEvent(event);
}

void HostedControl::resizeEvent(QResizeEvent*) { control_->Window().resize(size()); }

}  // namespace platform
