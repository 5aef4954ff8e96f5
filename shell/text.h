#pragma once

#include <QString>
#include <string_view>

namespace shell {

// Below the windows all text, paths included, is UTF-8 whatever the locale.
inline QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

}  // namespace shell
