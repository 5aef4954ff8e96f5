/*
 * Swaps the new updater in by renames and undoes them in reverse order when a later step fails.
 * The old updater waits under its name with ".old" added, and is deleted only once the new one has
 * started.
 */
#include "update/hand_over.h"

#include <stdexcept>

#include "platform/desktop.h"
#include "platform/folders.h"
#include "update/update_settings.h"

namespace update {
namespace {

namespace fs = std::filesystem;

// The version is recorded first because the updater, once started, may replace the settings file.
bool RecordAndStart(const fs::path& updater, const fs::path& program, const std::string& NewUpdateVersion) {
  UpdateSettings settings(program.parent_path());
  try {
    const std::string old_version = settings.InstalledVersion();
    settings.SetInstalledVersion(NewUpdateVersion);
    if (platform::StartDetached(updater, {program})) return true;
    // Left recorded, the new version would make the next check find nothing newer.
    settings.SetInstalledVersion(old_version);
    return false;
  } catch (const std::runtime_error&) {
    return false;
  }
}

bool Move(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

}  // namespace

bool HandOver(const fs::path& new_updater, const fs::path& program, const std::string& NewUpdateVersion) {
  const fs::path folder = program.parent_path();
  const fs::path updater = folder / kUpdaterName;
  const fs::path old_updater = platform::FindIgnoringCase(folder, kUpdaterName);
  const fs::path backup = old_updater.string() + ".old";

  std::error_code error;
  // A rename keeps the permissions, so they are set before the move. A failure here does not stop
  // the hand-over.
  fs::permissions(new_updater, fs::perms::owner_exec, fs::perm_options::add, error);
  const bool has_old_updater = fs::is_regular_file(old_updater, error);
  if (has_old_updater && !Move(old_updater, backup)) return false;

  if (Move(new_updater, updater)) {
    if (RecordAndStart(updater, program, NewUpdateVersion)) {
      fs::remove(backup, error);
      return true;
    }
    // Without an old updater to move back, nothing else would take the unstarted one out of the
    // program's folder.
    Move(updater, new_updater);
  }
  if (has_old_updater) Move(backup, old_updater);
  return false;
}

}  // namespace update
