/*
 * Runs one problem set: it refuses or opens the answer workbook, compares the sheets, grades three
 * sections in order and shows pass or fail. The total is kept as text in Label4 of the score
 * boxes. Each Section adds its score there, and FillBox then takes the earlier boxes off the total
 * to get the section's own figure, so the sections must run in box order. Attempt decides whether
 * an Excel failure during grading ends the run or costs only that section; failures while opening
 * the workbooks bypass it.
 */
#include "problem_sets/driver.h"

#include "checks/charts_sheets/sheet_set.h"
#include "excel/model/error.h"
#include "excel/model/text.h"
#include "grading/points.h"
#include "problem_sets/sections.h"

namespace problem_sets {
namespace {

using namespace grading;

// The three section maxima together: 40 + 40 + 20.
constexpr float kDisqualificationPoints = 100;
// The mark itself passes: 70 is a pass, 69.99 is not.
constexpr double kPassMark = 70;

struct SectionPlan {
  GradingSection section;
  Literal status;
  int first_worksheet;
  float maximum;
  void (Section::*grade)();
  int box;
};

// The program reads the workbook itself, so no other program need be associated with it.
bool IsWorkbookFile(const std::filesystem::path& file) {
  // With an error_code, exists returns false instead of throwing, so a path that cannot be
  // examined is refused like a missing file. Beyond that only the name counts: "A.XLS" passes,
  // "a.xlsx" does not.
  std::error_code ignored;
  return exists(file, ignored) && excel::EqualsIgnoringCase(file.extension().string(), ".xls");
}

// What one handler throws is not caught by the next, so password_failure goes out without the role
// in front of it.
excel::Application OpenInstance(const Run& run, const std::filesystem::path& file, std::string_view role) {
  try {
    excel::Application instance(run.now);
    instance.Open(file, run.password);
    return instance;
  } catch (const excel::WrongPassword& failure) {
    // The password may well be right: the settings that hold it are the cause.
    if (!run.password_failure.empty()) throw excel::Error(run.password_failure);
    throw excel::Error(std::string(role) + ": " + failure.what());
  } catch (const excel::Error& failure) {
    throw excel::Error(std::string(role) + ": " + failure.what());
  }
}

// No section runs after this, so the boxes and the total are set here, and no pass or fail picture
// is shown.
void Disqualify(const Variant& variant, Run& run) {
  run.RecordDeduction(kDisqualificationPoints, "시트의 이름, 개수, 순서가 틀림", kDisqualified);
  const int last_box = variant.disqualification_zeroes_hidden_box ? kHiddenBox : kOtherBox;
  for (int box = kBasicBox; box <= last_box; ++box) run.state.boxes.SetLabel1(box, "0");
  run.state.boxes.SetLabel4(std::string(kDisqualified));
  if (variant.disqualification_clears_status) run.view.SetStatusText("");
}

// A section's box shows what the section has added to the total.
void FillBox(const Variant& variant, ScoreBoxes& boxes, int box) {
  // The clamp must come before the subtraction, so that the box agrees with the raised total. If
  // data entry leaves 기본작업 at -5, the clamp gives total 0 and box 0. Without it both stay at -5,
  // and a following 30 makes the total 25 and its box 25 - (-5) = 30.
  if (variant.clamp && box != kOtherBox && LeadingNumber(boxes.Label4()) < 0) boxes.SetLabel4("0");
  double score = LeadingNumber(boxes.Label4());
  for (int earlier = kBasicBox; earlier < box; ++earlier) score -= LeadingNumber(boxes.Label1(earlier));
  boxes.SetLabel1(box, PlainText(score));
}

// Whether the step ran to its end. Throws its failure unless the set skips failures.
bool Attempt(const Variant& variant, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const excel::Error&) {
    if (variant.failures == Failures::kReachDispatch) throw;
    return false;
  }
}

void GradeSection(const ExamSet& set, Run& run, const SectionPlan& plan) {
  const auto bind = [&] { Attempt(set.variant, [&] { run.state.books.BindWorksheet(plan.first_worksheet); }); };
  // A run whose first worksheet is missing has not begun a section; the later ones are announced first.
  const bool is_first = plan.section == GradingSection::kBasic;
  if (is_first) bind();
  run.view.SetStatusText(plan.status);
  run.view.ProcessEvents();
  run.state.section = plan.section;
  run.view.ShowState(run.state);
  if (!is_first) bind();

  Section section(set, run, plan.maximum);
  // A failed section never reaches its last step, which adds to the total. With 35 in Label4
  // beforehand, the total stays 35 and FillBox gives this section 35 - 35 = 0.
  if (!Attempt(set.variant, [&] { (section.*plan.grade)(); })) section.Abandon();

  FillBox(set.variant, run.state.boxes, plan.box);
  run.view.ShowState(run.state);
}

void GradeSections(const ExamSet& set, Run& run) {
  const SectionPlan plans[] = {
      {GradingSection::kBasic, set.variant.first_section_status, 1, 40, &Section::GradeBasicTasks, kBasicBox},
      {GradingSection::kCalculation, "2번 문제를 처리중입니다", 4, 40, &Section::GradeCalculationTasks,
       kCalculationBox},
      {GradingSection::kOther, "3번 문제를 처리중입니다", 5, 20, &Section::GradeOtherTasks, kOtherBox},
  };
  for (const SectionPlan& plan : plans) GradeSection(set, run, plan);

  if (set.variant.shows_completion_status) {
    run.view.SetStatusText("채점이 완료되었습니다");
    run.view.ProcessEvents();
  }
  run.ShowPassFailPicture(LeadingNumber(run.state.boxes.Label4()) >= kPassMark ? "합격" : "불합격");
  run.view.SetStatusText("채점 완료 후 마무리 작업 처리중입니다");
  run.view.SetStatusVisible(false);
}

}  // namespace

void GradeExamSet(const ExamSet& set, Run& run) {
  run.view.SetStatusText("엑셀 프로그램을 로딩하고 있습니다....");
  const AssociationTest test = set.variant.association_test;
  // This returns before the hourglass is set or a workbook is opened, so there is nothing to undo.
  if (test != AssociationTest::kNone && !IsWorkbookFile(run.answer_file)) {
    return run.view.ShowMessage(
        "엑셀파일이 존재하지 않거나 기타 이유로 실행이 불가능합니다",
        test == AssociationTest::kCriticalMessage ? MessageIcon::kCritical : MessageIcon::kNone);
  }

  run.view.SetHourglass(true);
  run.state.books.KeyApp = OpenInstance(run, run.key_file, "정답 파일");
  run.state.books.UserApp = OpenInstance(run, run.answer_file, "답안 파일");
  GradeOpenWorkbooks(set, run);
}

void GradeOpenWorkbooks(const ExamSet& set, Run& run) {
  if (SheetSetDiffers(run.state.books, set.variant.sheet_count, "")) {
    Disqualify(set.variant, run);
  } else {
    GradeSections(set, run);
  }
  run.state.books.Close();
  run.view.SetHourglass(false);
}

}  // namespace problem_sets
