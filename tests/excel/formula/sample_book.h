/*
 * Provides the small workbook, the fixed clock and the shorthand that the formula tests share. The
 * constructor fills the sheets and then defines the names, whose formulas are parsed against
 * sheets that must already exist. Tests enter formulas by cell name, and the helpers build the
 * site that parsing and printing need.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "excel/format/number_format.h"
#include "excel/formula/parse.h"
#include "excel/formula/print.h"

namespace excel::model {

// GoogleTest finds this by the namespace of its argument, so it must stay in that of Value.
inline void PrintTo(const Value& value, std::ostream* out) {
  *out << (value.IsNumber() ? testing::PrintToString(value.number())
                            : "'" + format::DisplayText(value, "General", DateSystem::k1900) + "'");
}

}  // namespace excel::model

namespace excel::formula {

// 2007-03-15, a Thursday, at 18:00.
inline constexpr LocalTime kEvening =
    std::chrono::local_days(std::chrono::year(2007) / 3 / 15) + std::chrono::hours(18);
inline constexpr double kEveningDay = 39156;

// Four sheets and two names. The first sheet holds
//      A      B    C
//   1  김하나  80   TRUE
//   2  이두리  95   "7"
//   3  김세나  80
//   4  박네모  60   #N/A
class SampleBook : public testing::Test {
 protected:
  // sheet_ is initialized before this body runs, which makes Data the first sheet of the four.
  SampleBook() {
    for (const char* name : {"성적", "기본작업-1", "Last"}) book_.AddSheet(name);
    int row = 0;
    for (const auto& [name, score] :
         {std::pair("김하나", 80.0), {"이두리", 95.0}, {"김세나", 80.0}, {"박네모", 60.0}}) {
      sheet_.CellAt({row, 0}).value = model::Value(name);
      sheet_.CellAt({row++, 1}).value = model::Value(score);
    }
    At("C1").value = model::Value(true);
    At("C2").value = model::Value("7");
    At("C4").value = model::Value(model::ErrorCode::kNotAvailable);
    Define("점수", "Data!$B$1:$B$4");
    // The scope ties Rate to 성적, so it is unknown when used from Data without that sheet's name.
    Define("Rate", "0.5", book_.FindSheet("성적")->id);
  }

  Site SiteOf(std::string_view cell) const { return {book_, &sheet_, ParseCellAddress(cell)}; }
  model::Cell& At(std::string_view cell) { return sheet_.CellAt(ParseCellAddress(cell)); }
  // Sets the formula and leaves the value as it was; nothing is calculated here.
  void Enter(std::string_view cell, std::string_view text) { At(cell).formula = Parse(text, SiteOf(cell)); }
  std::string TextOf(std::string_view cell) { return Print(*At(cell).formula, SiteOf(cell), Notation::kA1); }
  void Define(std::string name, std::string_view text, std::optional<model::SheetId> scope = {}) {
    book_.names.push_back({.name = std::move(name), .scope = scope, .formula = Parse(text, {book_})});
  }

  model::Book book_;
  // Must be declared after book_, from which it is initialized. It is used after more sheets are
  // added, so it relies on the book keeping its sheets in place.
  model::Sheet& sheet_ = book_.AddSheet("Data");
};

}  // namespace excel::formula
