#pragma once

#include <filesystem>
#include <string>

#include "platform/ftp/ftp_connection.h"
#include "platform/settings.h"

namespace update {

// The section "Update" of the program's settings file. Every call goes to the file. A read of a file that exists but
// cannot be read throws platform::FileError, and a failed write std::runtime_error, each with a Korean reason.
class UpdateSettings {
 public:
  explicit UpdateSettings(const std::filesystem::path& program_folder);

  // Whether start-up runs the update.
  bool AutoUpgrade() const;
  void SetAutoUpgrade(bool on);

  std::string InstalledVersion() const;
  void SetInstalledVersion(const std::string& version);

  // The update server's account. The environment variable SOLLIMARK_FTP_PASSWORD, when set, gives the password.
  platform::FtpAccount Account() const;

  // The key that an update must be signed with; empty when none is set.
  std::string PublicKey() const;
  // The maintainer's private key file, for which a relative path starts at the program folder; empty when none is set.
  std::filesystem::path SigningKey() const;

 private:
  std::filesystem::path file_;
  platform::Settings settings_;
};

}  // namespace update
