#pragma once

#include <QString>
#include <filesystem>

#include "platform/hosting/control_host.h"

namespace shell {

// Registers the control library in the program folder. The result is empty, or the reason why that was not done; the
// start goes on either way, since an earlier registration may still serve.
QString RegisterControlLibrary(platform::ControlHost& host, const std::filesystem::path& program_folder);

}  // namespace shell
