#pragma once

#include <filesystem>
#include <string>

namespace update {

inline constexpr char kUpdaterName[] = "update.exe";

// Puts the verified updater beside the program, records the version and starts the updater with the program's path.
// False when a step failed; the old updater and the old version are then back in place.
bool HandOver(const std::filesystem::path& new_updater, const std::filesystem::path& program,
              const std::string& NewUpdateVersion);

}  // namespace update
