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

void ForEachFormula(const model::Book& book, const Visitor& visit) {
  for (const model::Sheet& sheet : book.sheets) {
    for (const auto& [index, row] : sheet.rows) {
      for (const model::Cell& cell : row.cells) {
        if (cell.formula) visit(cell, {book, &sheet, {index, cell.column}});
      }
    }
  }
}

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
      site.cell = Origin(*cell.formula, site.cell);
      const std::string text = Print(*cell.formula, site, Notation::kA1);
      if (Contains(text, ".xls") || cell.formula->IsDataTable()) return;
      EXPECT_EQ(Print(*Parse(text, site), site, Notation::kA1), text) << file;
    });
  }
}

// The few that differ were stored stale, or rest on how English Excel reads a text as a date.
TEST(RealFormulas, GiveTheResultsThatExcelStored) {
  SKIP_WITHOUT_REAL_WORKBOOKS();
  int compared = 0;
  std::string differences;
  for (const std::filesystem::path& file : SoundWorkbooks()) {
    const model::Book stored = xls::ReadWorkbook(file, "");
    model::Book computed = stored;
    model::Book later = stored;
    RecalculateAll(computed, kEvening);
    RecalculateAll(later, kEvening + std::chrono::days(10000));
    ForEachFormula(stored, [&](const model::Cell& cell, const Site& site) {
      const auto result = [&](const model::Book& book) {
        return book.FindSheet(site.sheet->id)->FindCell(site.cell)->value;
      };
      const bool is_evaluated = cell.formula->IsDataTable() || Evaluate(*cell.formula, site, kEvening);
      if (!is_evaluated || result(computed) != result(later)) return;
      ++compared;
      if (result(computed) == cell.value) return;
      differences += file.filename().string() + " " + site.sheet->name + "!" + ToA1(site.cell) + " " +
                     Print(*cell.formula, site, Notation::kA1) + " " + testing::PrintToString(result(computed)) + " " +
                     testing::PrintToString(cell.value) + "\n";
    });
  }
  EXPECT_GT(compared, 80000);
  EXPECT_LE(std::ranges::count(differences, '\n'), 0) << differences;
}

}  // namespace
}  // namespace excel::formula
