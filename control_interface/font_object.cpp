/*
 * Holds a font and its change callbacks in one block that copies share, keeping the callbacks only
 * weakly, so dropping a Subscription ends it.
 */
#include "control_interface/font_object.h"

namespace control_interface {

FontObject::FontObject(const QFont& font) : shared_(std::make_shared<Shared>(Shared{font})) {}

void FontObject::SetFont(const QFont& font) {
  shared_->font = font;
  // Walks a copy, since a callback may subscribe and so change the list.
  for (const auto& subscription : std::vector(shared_->subscriptions)) {
    if (const Subscription changed = subscription.lock()) (*changed)();
  }
}

FontObject::Subscription FontObject::Subscribe(std::function<void()> changed) {
  // Expired entries are cleared only here.
  std::erase_if(shared_->subscriptions, [](const auto& subscription) { return subscription.expired(); });
  auto subscription = std::make_shared<std::function<void()>>(std::move(changed));
  shared_->subscriptions.push_back(subscription);
  return subscription;
}

}  // namespace control_interface
