#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pieces of which the tasks' Korean sentences are made.
namespace practice {

// The parts between the separators, trimmed; empty ones too.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator = ", ");

std::string Quoted(std::string_view text);
std::string Number(double number);
// "[A3:H3], [A4:C11] 영역" for "A3:H3, A4:C11", and "[B2] 셀" for "B2".
std::string Place(std::string_view ranges);

// The word with the form of the particle that its last sound takes.
std::string AsTopic(const std::string& word);
std::string AsObject(const std::string& word);
std::string AsMeans(const std::string& word);

// "…은 …, …(으)로 지정하시오."
std::string SetSentence(const std::string& subject, const std::vector<std::string>& settings);

}  // namespace practice
