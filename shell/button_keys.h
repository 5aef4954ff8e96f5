#pragma once

#include <QKeyEvent>
#include <functional>
#include <vector>

#include "platform/hosting/hosted_control.h"

namespace shell {

// Turns Space and Enter on a focused skinned button into the button's command, since the control library's buttons
// only report keys. Enter acts as it goes down; Space as it comes up on the button on which it went down, like a click
// on the release of the mouse. A held key acts once, and a key with Shift, Ctrl or Alt does not act.
//
// The command is queued, so that the key reaches the focused control first. It is then refused, as a click would be,
// by a button that has been disabled meanwhile or whose window a modal dialog has come to block.
class ButtonKeys {
 public:
  // Also makes the command the button's Click.
  void Connect(platform::HostedControl* button, std::function<void()> command);

  // Every key press and release that the window sees.
  void Key(const QKeyEvent& event);

 private:
  struct Button {
    platform::HostedControl* control;
    std::function<void()> command;
  };

  const Button* Focused() const;
  static void Queue(const Button& button);

  std::vector<Button> buttons_;
  const platform::HostedControl* space_down_on_ = nullptr;
};

}  // namespace shell
