#pragma once

#include <gmock/gmock.h>

#include "problem_sets/driver.h"
#include "tests/grading/recording_view.h"
#include "tests/support/workbooks/edits.h"

namespace problem_sets {

using namespace grading;
using namespace test;

inline const Texts kSheets = {"입력", "서식", "분석", "계산", "그림"};
inline const std::string kError = "잘못된 문제유형선택 및 오류 등의 이유로 오류가 발생하였습니다";

// A workbook on which every set runs to its end: one entry in every set's data-entry range, and a chart.
inline model::Book ExamBook(const Edits& edits = {}, const Texts& sheets = kSheets) {
  return MakeBook(sheets, Edits{Put("B3", 1), On(sheets.back(), {AddChart()})} + edits);
}

// The same with the chart on a chart sheet, the fifth of six.
inline model::Book ChartSheetBook(const Edits& edits = {}) {
  return ExamBook(edits + Edits{On("그림", {MoveChartTo("Chart1")})},
                  {"입력", "서식", "분석", "계산", "Chart1", "그림"});
}

// What the window shows after a run on two workbooks in memory.
struct Graded : RecordingView {
  Graded(const ExamSet& set, model::Book key, model::Book user) {
    GradingState state;
    state.books.KeyApp.Open(std::move(key));
    state.books.UserApp.Open(std::move(user));
    status_visible = true;
    Run run{state, *this};
    try {
      GradeOpenWorkbooks(set, run);
    } catch (const excel::Error& error) {
      failure = error.what();
    }
    ShowState(state);
    stamp = state.stamp;
  }

  Rows RowsOf(std::string_view item) const {
    Rows found = rows;
    std::erase_if(found, [&](const DeductionRow& row) { return row.item != item; });
    return found;
  }

  Stamp stamp;
  // The reason of a failure that left the driver.
  std::string failure;
};

}  // namespace problem_sets
