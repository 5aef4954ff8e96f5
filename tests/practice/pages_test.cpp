// What a candidate reads and sees: the task pages and the comments of the solved samples.

#include <gmock/gmock.h>

#include <cstdio>
#include <deque>
#include <map>
#include <regex>
#include <set>
#include <string_view>

#include "excel/application.h"
#include "excel/model/grid.h"
#include "excel/model/text.h"
#include "resources/practice/sets.h"
#include "resources/practice/task_page.h"
#include "resources/practice/wording.h"
#include "resources/practice/workbooks.h"
#include "tests/practice/each_set.h"
#include "tests/support/files.h"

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
      {"(사용자 지정 각도 -45°)",
       "▶ LibreOffice에서는 ‘각도’에 45를 입력할 것(위로 올라가는 각도가 양수임. -45를 입력하면 0°가 됨)"},
      {"(각도 90°)", "▶ LibreOffice에서는 ‘선형’, ‘각도’ 180°로 하고, ‘색상에서’에 위치 100%의 색을"},
      // A style typed into the box is left there and not set.
      {"‘굵은 기울임꼴’", "▶ LibreOffice에서는 ‘스타일’ 목록에서 ‘이탤릭체(굵게)’를 고를 것"},
      {"‘기울임꼴’", "▶ LibreOffice에서는 ‘스타일’ 목록에서 ‘이탤릭체’를 고를 것"},
      // Its 막대 is the other way round, its 깊이 another 3-D type, its 선만 a line without markers.
      {"묶은 세로 막대형’", "▶ LibreOffice에서는 ‘열’"},
      {"‘누적 세로 막대형’", "▶ LibreOffice에서는 ‘열’의 ‘누적’을 고를 것(‘막대’는 가로 막대형임)"},
      {"‘3차원 묶은 세로 막대형’", "▶ LibreOffice에서는 ‘열’에서 ‘3D 모양’을 켜고 ‘보통’을 고를 것"},
      {"가로 막대형’", "▶ LibreOffice에서는 ‘막대’의 "},
      {"차트 종류는 ‘표식이 있는 꺾은선형’", "▶ LibreOffice에서는 ‘선’의 ‘점과 선’을 고를 것"},
      {"‘보조 축’으로 지정", "‘열과 선’(‘줄 수’ 1)을 고르고"},
      {"‘보조 축’으로 지정", "‘아이콘’ ▸ ‘선택...’ ▸ ‘자동 모드’를 지정할 것"},
      // The major unit is its largest interval.
      {"최소값 ", "▶ LibreOffice에서는 ‘배율’ 탭에서 ‘자동’을 끄고 ‘최소’에 "},
      {"최대값 ", "‘최대’에 "},
      {"기본(주) 단위", "(‘최대 간격’이 기본 단위임)"},
      {"‘백분율 스타일(%)’", "▶ LibreOffice에서는 ‘셀 서식 지정’ ▸ ‘숫자’의 ‘Format Code’에 0%를 입력할 것"},
      {"‘세로’(글자를", "▶ LibreOffice에서는 ‘맞춤’ 탭의 ‘수직 누적’을 켤 것"},
      {"에 메모 ‘", "▶ LibreOffice에서는 ‘삽입’ ▸ ‘설명’으로 넣고, 셀을 오른쪽 단추로 눌러 ‘주석 보이기’를 고를 것"},
      // Its rule types and comparisons, and a format of the page's own rather than one of its styles.
      {"(셀 값)을 사용", "▶ LibreOffice에서는 ‘Cell value’, "},
      {"‘수식을 사용하여 서식을 지정할 셀 결정’", "▶ LibreOffice에서는 ‘수식’을 고르고"},
      {"이상(>=)인 경우", "‘is greater than or equal to’"},
      {"미만(<)인 경우", "‘is less than’"},
      {"규칙 유형은", "‘스타일 적용’ ▸ ‘새 스타일...’에서 문제지의 서식을 만들 것"},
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
  for (const auto& [excel_words, libreoffice_words] : kBeside) {
    EXPECT_GT(tasks_in_excel_words[excel_words], 0) << excel_words;
  }
}

// As LibreOffice's colour dialogs take them.
std::string HexOf(const std::string& red, const std::string& green, const std::string& blue) {
  char digits[7];
  std::snprintf(digits, sizeof digits, "%02X%02X%02X", std::stoi(red), std::stoi(green), std::stoi(blue));
  return digits;
}

// LibreOffice's gradient runs the other way, so its first colour is the one that the page puts at 100%.
TEST(TaskPages, GiveLibreOfficeTheGradientsColoursByTheHexValuesOfTheirRgbInItsOrder) {
  const std::regex stops(
      R"(위치 0%는 ‘[^’]+’\(RGB ([0-9]+), ([0-9]+), ([0-9]+)\), 위치 100%는 ‘[^’]+’\(RGB ([0-9]+), ([0-9]+), ([0-9]+)\))");
  int gradients = 0;
  for (const practice::PracticeSet& set : practice::PracticeSets()) {
    for (const practice::Task& task : set.chart.looks) {
      const std::string wording = practice::Join(task.wording, "\n");
      std::smatch colours;
      if (!std::regex_search(wording, colours, stops)) continue;
      ++gradients;
      EXPECT_THAT(wording, testing::HasSubstr("‘Hex #’에 각각 " + HexOf(colours[4], colours[5], colours[6]) + ", " +
                                              HexOf(colours[1], colours[2], colours[3]) + ")"))
          << set.title;
    }
  }
  EXPECT_GT(gradients, 0);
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

// The worksheet that holds the chart's data, and the chart itself unless it has a sheet of its own.
constexpr char kChartData[] = "기타작업";

// The chart's series in their order, by name.
std::vector<std::string> SeriesOrder(const model::Book& book) {
  excel::Application application;
  application.Open(book);
  const auto chart_sheet = std::ranges::find(book.sheets, model::SheetKind::kChart, &model::Sheet::kind);
  const excel::Chart chart = chart_sheet == book.sheets.end()
                                 ? application.Worksheets(kChartData).ChartObjects(1).Chart()
                                 : application.Sheets(chart_sheet->name).AsChart();
  std::vector<std::string> names;
  for (int series = 1; series <= chart.SeriesCount(); ++series) names.push_back(chart.SeriesCollection(series).Name());
  return names;
}

// The items of the page's last list, that of the chart, as plain text.
std::vector<std::string> ChartItemsOnPage(const std::string& page) {
  const std::string list = page.substr(page.rfind("<ol>"));
  std::vector<std::string> items;
  for (size_t at = list.find("<li>"); at != std::string::npos; at = list.find("<li>", at + 1)) {
    items.push_back(std::regex_replace(list.substr(at, list.find("</li>", at) - at), std::regex("<[^>]*>"), " "));
  }
  return items;
}

// The data range is compared series by series in the key's order, which a later item may give them. The data item
// names exactly those later items whose omission leaves the series in another order, and without them it is lost.
TEST_P(EachSet, TellInTheChartsDataItemWhichItemChangesTheOrderOfItsSeries) {
  const std::vector<std::string> items = ChartItemsOnPage(practice::TaskPage(set_, "답안.xls"));
  const auto data =
      std::ranges::find_if(items, [](const std::string& item) { return excel::Contains(item, "데이터 범위는"); });
  ASSERT_NE(data, items.end()) << set_.title;
  const int data_item = static_cast<int>(data - items.begin()) + 1;
  constexpr int kChartSheet = 5;

  const model::Book key = practice::SolvedWorkbook(set_, now_);
  const std::vector<std::string> compared = SeriesOrder(key);
  // The first area holds the categories, each of the others a series under its name.
  excel::Application application;
  application.Open(key);
  const std::string ranges = data->substr(0, data->find("▶"));
  const std::regex area(R"(\[([A-Z]+[0-9]+)(:[A-Z]+[0-9]+)?\])");
  std::vector<std::string> on_page;
  for (auto match = std::sregex_iterator(ranges.begin(), ranges.end(), area); match != std::sregex_iterator();
       ++match) {
    on_page.push_back(application.Worksheets(kChartData).Range((*match)[1].str()).Text());
  }
  ASSERT_FALSE(on_page.empty()) << ranges;
  on_page.erase(on_page.begin());
  EXPECT_THAT(on_page, testing::UnorderedElementsAreArray(compared)) << set_.title;

  std::set<int> named;
  const std::regex note(R"(계열의 순서는 ([0-9]+)번에서 바꾸므로, 완성한 차트의 계열은 \1번에서 정한 순서를 따름)");
  for (auto match = std::sregex_iterator(data->begin(), data->end(), note); match != std::sregex_iterator(); ++match) {
    named.insert(std::stoi((*match)[1].str()));
  }

  std::deque<std::string> labels;
  for (auto* list : {&exam_.chart_items, &exam_.chart_format_items}) {
    for (problem_sets::Item& item : *list) {
      item.label = labels.emplace_back("차트 " + std::to_string(labels.size() + 1));
    }
  }
  std::set<int> changing;
  for (int item = data_item + 1; item <= std::ssize(items); ++item) {
    const practice::TaskNumber left_out = {kChartSheet, item};
    const model::Book without =
        practice::MakeWorkbook(set_, now_, [&](practice::TaskNumber task) { return task != left_out; });
    if (SeriesOrder(without) == compared) continue;
    changing.insert(item);
    std::set<std::string> deducted;
    for (const grading::DeductionRow& row : Grade(Save(without, "partly.xls"), now_).rows) deducted.insert(row.item);
    EXPECT_THAT(deducted, testing::Contains(labels[data_item - 1])) << set_.title << " without " << item;
  }
  EXPECT_EQ(named, changing) << set_.title;
  EXPECT_EQ(on_page == compared, changing.empty()) << set_.title;
}

// LibreOffice gives the cell style Default an Asian font of its own and sizes the columns by it when it saves; the help
// page has the candidate set it to the samples' standard font, so it must name the one that every sample has.
TEST(HelpPage, HasLibreOfficeUsersSetTheStandardFontOfEverySample) {
  const std::string page = ReadFile(SOURCE_FOLDER "/resources/help/help.htm");
  std::smatch advice;
  ASSERT_TRUE(std::regex_search(page, advice, std::regex(R"(<li id="standard-font">[\s\S]*?<code>([^<]+)</code>)")));
  for (const practice::PracticeSet& set : practice::PracticeSets()) {
    const excel::LocalTime now = excel::CurrentLocalTime();
    for (const model::Book& book : {practice::StartingWorkbook(set, now), practice::SolvedWorkbook(set, now)}) {
      EXPECT_EQ(book.styles.front().font.name, advice[1].str()) << set.title;
    }
  }
}

// The colours that a text gives as NAME, the separator and the value, under the longest name that ends there.
std::map<std::string, std::string> HexValuesIn(const std::string& text, const std::string& before,
                                               const std::string& after,
                                               const std::map<std::string, std::string>& names) {
  std::map<std::string, std::string> given;
  const std::regex value(before + "([0-9A-F]{6})" + after);
  for (auto match = std::sregex_iterator(text.begin(), text.end(), value); match != std::sregex_iterator(); ++match) {
    const std::string_view head(text.data(), match->position());
    std::string name;
    for (const auto& [known, hex] : names) {
      if (head.ends_with(known) && known.size() > name.size()) name = known;
    }
    if (!name.empty()) given[name] = (*match)[1];
  }
  return given;
}

// LibreOffice's palettes lack most of the colours that the pages name, and a near one is stored as another colour;
// the help page gives each by the value that it is typed as, and the README's short list agrees with it.
TEST(HelpPage, GivesEachColourThatThePagesNameByTheHexValueOfItsRgb) {
  const std::regex named(R"(‘([^’]+)’\(RGB ([0-9]+), ([0-9]+), ([0-9]+)\))");
  std::map<std::string, std::string> hex_of;
  for (const practice::PracticeSet& set : practice::PracticeSets()) {
    const std::string page = practice::TaskPage(set, "답안.xls");
    for (auto match = std::sregex_iterator(page.begin(), page.end(), named); match != std::sregex_iterator(); ++match) {
      hex_of[(*match)[1]] = HexOf((*match)[2], (*match)[3], (*match)[4]);
    }
  }
  ASSERT_FALSE(hex_of.empty());
  const std::string help = ReadFile(SOURCE_FOLDER "/resources/help/help.htm");
  EXPECT_EQ(HexValuesIn(help, " <code>", "</code>", hex_of), hex_of);

  const std::string readme = ReadFile(SOURCE_FOLDER "/README.md");
  const std::string korean = readme.substr(0, readme.find("\n## ", readme.find("## 수험생 안내")));
  const std::map<std::string, std::string> in_readme = HexValuesIn(korean, " `", "`", hex_of);
  EXPECT_FALSE(in_readme.empty());
  for (const auto& [name, hex] : in_readme) EXPECT_EQ(hex, hex_of[name]) << name;
}

// The help page tells where to find each of LibreOffice's words that the pages' notes use, and it and the README name
// the button that keeps the file an .xls when LibreOffice asks about the format.
TEST(HelpPage, TellsEachWordOfLibreOfficeThatThePagesUseAndTheButtonThatKeepsTheXls) {
  const std::string help = ReadFile(SOURCE_FOLDER "/resources/help/help.htm");
  const std::regex quoted("‘([^’]+)’");
  std::set<std::string> words;
  for (const practice::PracticeSet& set : practice::PracticeSets()) {
    for (const practice::NamedSheet& sheet : practice::SheetsOf(set)) {
      for (const practice::Task& task : sheet.content.tasks) {
        for (const std::string& line : task.wording) {
          if (!line.starts_with("▶ LibreOffice에서는 ")) continue;
          for (auto word = std::sregex_iterator(line.begin(), line.end(), quoted); word != std::sregex_iterator();
               ++word) {
            words.insert((*word)[1]);
          }
        }
      }
    }
  }
  ASSERT_FALSE(words.empty());
  std::vector<std::string> untold;
  for (const std::string& word : words) {
    if (!excel::Contains(help, "'" + word + "'")) untold.push_back(word);
  }
  EXPECT_THAT(untold, testing::IsEmpty());

  const std::string keep = "'Excel 97–2003 형식 사용(U)'";
  EXPECT_THAT(help, testing::HasSubstr(keep));
  const std::string readme = ReadFile(SOURCE_FOLDER "/README.md");
  EXPECT_THAT(readme.substr(0, readme.find("\n## ", readme.find("## 수험생 안내"))), testing::HasSubstr(keep));
}

}  // namespace
}  // namespace test
