/*
 * Registers the library and its classes, hands out factories by class id, and tells whether the
 * library can be unloaded. All of it is driven by the one list of classes in TypeLibrary(), so a
 * class added there needs no change here.
 */
#include "control_interface/entry_points.h"

#include "controls/live_object.h"
#include "controls/type_library.h"

namespace controls {
namespace {

class Factory final : public control_interface::ClassFactory {
 public:
  explicit Factory(const control_interface::ClassInfo& info) : info_(info) {}

  const control_interface::TypeLibrary& Library() const override { return TypeLibrary(); }
  const control_interface::ClassInfo& Class() const override { return info_; }
  std::unique_ptr<control_interface::Control> CreateInstance() const override { return info_.create(); }

 private:
  const control_interface::ClassInfo& info_;
  // Counts the factory itself as alive, so DllCanUnloadNow answers false while a caller still
  // holds one.
  LiveObject live_;
};

}  // namespace
}  // namespace controls

using control_interface::RegistryTable;

void DllRegisterServer(control_interface::Registrar& registrar) {
  const control_interface::TypeLibrary& library = controls::TypeLibrary();
  registrar.Add(RegistryTable::kTypeLibraries, library.name, library.id);
  for (const auto& info : library.classes) registrar.Add(RegistryTable::kControls, library.ClassName(info), info.id);
}

// Undoes DllRegisterServer in reverse order, building the class names in the same way so that they
// match.
void DllUnregisterServer(control_interface::Registrar& registrar) {
  const control_interface::TypeLibrary& library = controls::TypeLibrary();
  for (const auto& info : library.classes) registrar.Remove(RegistryTable::kControls, library.ClassName(info));
  registrar.Remove(RegistryTable::kTypeLibraries, library.name);
}

// The caller owns the new factory; an unknown id gives null. The factory keeps a reference to
// `info`, so the loop variable must stay a reference to the list's own element.
control_interface::ClassFactory* DllGetClassObject(const QUuid& class_id) {
  for (const auto& info : controls::TypeLibrary().classes) {
    if (info.id == class_id) return new controls::Factory(info);
  }
  return nullptr;
}

bool DllCanUnloadNow() { return !controls::LiveObject::AnyAlive(); }
