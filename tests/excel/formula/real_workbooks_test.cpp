/*
 * Runs the parser, printer and calculator over a folder of real workbooks, and skips itself where
 * that folder is not available. One test prints each formula, parses the text and expects the same
 * text again. The other recalculates whole books and compares the outcome with the values stored
 * in the files. Both walk the cells through ForEachFormula, which hands out each cell with its
 * site.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "excel/formula/calculate.h"
#include "excel/formula/references.h"
#include "excel/model/text.h"
#include "excel/xls/reader.h"
#include "tests/excel/formula/sample_book.h"
#include "tests/support/files.h"

namespace excel::formula {
namespace {

using Visitor = std::function<void(const model::Cell&, const Site&)>;

// The site points into the book, so neither it nor the cell may be kept beyond the life of the
// book. The temporary book in the first test lives just until the walk ends.
void ForEachFormula(const model::Book& book, const Visitor& visit) {
  for (const model::Sheet& sheet : book.sheets) {
    for (const auto& [index, row] : sheet.rows) {
      for (const model::Cell& cell : row.cells) {
        if (cell.formula) visit(cell, {book, &sheet, {index, cell.column}});
      }
    }
  }
}

// The set sorts the paths, as a directory is listed in no particular order.
std::set<std::filesystem::path> SoundWorkbooks() {
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(REAL_WORKBOOKS) / "sound")) {
    if (entry.path().extension() == ".xls") files.insert(entry.path());
  }
  return files;
}

TEST(RealFormulas, AreAllUnderstoodAndCanBeTypedAgain) {
  SKIP_WITHOUT_REAL_WORKBOOKS();
  for (const std::filesystem::path& file : SoundWorkbooks()) {
    ForEachFormula(xls::ReadWorkbook(file, ""), [&](const model::Cell& cell, Site site) {
      // Printing and parsing must start from the same cell, or relative references would come out
      // shifted.
      site.cell = Origin(*cell.formula, site.cell);
      const std::string text = Print(*cell.formula, site, Notation::kA1);
      // This leaves the visitor, not the test: the walk goes on with the next cell. Parse refuses
      // the text of a data table, so there is nothing to compare.
      if (Contains(text, ".xls") || cell.formula->IsDataTable()) return;
      EXPECT_EQ(Print(*Parse(text, site), site, Notation::kA1), text) << file;
    });
  }
}

// The tolerance is relative to b, so a stored 0 demands an exact 0.
bool Agree(const model::Value& a, const model::Value& b) {
  return a.IsNumber() && b.IsNumber() ? std::abs(a.number() - b.number()) <= 1e-13 * std::abs(b.number()) : a == b;
}

TEST(RealFormulas, GiveTheResultsThatExcelStored) {
  SKIP_WITHOUT_REAL_WORKBOOKS();
  int compared = 0;
  std::vector<std::string> differing;
  for (const std::filesystem::path& file : SoundWorkbooks()) {
    // It was saved without being calculated: "=data!A5" holds 0 where that cell holds a text.
    if (file.stem() == "44861") continue;
    const model::Book stored = xls::ReadWorkbook(file, "");
    model::Book computed = stored;
    model::Book later = stored;
    RecalculateAll(computed, kEvening);
    // The second copy is calculated 10000 days later. A result that differs between the two
    // depends on the clock and cannot be held against a value stored at some other time.
    RecalculateAll(later, kEvening + std::chrono::days(10000));
    ForEachFormula(stored, [&](const model::Cell& cell, const Site& site) {
      const auto result = [&](const model::Book& book) {
        // The site points into the stored book, so the sheet is looked up by its id in the copy.
        return book.FindSheet(site.sheet->id)->FindCell(site.cell)->value;
      };
      const bool is_evaluated = cell.formula->IsDataTable() || Evaluate(*cell.formula, site, kEvening);
      // A cell that cannot be evaluated is left out, since recalculation keeps its stored value
      // and the comparison would succeed without proving anything.
      if (!is_evaluated || result(computed) != result(later)) return;
      ++compared;
      if (!Agree(result(computed), cell.value)) differing.push_back(file.stem().string() + " " + ToA1(site.cell));
    });
  }
  // Guards against a test that passes because it compared next to nothing.
  EXPECT_GT(compared, 8000);
  // Three texts that English Excel reads as dates in its own way, and an array as the key of a VLOOKUP within MODE.
  EXPECT_THAT(differing, testing::IsSubsetOf({"DateTimeToNumberTestCases B17", "DateTimeToNumberTestCases B20",
                                              "DateTimeToNumberTestCases B21", "testRVA A73"}));
  RecordProperty("compared", compared);
}

}  // namespace
}  // namespace excel::formula
