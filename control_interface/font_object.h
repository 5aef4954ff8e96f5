#pragma once

#include <QFont>
#include <functional>
#include <memory>
#include <vector>

namespace control_interface {

// A reference to a font: copies share it, and a change made through one shows in all.
class FontObject {
 public:
  using Subscription = std::shared_ptr<std::function<void()>>;

  // Makes a new object. Implicit, so that a QFont can be written wherever a property takes a font.
  FontObject(const QFont& font = {});

  const QFont& font() const { return shared_->font; }
  void SetFont(const QFont& font);

  // Calls `changed` after every SetFont for as long as the result is kept.
  [[nodiscard]] Subscription Subscribe(std::function<void()> changed);

  bool operator==(const FontObject& other) const { return font() == other.font(); }

 private:
  struct Shared {
    QFont font;
    std::vector<Subscription::weak_type> subscriptions;
  };

  std::shared_ptr<Shared> shared_;
};

}  // namespace control_interface
