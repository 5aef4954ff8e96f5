// What a candidate reads and sees: the task pages and the comments of the solved samples.

#include <gmock/gmock.h>

#include <map>
#include <regex>

#include "excel/model/grid.h"
#include "excel/model/text.h"
#include "resources/practice/sets.h"
#include "resources/practice/task_page.h"
#include "resources/practice/wording.h"
#include "resources/practice/workbooks.h"

namespace test {
namespace {

namespace model = excel::model;

bool Overlap(const model::Box& a, const model::Box& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

TEST(SolvedSamples, NoCommentThatIsAlwaysShownHidesAWrittenCell) {
  for (const practice::PracticeSet& set : practice::PracticeSets()) {
    const model::Book book = practice::SolvedWorkbook(set, excel::CurrentLocalTime());
    for (const model::Sheet& sheet : book.sheets) {
      const model::Grid grid(book, sheet);
      for (const auto& [at, comment] : sheet.comments) {
        if (!comment.visible) continue;
        const model::Box box = grid.BoxOf(comment.anchor);
        std::vector<std::string> hidden;
        for (const auto& [row, content] : sheet.rows) {
          for (const model::Cell& cell : content.cells) {
            if (cell.value.IsEmpty() || cell.value == model::Value("")) continue;
            const excel::CellAddress address = {row, cell.column};
            const excel::Area* merge = sheet.FindMerge(address);
            if (Overlap(box, grid.BoxOf(merge ? *merge : excel::Area{address, address}))) {
              hidden.push_back(excel::ToA1(address));
            }
          }
        }
        EXPECT_THAT(hidden, testing::IsEmpty()) << set.title << " " << sheet.name << " " << excel::ToA1(at);
      }
    }
  }
}

TEST(TaskPages, SayNoWordThatKoreanExcelOrKoreanSpellingHasOtherwise) {
  // The wrong word, and the right one that holds it.
  const std::vector<std::pair<std::string, std::string>> kWrongWords = {
      {"절대값", ""},
      {"사용자 지정 각", "사용자 지정 각도"},
      {"밑면", ""},
      {"범례 서식의 위치", ""},
      // A unit after Latin letters takes the particle of its spoken name: 기가바이트로.
      {R"("GB"’으로)", ""},
  };
  for (const practice::PracticeSet& set : practice::PracticeSets()) {
    const std::string page = practice::TaskPage(set, "답안.xls");
    for (const auto& [wrong, right] : kWrongWords) {
      const std::string rest = right.empty() ? page : excel::ReplaceAll(page, right, "");
      EXPECT_FALSE(excel::Contains(rest, wrong)) << set.title << ": " << wrong;
    }
  }
}

// A step that LibreOffice does otherwise than the Excel that the pages describe, and that costs its item when done
// the Excel way there, is told for LibreOffice beside it, in the same task.
TEST(TaskPages, SayBesideAStepThatLibreOfficeDoesOtherwiseHowToDoItThere) {
  // What a task says for Excel, and what it must then say for LibreOffice.
  const std::vector<std::pair<std::string, std::string>> kBeside = {
      {"(새 규칙은 위에 추가됨)", "▶ LibreOffice에서는 새 조건이 아래에 추가되므로 규칙 1부터 차례로 입력"},
      {"그림 영역은 ", "▶ LibreOffice에서는 ‘차트 영역’이 아니라 ‘차트 배경’에 지정할 것"},
  };
  std::map<std::string, int> tasks_in_excel_words;
  for (const practice::PracticeSet& set : practice::PracticeSets()) {
    for (const practice::NamedSheet& sheet : practice::SheetsOf(set)) {
      for (const practice::Task& task : sheet.content.tasks) {
        const std::string wording = practice::Join(task.wording, "\n");
        for (const auto& [excel_words, libreoffice_words] : kBeside) {
          if (!excel::Contains(wording, excel_words)) continue;
          ++tasks_in_excel_words[excel_words];
          EXPECT_THAT(wording, testing::HasSubstr(libreoffice_words)) << set.title << " " << sheet.name;
        }
      }
    }
  }
  for (const auto& [excel_words, libreoffice_words] : kBeside) EXPECT_GT(tasks_in_excel_words[excel_words], 0);
}

// A calculated cell comes with its number format. Where the page shows what the result looks like, it says that
// the format stays, so that nobody reformats the cell to match the words.
TEST(TaskPages, SayThatAPresetFormatStaysWhereTheyShowAResult) {
  const std::regex first_cell(R"(^\[([A-Z]+[0-9]+))");
  for (const practice::PracticeSet& set : practice::PracticeSets()) {
    const model::Book start = practice::StartingWorkbook(set, excel::CurrentLocalTime());
    const model::Sheet& sheet = *start.FindSheet("계산작업");
    for (const practice::Task& task : set.calculations.tasks) {
      const std::string wording = practice::Join(task.wording, "\n");
      if (!excel::Contains(wording, "표시 예")) continue;
      std::smatch cell;
      ASSERT_TRUE(std::regex_search(task.wording.front(), cell, first_cell)) << task.wording.front();
      const std::string& format = start.styles[sheet.StyleAt(excel::ParseCellAddress(cell[1].str()))].number_format;
      if (format == "General") continue;
      EXPECT_THAT(wording, testing::HasSubstr("표시 형식(" + practice::Quoted(format) + ")은 그대로 둠"))
          << set.title << " " << cell[1];
    }
  }
}

// The data range is compared series by series, so the page must not leave the order of item 2 standing when a
// later item changes it.
TEST(TaskPages, TellInTheChartsDataItemWhichItemChangesTheOrderOfItsSeries) {
  constexpr int kDataTask = 2;
  for (const practice::PracticeSet& set : practice::PracticeSets()) {
    const std::vector<practice::Task> tasks = practice::SheetsOf(set).back().content.tasks;
    for (int number = 1; number <= std::ssize(tasks); ++number) {
      if (number == kDataTask || !std::ranges::count(tasks[number - 1].affects, kDataTask)) continue;
      EXPECT_THAT(practice::Join(tasks[kDataTask - 1].wording, "\n"),
                  testing::HasSubstr(std::to_string(number) + "번에서"))
          << set.title;
    }
  }
}

}  // namespace
}  // namespace test
