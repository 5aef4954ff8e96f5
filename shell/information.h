#pragma once

#include <QWidget>
#include <filesystem>
#include <string_view>

// What the user can look at: the answer workbook, the help page, the publisher's web pages and the About box. When the
// desktop finds no program for one of them, a message tells what to open by hand.
namespace shell {

// Does nothing and says nothing for a file that is missing or hidden.
void ViewWorkbook(QWidget& owner, const std::filesystem::path& workbook);

// Says so when the help file is missing.
void OpenHelp(QWidget& owner, const std::filesystem::path& program_folder);

inline constexpr std::string_view kHomePage = "/license/";
inline constexpr std::string_view kDownloadBoard = "/license/comuser/comp/comp_bbs.asp?qna_cd=comp1";
inline constexpr std::string_view kErrataBoard = "/license/comuser/comp/comp_bbs.asp?qna_cd=comp2";
inline constexpr std::string_view kQuestionBoard = "/license/comuser/comp/comp_bbs.asp?qna_cd=comp4";

// Opens one of these pages on the host that the settings name, or says that they name none.
void OpenPublisherPage(QWidget& owner, const std::filesystem::path& program_folder, std::string_view page);

void ShowAbout(QWidget& owner);

}  // namespace shell
