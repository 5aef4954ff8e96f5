#include "update/update_settings.h"

#include <cstdlib>

namespace update {
namespace {

constexpr char kSection[] = "Update";
constexpr char kAutoUpgrade[] = "AutoUpgrade";
constexpr char kInstalledVersion[] = "UPDATE_VERSION";
constexpr char kPasswordVariable[] = "SOLLIMARK_FTP_PASSWORD";

}  // namespace

UpdateSettings::UpdateSettings(const std::filesystem::path& program_folder)
    : file_(program_folder / platform::kSettingsFileName), settings_(file_) {}

bool UpdateSettings::AutoUpgrade() const {
  return settings_.Read(kSection, kAutoUpgrade, "False").find("True") != std::string::npos;
}

void UpdateSettings::SetAutoUpgrade(bool on) { settings_.Write(kSection, kAutoUpgrade, on ? "True" : "False"); }

std::string UpdateSettings::InstalledVersion() const { return settings_.Read(kSection, kInstalledVersion, "1"); }

void UpdateSettings::SetInstalledVersion(const std::string& version) {
  settings_.Write(kSection, kInstalledVersion, version);
}

platform::FtpAccount UpdateSettings::Account() const {
  const char* password = std::getenv(kPasswordVariable);
  return {
      .host = settings_.Read(kSection, "FtpHost"),
      .port = settings_.Read(kSection, "FtpPort", "21"),
      .user = settings_.Read(kSection, "FtpUser"),
      .password = password ? password : settings_.Read(kSection, "FtpPassword"),
  };
}

std::string UpdateSettings::PublicKey() const { return settings_.Read(kSection, "PublicKey"); }

std::filesystem::path UpdateSettings::SigningKey() const {
  const std::filesystem::path key = settings_.Read(kSection, "SigningKey");
  return key.empty() ? key : file_.parent_path() / key;
}

}  // namespace update
