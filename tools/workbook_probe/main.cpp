// workbook_probe FILE [PASSWORD] answers questions about a workbook through the object model that the checks use.
// Each line of the standard input holds a sheet's position, a target and a member, with tabs between them.

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/memory.h"
#include "tools/workbook_probe/members.h"

namespace {

constexpr int kCannotOpen = 2;

std::string_view TakeField(std::string_view& line) {
  const std::string_view field = line.substr(0, line.find('\t'));
  line.remove_prefix(std::min(line.size(), field.size() + 1));
  return field;
}

std::string Escaped(std::string_view text) {
  constexpr std::string_view kSpecial = "\\\t\n\r";
  constexpr std::string_view kLetters = "\\tnr";
  std::string escaped;
  for (const char character : text) {
    const size_t special = kSpecial.find(character);
    if (special != kSpecial.npos) escaped += '\\';
    escaped += special == kSpecial.npos ? character : kLetters[special];
  }
  return escaped;
}

std::string AnswerLine(const excel::Application& application, std::string_view line) {
  try {
    return Escaped(
        tools::Answer(application, {std::stoi(std::string(TakeField(line))), TakeField(line), TakeField(line)}));
  } catch (const std::exception&) {
    return "!error";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: workbook_probe FILE [PASSWORD] < QUESTIONS\n";
    return kCannotOpen;
  }
  platform::PreferHugePages();
  excel::Application application;
  try {
    application.Open(argv[1], argc > 2 ? argv[2] : "");
  } catch (const excel::Error& error) {
    std::cerr << error.what() << '\n';
    return kCannotOpen;
  }
  for (std::string line; std::getline(std::cin, line);) std::cout << AnswerLine(application, line) << '\n';
}
