#include "shell/information.h"

#include "platform/desktop.h"
#include "platform/file_attributes.h"
#include "platform/settings.h"
#include "shell/dialogs.h"

namespace shell {

void ViewWorkbook(const std::filesystem::path& workbook) {
  std::error_code ignored;
  if (is_regular_file(workbook, ignored) && !platform::IsHidden(workbook)) platform::OpenDocument(workbook);
}

void OpenHelp(const std::filesystem::path& program_folder) { platform::OpenDocument(program_folder / "사용방법.htm"); }

void OpenPublisherPage(QWidget& owner, const std::filesystem::path& program_folder, std::string_view page) {
  const std::string host = platform::Settings(program_folder / platform::kSettingsFileName).Read("Web", "Host");
  if (host.empty()) {
    return ShowMessage(&owner, "홈페이지 주소가 설정되어 있지 않습니다.\nUpdate.ini의 [Web]에 Host를 설정하세요.",
                       QMessageBox::Information);
  }
  platform::OpenWebPage("http://" + host + std::string(page));
}

void ShowAbout(QWidget& owner) {
  ShowMessage(&owner,
              "컴퓨터활용능력 3급 실기 채점 프로그램 V" PROGRAM_VERSION
              "\n연습용 프로그램이며, 실제 시험의 채점과 다를 수 있습니다.",
              QMessageBox::Information);
}

}  // namespace shell
