/*
 * Words the calculation tasks and pairs each with the edits that solve it. Calculate puts the cell
 * format among the preparations and the formula among the changes, then builds the wording in
 * reading order: the sentence, the details, a note on the format, and the functions to use.
 */
#include "resources/practice/formula_tasks.h"

#include "excel/model/text.h"
#include "resources/practice/cell_tasks.h"
#include "resources/practice/data.h"
#include "resources/practice/wording.h"

namespace practice {

std::string UseAll(std::string_view functions) {
  std::vector<std::string> names;
  std::vector<std::string> operators;
  // A token of one byte counts as an operator, and any other as a function. "RANK;&" thus gives
  // "RANK 함수와 & 연산자 사용".
  for (const std::string& token : Split(functions, ';')) (token.size() == 1 ? operators : names).push_back(token);
  std::vector<std::string> kinds;
  if (!names.empty()) kinds.push_back(Join(names) + " 함수");
  if (!operators.empty()) kinds.push_back(Join(operators) + " 연산자");
  return Join(kinds, "와 ") + " 사용";
}

std::string UseOneOf(std::string_view functions) {
  return Join(Split(functions, ';')) + " 중 알맞은 함수를 선택하여 사용";
}

Task Calculate(const Calculation& calculation) {
  // Only text results are centred; others get just their number format.
  const CellLook look = {.center = calculation.number_format == kTextResult, .number = {calculation.number_format}};
  Task task = {.wording = {Place(calculation.range) + "에 " + std::string(calculation.wording)},
               .changes = {Fill(calculation.range, calculation.formula)},
               .preparations = {Given(Format(calculation.range, look))}};
  for (const std::string& detail : Split(calculation.details, '\n')) {
    // Skips the empty line that empty details or a final line break would leave.
    if (!detail.empty()) task.wording.push_back("▶ " + detail);
  }
  // How an example shows can come from the cell's format alone; whoever reformats the cell to match it loses the item.
  if (calculation.number_format != kTextResult && excel::Contains(calculation.details, "표시 예")) {
    task.wording.push_back("▶ 결과 셀에 지정되어 있는 표시 형식(" + Quoted(calculation.number_format) +
                           ")은 그대로 둠");
  }
  task.wording.push_back("▶ " + calculation.functions);
  return task;
}

}  // namespace practice
