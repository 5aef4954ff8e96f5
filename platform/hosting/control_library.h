#pragma once

#include <filesystem>
#include <memory>

#include "control_interface/entry_points.h"

namespace platform {

// A loaded control library. Its code stays mapped until the process ends, since its controls, and the fonts and
// pictures that they have handed out, outlive this object.
class ControlLibrary {
 public:
  // Throws ControlError when the file is missing or cannot be loaded.
  explicit ControlLibrary(const std::filesystem::path& file);

  // Absolute.
  const std::filesystem::path& file() const { return file_; }

  // The four entry points. Each throws ControlError when the library lacks it.
  void Register(control_interface::Registrar& registrar) const;
  void Unregister(control_interface::Registrar& registrar) const;
  std::unique_ptr<control_interface::ClassFactory> Factory(
      const QUuid& class_id) const;  // Null for a class that it does not have.
  bool CanUnloadNow() const;

 private:
  template <typename Function>
  Function* EntryPoint(const char* name) const;

  std::filesystem::path file_;
  std::unique_ptr<void, int (*)(void*)> handle_;
};

}  // namespace platform
