#pragma once

#include "grading/run.h"
#include "problem_sets/exam_set.h"

namespace problem_sets {

// One whole run: opens both workbooks, grades them and closes them. A workbook that cannot be opened throws, and so
// does any later failure unless the set skips its failures.
void GradeExamSet(const ExamSet& set, grading::Run& run);

// The run from the sheet test on, with both workbooks open in the run's state.
void GradeOpenWorkbooks(const ExamSet& set, grading::Run& run);

}  // namespace problem_sets
