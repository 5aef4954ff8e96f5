/*
 * Starts the program: prepares the application, registers the control library, creates the main
 * window and runs the event loop.
 */
#include <QApplication>
#include <cstdlib>
#include <optional>

#include "platform/desktop.h"
#include "platform/memory.h"
#include "problem_sets/list.h"
#include "shell/appearance.h"
#include "shell/dialogs.h"
#include "shell/main_window.h"
#include "shell/registration.h"
#include "shell/report/report.h"
#include "shell/sample_folder.h"

int main(int argc, char** argv) {
  platform::PreferHugePages();
  QApplication application(argc, argv);
  shell::SetUpAppearance(application);
  shell::CopySampleFolderOnce();

  const std::filesystem::path program = platform::ProgramPath();
  // Declared before the window and so destroyed after it, as the window keeps using the host.
  platform::ControlHost host;
  // A failure here does not stop the start; its text is shown only if the window then cannot be
  // created.
  const QString registration_failure = shell::RegisterControlLibrary(host, program.parent_path());

  std::optional<shell::comtest> window;
  try {
    window.emplace(program, host, problem_sets::ProblemSets(), shell::PrintDeductionReport);
  } catch (const control_interface::ControlError& failure) {
    const QString reasons = QString("%1\n%2").arg(failure.what(), registration_failure).trimmed();
    shell::ShowMessage(nullptr, "프로그램을 시작할 수 없습니다.\n\n" + reasons, QMessageBox::Critical);
    return EXIT_FAILURE;
  }
  window->Load();
  return QApplication::exec();
}
