// Makes the answer keys, their passwords and the sample folder in the program folder.
// usage: make_practice_files PROGRAM_FOLDER LEDGER

#include <iostream>
#include <random>

#include "excel/xls/writer.h"
#include "grading/problem_set.h"
#include "platform/settings.h"
#include "resources/practice/sets.h"
#include "resources/practice/task_page.h"
#include "resources/practice/workbooks.h"
#include "tools/make_practice_files/own_files.h"

namespace {

using std::filesystem::path;

constexpr char kSampleFolder[] = "[2007컴활3급실기예제&정답파일]";

std::string RandomPassword() {
  constexpr size_t kLength = 6;
  // Leaves out l, o, I, O, 0 and 1, which are easily mistaken for one another when a password is
  // read and typed.
  constexpr std::string_view kCharacters = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::random_device source;
  // Both bounds are inclusive, hence the size less one.
  std::uniform_int_distribution<size_t> any(0, kCharacters.size() - 1);
  std::string password;
  while (password.size() < kLength) password += kCharacters[any(source)];
  return password;
}

// Draws a password only when the settings hold none, so a key that is made anew keeps the password
// it had.
std::string PasswordOf(const std::string& key_name, platform::Settings& settings) {
  std::string password = settings.Read(grading::kPasswordSection, key_name);
  if (password.empty()) {
    password = RandomPassword();
    settings.Write(grading::kPasswordSection, key_name, password);
  }
  return password;
}

void MakeFiles(const practice::PracticeSet& set, platform::Settings& settings, OwnFiles& files) {
  using excel::xls::WriteWorkbook;
  // Taken once, so that the solved and the starting workbook of a set agree on the time.
  const excel::LocalTime now = excel::CurrentLocalTime();
  const excel::model::Book solved = SolvedWorkbook(set, now);
  const std::string name = grading::AnswerKeyName(set.title);
  const std::string workbook = name + ".xls";
  const path samples = kSampleFolder;

  // The empty folder gives a path relative to the program folder, which OwnFiles puts in front.
  // The password is fetched inside the callback, so a key that is kept as it is does not get one
  // drawn for it.
  files.Update(grading::GetAnswerKeyPath({}, set.title),
               [&](const path& file) { WriteWorkbook(solved, file, PasswordOf(name, settings)); });
  files.Update(samples / "정답" / workbook, [&](const path& file) { WriteWorkbook(solved, file); });
  files.Update(samples / "예제" / workbook, [&](const path& file) { WriteWorkbook(StartingWorkbook(set, now), file); });
  files.Update(samples / "문제" / (name + ".html"),
               [&](const path& file) { WriteText(file, TaskPage(set, workbook)); });
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: make_practice_files PROGRAM_FOLDER LEDGER\n";
    return 2;
  }
  const path program_folder = argv[1];
  platform::Settings settings(program_folder / platform::kSettingsFileName);
  OwnFiles files(program_folder, argv[2]);
  // Ends at the first set that fails. What was made before it stays recorded, because the ledger
  // is saved after each file.
  for (const practice::PracticeSet& set : practice::PracticeSets()) {
    try {
      MakeFiles(set, settings, files);
    } catch (const std::exception& failure) {
      std::cerr << set.title << ": " << failure.what() << '\n';
      return 1;
    }
  }
}
