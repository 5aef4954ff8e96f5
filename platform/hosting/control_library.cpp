#include "platform/hosting/control_library.h"

#include <dlfcn.h>

namespace platform {
namespace {

void* Load(const std::filesystem::path& file) {
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) {
    throw control_interface::ControlError(QString("컨트롤 라이브러리를 찾을 수 없습니다: %1").arg(file.c_str()));
  }
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle)
    throw control_interface::ControlError(QString("컨트롤 라이브러리를 불러올 수 없습니다: %1").arg(dlerror()));
  return handle;
}

}  // namespace

// The absolute path keeps the loader from searching its own folders for a bare file name.
ControlLibrary::ControlLibrary(const std::filesystem::path& file)
    : file_(std::filesystem::absolute(file)), handle_(Load(file_), dlclose) {}

template <typename Function>
Function* ControlLibrary::EntryPoint(const char* name) const {
  void* address = dlsym(handle_.get(), name);
  if (!address)
    throw control_interface::ControlError(
        QString("컨트롤 라이브러리에 %1 진입점이 없습니다: %2").arg(name, file_.c_str()));
  return reinterpret_cast<Function*>(address);
}

void ControlLibrary::Register(control_interface::Registrar& registrar) const {
  EntryPoint<decltype(DllRegisterServer)>("DllRegisterServer")(registrar);
}

void ControlLibrary::Unregister(control_interface::Registrar& registrar) const {
  EntryPoint<decltype(DllUnregisterServer)>("DllUnregisterServer")(registrar);
}

std::unique_ptr<control_interface::ClassFactory> ControlLibrary::Factory(const QUuid& class_id) const {
  return std::unique_ptr<control_interface::ClassFactory>(
      EntryPoint<decltype(DllGetClassObject)>("DllGetClassObject")(class_id));
}

bool ControlLibrary::CanUnloadNow() const { return EntryPoint<decltype(DllCanUnloadNow)>("DllCanUnloadNow")(); }

}  // namespace platform
