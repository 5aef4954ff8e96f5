#pragma once

#include <vector>

#include "problem_sets/steps.h"

namespace problem_sets {

// What a failure after the workbooks have opened does.
enum class Failures {
  // The run goes on; a section in which it happens scores nothing.
  kSkipped,
  kReachDispatch,
};

// Whether the driver first tests that the answer workbook is an .xls file, and how its refusal looks.
enum class AssociationTest { kNone, kPlainMessage, kCriticalMessage };

// What is rounded to two decimals when a section adds its score to the total.
enum class SectionEnd { kScoreFormatted, kTotalFormatted };

// The ways in which the runs of the sets differ.
struct Variant {
  Failures failures = Failures::kReachDispatch;
  AssociationTest association_test = AssociationTest::kNone;
  int sheet_count = 5;
  // The position of the chart sheet among all sheets; 0 where the chart is embedded in worksheet 5.
  int chart_sheet = 0;
  bool disqualification_zeroes_hidden_box = true;
  bool disqualification_clears_status = true;
  // Whether a total below 0 is raised to 0 after 기본작업 and 계산작업.
  bool clamp = false;
  SectionEnd section_end = SectionEnd::kScoreFormatted;
  Literal first_section_status = "1번 문제를  처리중입니다";
  bool shows_completion_status = true;
  float format_item_points = 2;
  float auto_scale_points = 8;
};

// An item loses its points once, with the message of its first failing step. Its label may be empty.
struct Item {
  Literal label;
  std::vector<Step> steps;
};

struct DataEntryItem {
  Literal label;
  Literal range;
};

// A problem set as its exam paper has it.
struct ExamSet {
  Variant variant;

  // 기본작업: 20 points on worksheet 1, 16 on worksheet 2 and 4 on worksheet 3.
  DataEntryItem data_entry;
  std::vector<Item> format_items;
  Item third_sheet_item;

  // 계산작업: 8 points each, on worksheet 4.
  std::vector<Item> calculation_items;

  // 기타작업: 3 points each for making the chart, 2 each for its looks.
  std::vector<Item> chart_items;
  std::vector<Item> chart_format_items;
};

}  // namespace problem_sets
