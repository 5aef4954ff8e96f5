// The libFuzzer target: opens a workbook and grades it. An input is a whole file, or the bare records of its "Workbook"
// stream; its last byte chooses the problem set. scripts/fuzz.sh builds, seeds and runs it.

#include <algorithm>
#include <fstream>
#include <random>

#include "excel/xls/reader.h"
#include "problem_sets/driver.h"
#include "problem_sets/list.h"
#include "resources/practice/sets.h"
#include "resources/practice/workbooks.h"

namespace {

using excel::model::Book;
using problem_sets::ExamSet;

// The answer keys and the grading share this one fixed moment, so an input gives the same result
// on whatever day it is run again.
constexpr excel::LocalTime kNow = std::chrono::local_days(std::chrono::year(2030) / 6 / 15);

struct KeyedSet {
  ExamSet exam;
  Book key;
};

// Joins each practice set's solved workbook to the exam of the list row with the same title. The
// found row is used directly, so each practice title has to be spelt exactly as in the list.
std::vector<KeyedSet> MakeSets() {
  std::vector<KeyedSet> sets;
  for (const practice::PracticeSet& set : practice::PracticeSets()) {
    const auto row = std::ranges::find(problem_sets::ListRows(), set.title, &problem_sets::ListRow::text);
    sets.push_back({row->exam_set(), SolvedWorkbook(set, kNow)});
  }
  return sets;
}

// The input must not be empty, which the size check of the entry point ensures.
Book Read(std::span<const uint8_t> input) {
  constexpr uint8_t kFirstByteOfContainer = 0xD0;
  if (input.front() != kFirstByteOfContainer) return excel::xls::ReadWorkbookStream({input.begin(), input.end()}, "");
  // The name is drawn once per process, so later inputs overwrite one file instead of filling the
  // folder. The stream on the next line is a temporary, closed at the end of its statement, so the
  // content is on file before ReadWorkbook opens it.
  static const auto kFile = std::filesystem::temp_directory_path() / std::to_string(std::random_device()());
  std::ofstream(kFile, std::ios::binary).write(reinterpret_cast<const char*>(input.data()), std::ssize(input));
  return excel::xls::ReadWorkbook(kFile, "");
}

checks::WorkbookPair Open(const Book& key, const Book& answer) {
  checks::WorkbookPair books = {excel::Application(kNow), excel::Application(kNow)};
  books.KeyApp.Open(key);
  books.UserApp.Open(answer);
  return books;
}

void Grade(const KeyedSet& set, const Book& answer) {
  grading::GradingState state = {Open(set.key, answer)};
  grading::GradingView no_window;
  grading::Run run = {.state = state, .view = no_window, .now = kNow};
  GradeOpenWorkbooks(set.exam, run);
}

void ReadFirstCells(const excel::Worksheet& sheet) {
  // The limit counts cells over the whole sheet, not per row: the 101st cell ends the reading,
  // which bounds the time that one input can take.
  int left = 100;
  for (const auto& [row, content] : sheet.Contents().rows) {
    for (const excel::model::Cell& cell : content.cells) {
      if (--left < 0) return;
      const excel::Range range = sheet.Range(excel::CellAddress{row, cell.column});
      range.Text();
      if (cell.formula) checks::SkipIfFailing([&] { sheet.Evaluate(range.Formula()); });
    }
  }
}

// A workbook with other sheets is disqualified at once, so its content is reached by holding it against itself.
void CompareWithItself(const ExamSet& exam, const Book& book) {
  checks::WorkbookPair books = Open(book, book);
  // Each step is wrapped by itself, so that one that fails does not keep the later ones from
  // running.
  const auto run_steps = [&](const std::vector<problem_sets::Item>& items, checks::ChartReference chart) {
    for (const problem_sets::Item& item : items) {
      for (const problem_sets::Step& step : item.steps) checks::SkipIfFailing([&] { step(books, chart); });
    }
  };
  constexpr int kMostSheets = 6;
  for (int position = 1; position <= std::min(books.KeyApp.SheetCount(), kMostSheets); ++position) {
    checks::ChartReference chart = {.chart_sheet_index = position};
    if (books.KeyApp.Sheets(position).Type() == excel::kWorksheetType) {
      books.KeySheet = books.KeyApp.Sheets(position).AsWorksheet();
      books.UserSheet = books.UserApp.Sheets(position).AsWorksheet();
      ReadFirstCells(books.UserSheet);
      run_steps({exam.third_sheet_item}, chart);
      // The chart items need a chart. A worksheet that has one is asked through the default
      // reference, whereas a chart sheet keeps the reference with its own position.
      if (books.UserSheet.Contents().chart_objects.empty()) continue;
      chart = {};
    }
    run_steps(exam.chart_items, chart);
    run_steps(exam.chart_format_items, chart);
  }
  for (const excel::DefinedName& name : books.UserApp.Names()) checks::SkipIfFailing([&] { name.RefersToR1C1(); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built at the first call and kept, since solving the workbooks anew for each input would slow
  // the fuzzing.
  static const std::vector<KeyedSet> kSets = MakeSets();
  if (size < 2) return 0;
  // The last byte wraps round the number of sets: with 3 sets, a byte of 7 picks set 1. The size
  // check leaves at least one byte for the workbook itself.
  const KeyedSet& set = kSets[data[size - 1] % kSets.size()];
  checks::SkipIfFailing([&] {
    const Book book = Read({data, size - 1});
    // Wrapped apart from its surroundings, so that a failed grading still lets the comparison run,
    // while a failed Read gives up the input.
    checks::SkipIfFailing([&] { Grade(set, book); });
    CompareWithItself(set.exam, book);
  });
  return 0;
}
