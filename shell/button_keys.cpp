/*
 * Connect registers buttons with their commands; Key finds the focused one and queues its command,
 * which runs only if the button still qualifies.
 */
#include "shell/button_keys.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace shell {

void ButtonKeys::Connect(platform::HostedControl* button, std::function<void()> command) {
  button->On("Click", command);
  buttons_.push_back({button, std::move(command)});
}

void ButtonKeys::Key(const QKeyEvent& event) {
  if (event.isAutoRepeat()) return;
  const Button* focused = Focused();
  // The keypad's Enter carries KeypadModifier, which must not count as a held modifier.
  const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (event.type() == QEvent::KeyPress) {
    // A press with Ctrl, say, stores null, so its release runs nothing.
    if (event.key() == Qt::Key_Space) space_down_on_ = plain && focused ? focused->control : nullptr;
    if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && plain && focused) Queue(*focused);
  } else if (event.type() == QEvent::KeyRelease && event.key() == Qt::Key_Space) {
    const platform::HostedControl* pressed = std::exchange(space_down_on_, nullptr);
    if (focused && focused->control == pressed) Queue(*focused);
  }
}

// The result points into buttons_, so it holds only until the next Connect, which may reallocate.
const ButtonKeys::Button* ButtonKeys::Focused() const {
  const auto found = std::ranges::find_if(buttons_, [](const Button& button) { return button.control->hasFocus(); });
  return found == buttons_.end() ? nullptr : &*found;
}

void ButtonKeys::Queue(const Button& button) {
  // With the button as the context, a command whose button has gone is dropped.
  QTimer::singleShot(0, button.control, [control = button.control, command = button.command] {
    const QWidget* modal = QApplication::activeModalWidget();
    // A button inside the active modal dialog passes, since its own window is the modal one.
    if (control->isEnabled() && (!modal || modal == control->window())) command();
  });
}

}  // namespace shell
