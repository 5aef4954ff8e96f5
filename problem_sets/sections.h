#pragma once

#include "grading/run.h"
#include "problem_sets/exam_set.h"

namespace problem_sets {

// A section's score while it is graded. Each deduction is listed and subtracted in one go.
class Section {
 public:
  Section(const ExamSet& set, grading::Run& run, float maximum) : set_(set), run_(run), score_(maximum) {}

  // These start on the worksheet that is bound: the first, the fourth and the fifth. They let every failure through.
  void GradeBasicTasks();
  void GradeCalculationTasks();
  void GradeOtherTasks();

  // Deducts what is left, after a failure has cut the grading short.
  void Abandon();

 private:
  void GradeDataEntry();
  bool PassesChartGate();
  void GradeItem(const Item& item, float points);
  void GradeItems(const std::vector<Item>& items, float points);
  void SetLabel(Literal label);
  void Deduct(float points, std::string_view message);
  void AddScoreToTotal();

  WorkbookPair& books() const { return run_.state.books; }
  ChartReference chart() const { return {.chart_sheet_index = set_.variant.chart_sheet}; }

  const ExamSet& set_;
  grading::Run& run_;
  float score_;
};

}  // namespace problem_sets
