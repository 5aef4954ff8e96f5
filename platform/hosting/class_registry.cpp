#include "platform/hosting/class_registry.h"

#include <QSettings>
#include <QStandardPaths>

namespace platform {
namespace {

constexpr char kId[] = "/Id";
constexpr char kLibrary[] = "/Library";

QString Key(control_interface::RegistryTable table, const QString& name) {
  return (table == control_interface::RegistryTable::kControls ? "Controls/" : "TypeLibraries/") + name;
}

QSettings Open(const std::filesystem::path& file) { return {QString::fromStdString(file), QSettings::IniFormat}; }

}  // namespace

std::filesystem::path ClassRegistry::UserFile() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return std::filesystem::path(folder.toStdString()) / "Sollimark" / "classes.ini";
}

std::optional<ClassRegistry::Entry> ClassRegistry::Find(control_interface::RegistryTable table,
                                                        const QString& name) const {
  const QString key = Key(table, name);
  if (const auto change = changes_.find(key); change != changes_.end()) return change->second;

  const QSettings settings = Open(file_);
  const Entry entry{QUuid(settings.value(key + kId).toString()),
                    settings.value(key + kLibrary).toString().toStdString()};
  if (entry.id.isNull() || !entry.library.is_absolute()) return std::nullopt;
  return entry;
}

void ClassRegistry::Add(control_interface::RegistryTable table, const QString& name, const Entry& entry) {
  changes_[Key(table, name)] = entry;
}

void ClassRegistry::Remove(control_interface::RegistryTable table, const QString& name) {
  changes_[Key(table, name)] = std::nullopt;
}

bool ClassRegistry::Save() const {
  QSettings settings = Open(file_);
  for (const auto& [key, entry] : changes_) {
    if (entry) {
      settings.setValue(key + kId, entry->id.toString());
      settings.setValue(key + kLibrary, QString::fromStdString(entry->library));
    } else {
      settings.remove(key);
    }
  }
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace platform
