#pragma once

#include <filesystem>

namespace platform {

// Whether the file or folder's name begins with a dot or stands in the `.hidden` file of the folder that holds it.
bool IsHidden(const std::filesystem::path& path);

// Adds the name to that `.hidden` file, unless it is hidden already. Throws FileError.
void Hide(const std::filesystem::path& path);

// Gives the owner write permission and takes the name out of `.hidden`, as far as we may change either.
// Throws FileError when the file does not exist or cannot be reached.
void SetAttributesNormal(const std::filesystem::path& file);

}  // namespace platform
