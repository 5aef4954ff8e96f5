#pragma once

#include "platform/hosting/control_host.h"
#include "shell/places.h"

namespace shell {

// Places an xpcmdbutton of the control library. Throws control_interface::ControlError when it cannot be created.
platform::HostedControl* PlaceSkinnedButton(const platform::ControlHost& host, QWidget& container, const QString& name,
                                            const QString& caption, Twips place);

}  // namespace shell
