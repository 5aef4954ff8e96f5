#pragma once

#include <QString>
#include <QUuid>
#include <memory>

#include "control_interface/control.h"
#include "control_interface/type_library.h"

namespace control_interface {

enum class RegistryTable { kTypeLibraries, kControls };

// The registry as a library sees it while it registers or unregisters itself.
class Registrar {
 public:
  virtual void Add(RegistryTable table, const QString& name, const QUuid& id) = 0;
  virtual void Remove(RegistryTable table, const QString& name) = 0;

 protected:
  ~Registrar() = default;
};

class ClassFactory {
 public:
  virtual ~ClassFactory() = default;

  // Both tables last as long as the process.
  virtual const TypeLibrary& Library() const = 0;
  virtual const ClassInfo& Class() const = 0;

  virtual std::unique_ptr<Control> CreateInstance() const = 0;
};

}  // namespace control_interface

// All that a control library exports. A host looks them up by name and never links them.
extern "C" {

Q_DECL_EXPORT void DllRegisterServer(control_interface::Registrar& registrar);
Q_DECL_EXPORT void DllUnregisterServer(control_interface::Registrar& registrar);

// A new factory that the caller owns, or null when the library has no such class.
Q_DECL_EXPORT control_interface::ClassFactory* DllGetClassObject(const QUuid& class_id);

// Whether no control and no factory of the library is alive.
Q_DECL_EXPORT bool DllCanUnloadNow();
}
