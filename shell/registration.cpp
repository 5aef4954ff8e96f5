/*
 * Registers the control library found in the program folder, and turns a missing file or a
 * ControlError into text for the caller instead of an exception.
 */
#include "shell/registration.h"

#include "platform/file_attributes.h"
#include "shell/text.h"

namespace shell {

QString RegisterControlLibrary(platform::ControlHost& host, const std::filesystem::path& program_folder) {
  const std::filesystem::path library = program_folder / "Lumivane.ocx";
  std::error_code ignored;
  // A file whose status cannot be read counts as missing, and so does a hidden one.
  if (!is_regular_file(library, ignored) || platform::IsHidden(library)) {
    return "컨트롤 라이브러리가 없습니다: " + ToQString(library.native());
  }
  try {
    host.Register(library);
    return {};
  } catch (const control_interface::ControlError& failure) {
    return failure.what();
  }
}

}  // namespace shell
