#include "control_interface/entry_points.h"

#include "controls/live_object.h"
#include "controls/type_library.h"

namespace controls {
namespace {

class Factory final : public platform::ClassFactory {
 public:
  explicit Factory(const platform::ClassInfo& info) : info_(info) {}

  const platform::TypeLibrary& Library() const override { return TypeLibrary(); }
  const platform::ClassInfo& Class() const override { return info_; }
  std::unique_ptr<platform::Control> CreateInstance() const override { return info_.create(); }

 private:
  const platform::ClassInfo& info_;
  LiveObject live_;
};

}  // namespace
}  // namespace controls

using platform::RegistryTable;

void DllRegisterServer(platform::Registrar& registrar) {
  const platform::TypeLibrary& library = controls::TypeLibrary();
  registrar.Add(RegistryTable::kTypeLibraries, library.name, library.id);
  for (const auto& info : library.classes) registrar.Add(RegistryTable::kControls, library.ClassName(info), info.id);
}

void DllUnregisterServer(platform::Registrar& registrar) {
  const platform::TypeLibrary& library = controls::TypeLibrary();
  for (const auto& info : library.classes) registrar.Remove(RegistryTable::kControls, library.ClassName(info));
  registrar.Remove(RegistryTable::kTypeLibraries, library.name);
}

platform::ClassFactory* DllGetClassObject(const QUuid& class_id) {
  for (const auto& info : controls::TypeLibrary().classes) {
    if (info.id == class_id) return new controls::Factory(info);
  }
  return nullptr;
}

bool DllCanUnloadNow() { return !controls::LiveObject::AnyAlive(); }
