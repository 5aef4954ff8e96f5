/*
 * Derives an answer key's file name from the list text, cut at the first "("; a text without one
 * is taken whole.
 */
#include "grading/problem_set.h"

#include "excel/model/text.h"

namespace grading {

std::string AnswerKeyName(std::string_view set_text) {
  return "3급" + excel::ReplaceAll(set_text.substr(0, set_text.find('(')), " ", "");
}

std::filesystem::path GetAnswerKeyPath(const std::filesystem::path& program_folder, std::string_view set_text) {
  return program_folder / "정답" / (AnswerKeyName(set_text) + ".xls");
}

}  // namespace grading
