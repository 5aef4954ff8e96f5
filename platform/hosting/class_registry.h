#pragma once

#include <QString>
#include <QUuid>
#include <filesystem>
#include <map>
#include <optional>

#include "control_interface/entry_points.h"

namespace platform {

// Which library serves which name. Changes hold for this object at once, whether or not they can be saved.
class ClassRegistry {
 public:
  struct Entry {
    QUuid id;
    std::filesystem::path library;
  };

  // The user's own registry, in the configuration folder ($XDG_CONFIG_HOME).
  static std::filesystem::path UserFile();

  // The file need not exist.
  explicit ClassRegistry(std::filesystem::path file) : file_(std::move(file)) {}

  std::optional<Entry> Find(control_interface::RegistryTable table, const QString& name) const;
  void Add(control_interface::RegistryTable table, const QString& name, const Entry& entry);
  void Remove(control_interface::RegistryTable table, const QString& name);

  // Merges the changes into the file; false when it cannot be written.
  bool Save() const;

 private:
  std::filesystem::path file_;
  std::map<QString, std::optional<Entry>> changes_;  // By key in the file; empty for a removed entry.
};

}  // namespace platform
