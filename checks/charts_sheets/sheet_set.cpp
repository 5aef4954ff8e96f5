/*
 * Decides whether the candidate's workbook has the key's sheets in number and order. The
 * candidate's workbook is changed on the way: hidden sheets are deleted first, then placeholders
 * are inserted if the count is still off, and only then are the names compared in order. The key
 * is only read. Both public finders share one search but answer differently when it finds nothing,
 * and OrderDiffers depends on that.
 */
#include "checks/charts_sheets/sheet_set.h"

#include "checks/rules.h"
#include "excel/model/text.h"

namespace checks {
namespace {

using excel::Contains;
using excel::Trimmed;

constexpr std::string_view kScenarioWord = "시나리오";
constexpr std::string_view kChartWord = "차트";

bool IsWorksheet(const excel::Sheet& sheet) { return sheet.Type() == excel::kWorksheetType; }

bool NamedAlike(const excel::Sheet& a, const excel::Sheet& b) { return Trimmed(a.Name()) == Trimmed(b.Name()); }

std::optional<int> FindNextComparableSheet(const excel::Application& app, int start, std::string_view special_name) {
  try {
    // Positions count from 1, and a start beyond the last sheet finds nothing.
    for (int position = start; position <= app.SheetCount(); ++position) {
      const std::string name = app.Sheets(position).Name();
      if (!Contains(name, kScenarioWord) && !Contains(name, kChartWord) && Trimmed(name) != special_name) {
        return position;
      }
    }
  } catch (const excel::Error&) {
    // What cannot be read ends the search as the last sheet does.
  }
  return std::nullopt;
}

void DeleteHiddenSheets(const excel::Application& app) {
  // Runs backwards because a deletion moves the later sheets down: once sheet 3 is gone, the
  // former sheet 4 stands at 3 and has already been visited.
  for (int position = app.SheetCount(); position >= 1; --position) {
    const excel::Sheet sheet = app.Sheets(position);
    if (sheet.Visible() == excel::kSheetVisible) continue;
    sheet.Show();
    sheet.Delete();
  }
}

void InsertPlaceholders(WorkbookPair& books, int expected_count, std::string_view special_name) {
  for (int position = 1; position <= expected_count; ++position) {
    const excel::Sheet key = books.KeyApp.Sheets(position);
    if (NamedAlike(key, books.UserApp.Sheets(position))) continue;
    const std::string name = key.Name();
    for (const bool insert : {Contains(name, kScenarioWord), name == special_name, !IsWorksheet(key)}) {
      if (!insert) continue;
      // Excel adds a sheet before the active one, so selecting this position puts the placeholder
      // here and moves the candidate's sheet one further.
      books.UserApp.Sheets(position).Select();
      books.UserApp.AddSheet().SetName(name);
      // Checked after each insertion, so that no more sheets are added than the count lacks: with
      // 3 of 4 present, the first placeholder ends the work.
      if (books.UserApp.SheetCount() == expected_count) return;
    }
  }
}

bool OrderDiffers(const WorkbookPair& books, std::string_view special_name) {
  // Both positions start at 0 so that the first search begins at sheet 1; each later one begins
  // after the last find.
  for (int key_position = 0, user_position = 0;;) {
    key_position = FindNextComparableKeySheet(books, key_position + 1, special_name);
    user_position = FindNextComparableUserSheet(books, user_position + 1, special_name);
    // The candidate's 0 ends the walk. If the key runs out first, its position lies past the last
    // sheet, and the failing read makes SheetSetDiffers answer yes.
    if (user_position == 0) return false;
    const excel::Sheet key = books.KeyApp.Sheets(key_position);
    const excel::Sheet user = books.UserApp.Sheets(user_position);
    // A pair in which either sheet is not a worksheet is passed over, whatever the names.
    if (!NamedAlike(key, user) && IsWorksheet(key) && IsWorksheet(user)) return true;
  }
}

}  // namespace

bool SheetSetDiffers(WorkbookPair& books, int expected_count, std::string_view special_name) {
  return HoldsOrFails([&] {
    DeleteHiddenSheets(books.UserApp);
    if (books.UserApp.SheetCount() != expected_count) InsertPlaceholders(books, expected_count, special_name);
    // The count is read again because the placeholders may have made it right.
    return books.UserApp.SheetCount() != expected_count || OrderDiffers(books, special_name);
  });
}

int FindNextComparableUserSheet(const WorkbookPair& books, int start, std::string_view special_name) {
  return FindNextComparableSheet(books.UserApp, start, special_name).value_or(0);
}

int FindNextComparableKeySheet(const WorkbookPair& books, int start, std::string_view special_name) {
  int count = 0;
  // If the count cannot be read it stays 0, and a search without a find then gives 1.
  SkipIfFailing([&] { count = books.KeyApp.SheetCount(); });
  return FindNextComparableSheet(books.KeyApp, start, special_name).value_or(count + 1);
}

}  // namespace checks
