#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>

#include "platform/hosting/class_registry.h"
#include "platform/hosting/hosted_control.h"

namespace platform {

// Registers control libraries and creates their controls by class name. The controls do not need the host afterwards.
//
//   host.Register(program_folder / "Lumivane.ocx");
//   HostedControl* button = host.Load("Prj_Lumivane.xpcmdbutton", "Command1", dialog,
//                                     {{"Caption", "닫 기"}, {"Font", font}, {"Enabled", false}});
//   button->setGeometry(200, 216, 95, 29);
//   button->On("Click", [&dialog] { dialog.close(); });
//   button->setEnabled(true);
class ControlHost {
 public:
  explicit ControlHost(std::filesystem::path registry_file = ClassRegistry::UserFile())
      : registry_(std::move(registry_file)) {}

  // Lets the library add its entries, in place of older ones, or remove them. The change always holds for this host;
  // the result tells whether it was also saved for later runs. Throws ControlError when the library cannot be loaded.
  bool Register(const std::filesystem::path& library_file);
  bool Unregister(const std::filesystem::path& library_file);

  // A control with its stored properties, owned by `container`. Throws ControlError when the class is not registered,
  // its library is gone or no longer has it, or a stored value has the wrong type.
  HostedControl* Load(const QString& class_name, const QString& name, QWidget& container,
                      const control_interface::PropertyBag& stored) const;

  // Likewise a new control that has never been stored, as a designer places it.
  HostedControl* Create(const QString& class_name, const QString& name, QWidget& container) const;

 private:
  std::unique_ptr<control_interface::ClassFactory> Factory(const QString& class_name) const;

  ClassRegistry registry_;
};

}  // namespace platform
