#include "shell/information.h"

#include <QSocketNotifier>
#include <memory>

#include "platform/desktop.h"
#include "platform/file_attributes.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "shell/dialogs.h"
#include "shell/text.h"

namespace shell {
namespace {

// Hands the page to the desktop's opener and, should the opener find no program for it, says `failure`, in which
// `%1` stands for the page. The window goes on meanwhile.
void OpenOrExplain(QWidget& owner, const std::string& page, const char* failure) {
  const auto explain = [&owner, page, failure] {
    ShowMessage(&owner, QString(failure).arg(ToQString(page)), QMessageBox::Warning);
  };
  auto opening = std::make_shared<platform::Opening>(page);
  if (opening->EndDescriptor() < 0) return explain();
  auto* end = new QSocketNotifier(opening->EndDescriptor(), QSocketNotifier::Read, &owner);
  QObject::connect(end, &QSocketNotifier::activated, end, [end, opening, explain] {
    end->setEnabled(false);
    end->deleteLater();
    if (opening->Failed()) explain();
  });
}

}  // namespace

void ViewWorkbook(QWidget& owner, const std::filesystem::path& workbook) {
  std::error_code ignored;
  if (!is_regular_file(workbook, ignored) || platform::IsHidden(workbook)) return;
  // A full path cannot be mistaken for an option or an address.
  OpenOrExplain(owner, std::filesystem::absolute(workbook, ignored),
                "답안 파일을 열 수 없습니다. 이 파일을 열 프로그램이 없습니다.\n"
                "스프레드시트 프로그램을 실행하고 다음 파일을 여세요.\n%1");
}

void OpenHelp(QWidget& owner, const std::filesystem::path& program_folder) {
  std::error_code ignored;
  // A full path cannot be mistaken for an option or an address.
  const std::filesystem::path help = std::filesystem::absolute(program_folder / "사용방법.htm", ignored);
  // The opener fails for a missing file too, and its failure would be blamed on a missing program.
  if (!exists(help, ignored)) {
    return ShowMessage(&owner,
                       QString("도움말을 열 수 없습니다. 도움말 파일이 없습니다.\n%1").arg(ToQString(help.string())),
                       QMessageBox::Warning);
  }
  OpenOrExplain(owner, help,
                "도움말을 열 수 없습니다. 이 파일을 열 프로그램이 없습니다.\n"
                "웹 브라우저를 실행하고 다음 파일을 여세요.\n%1");
}

void OpenPublisherPage(QWidget& owner, const std::filesystem::path& program_folder, std::string_view page) {
  std::string host;
  try {
    host = platform::Settings(program_folder / platform::kSettingsFileName).Read("Web", "Host");
  } catch (const platform::FileError& failure) {
    return ShowMessage(&owner, "홈페이지를 열 수 없습니다.\n" + ToQString(failure.what()), QMessageBox::Warning);
  }
  if (host.empty()) {
    return ShowMessage(&owner, "홈페이지 주소가 설정되어 있지 않습니다.\nUpdate.ini의 [Web]에 Host를 설정하세요.",
                       QMessageBox::Information);
  }
  OpenOrExplain(owner, "http://" + host + std::string(page),
                "홈페이지를 열 수 없습니다. 웹 페이지를 열 프로그램이 없습니다.\n"
                "웹 브라우저를 실행하고 주소 창에 다음 주소를 입력하세요.\n%1");
}

void ShowAbout(QWidget& owner) {
  ShowMessage(&owner,
              "컴퓨터활용능력 3급 실기 채점 프로그램 V" PROGRAM_VERSION
              "\n연습용 프로그램이며, 실제 시험의 채점과 다를 수 있습니다.",
              QMessageBox::Information);
}

}  // namespace shell
