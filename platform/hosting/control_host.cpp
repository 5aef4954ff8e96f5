#include "platform/hosting/control_host.h"

#include "platform/hosting/control_library.h"

namespace platform {
namespace {

// Files what one library registers under that library's path.
class LibraryRegistrar final : public control_interface::Registrar {
 public:
  LibraryRegistrar(ClassRegistry& registry, const ControlLibrary& library) : registry_(registry), library_(library) {}

  void Add(control_interface::RegistryTable table, const QString& name, const QUuid& id) override {
    registry_.Add(table, name, {id, library_.file()});
  }
  void Remove(control_interface::RegistryTable table, const QString& name) override { registry_.Remove(table, name); }

 private:
  ClassRegistry& registry_;
  const ControlLibrary& library_;
};

}  // namespace

bool ControlHost::Register(const std::filesystem::path& library_file) {
  const ControlLibrary library(library_file);
  LibraryRegistrar registrar(registry_, library);
  library.Register(registrar);
  return registry_.Save();
}

bool ControlHost::Unregister(const std::filesystem::path& library_file) {
  const ControlLibrary library(library_file);
  LibraryRegistrar registrar(registry_, library);
  library.Unregister(registrar);
  return registry_.Save();
}

HostedControl* ControlHost::Load(const QString& class_name, const QString& name, QWidget& container,
                                 const control_interface::PropertyBag& stored) const {
  return new HostedControl(*Factory(class_name), name, container, &stored);
}

HostedControl* ControlHost::Create(const QString& class_name, const QString& name, QWidget& container) const {
  return new HostedControl(*Factory(class_name), name, container, nullptr);
}

std::unique_ptr<control_interface::ClassFactory> ControlHost::Factory(const QString& class_name) const {
  const std::optional<ClassRegistry::Entry> entry =
      registry_.Find(control_interface::RegistryTable::kControls, class_name);
  if (!entry) throw control_interface::ControlError("등록되지 않은 컨트롤입니다: " + class_name);
  std::unique_ptr<control_interface::ClassFactory> factory = ControlLibrary(entry->library).Factory(entry->id);
  if (!factory) {
    throw control_interface::ControlError(
        QString("등록된 라이브러리에 %1 컨트롤이 없습니다: %2").arg(class_name, entry->library.c_str()));
  }
  return factory;
}

}  // namespace platform
