/*
 * Grades real .xls files in a temporary folder through Dispatch, and runs the command-line probe
 * on the same folder. The fixture's constructor saves a protected key for each exam set, the
 * settings with the passwords, and one answer. A test then spoils, removes or renames one of these
 * and checks what a recording view was shown. Many tests repeat the run for each row of SetRows,
 * because the sets differ in how they refuse a file.
 */
#include <sys/wait.h>

#include <cstdlib>

#include "excel/xls/writer.h"
#include "grading/dispatch.h"
#include "problem_sets/list.h"
#include "tests/problem_sets/exam.h"
#include "tests/support/files.h"

namespace problem_sets {
namespace {

namespace fs = std::filesystem;
using excel::xls::WriteWorkbook;
using namespace testing;

// 합격다지기 5회, which types into both workbooks.
constexpr int kRow = 18;
constexpr char kPassword[] = "pw1234";

// A program folder with a protected key for each set, and an answer with one wrong entry of four.
class GradingFiles : public Test {
 protected:
  GradingFiles() {
    const Edit entries = Put("B3:B6", 1);
    fs::create_directories(program_ / "정답");
    WriteWorkbook(ExamBook({entries}), Key(kRow), kPassword);
    std::string settings = "[Password]\n";
    for (const int row : SetRows()) {
      // copy_file throws if its target exists, so the row whose key was just written is skipped,
      // and no two sets may share a key's file name.
      if (row != kRow) fs::copy_file(Key(kRow), Key(row));
      settings += Key(row).stem().string() + "=" + kPassword + "\n";
    }
    WriteFile(program_ / "Update.ini", settings);
    // The later edit wins: B4 becomes 2 where the key has 1. Four key entries share 20 points, so
    // this one costs the 5.00 in the first row of a run.
    WriteWorkbook(ExamBook({entries, Put("B4", 2)}), answer_);
  }

  static std::vector<int> SetRows() {
    std::vector<int> rows;
    for (int row = 0; row < std::ssize(ListRows()); ++row) {
      if (ListRows()[row].exam_set) rows.push_back(row);
    }
    return rows;
  }

  fs::path Key(int row) const { return GetAnswerKeyPath(program_, ListRows()[row].text); }

  // The view is new for each run and holds only that run's messages, while state_ carries over
  // from run to run within a test.
  RecordingView Grade(int row, const fs::path& file) {
    RecordingView view;
    Dispatch(state_, view, ProblemSets(), program_).StartGrading(file, row);
    return view;
  }

  // The role is what the message must say right after the general error line. A failed run shows
  // one critical message, no result and a total of 0, and it must not reveal the key's password.
  void ExpectEverySetFails(const std::string& role) {
    for (const int row : SetRows()) {
      const RecordingView view = Grade(row, answer_);
      const auto text = AllOf(StartsWith(kError + "\n\n" + role), Not(HasSubstr(kPassword)));
      EXPECT_THAT(view.messages, ElementsAre(Pair(text, MessageIcon::kCritical))) << row;
      EXPECT_THAT(view.results, IsEmpty());
      EXPECT_EQ(view.boxes, (Texts{"", "", "", "", "0"}));
    }
  }

  // program_ and answer_ are built from this folder's path, so it has to be declared before them.
  TemporaryFolder folder_;
  const fs::path program_ = folder_ / "Sollimark";
  const fs::path answer_ = folder_ / "답안.XLS";
  GradingState state_;
};

TEST_F(GradingFiles, ARunGradesBothFilesAndChangesNeither) {
  const std::string key_bytes = ReadFile(Key(kRow));
  const std::string answer_bytes = ReadFile(answer_);
  const RecordingView view = Grade(kRow, answer_);
  EXPECT_THAT(view.messages, IsEmpty());
  EXPECT_THAT(view.results, ElementsAre(Pair(HasSubstr("[ 합격다지기 5회 채점결과 ]"), Stamp::kFail)));
  EXPECT_EQ(view.statuses.at(0), "엑셀 프로그램을 로딩하고 있습니다....");
  EXPECT_EQ(view.rows.at(0), (DeductionRow{"기본작업", "①입력작업", "-5.00", "[입력] B4 셀의 값이 틀립니다"}));
  EXPECT_EQ(ReadFile(Key(kRow)), key_bytes);
  EXPECT_EQ(ReadFile(answer_), answer_bytes);
  // SheetCount throws once no workbook is open, so the run has closed both.
  EXPECT_THROW(state_.books.KeyApp.SheetCount(), excel::Error);
  EXPECT_THROW(state_.books.UserApp.SheetCount(), excel::Error);
}

// The protected key itself serves as the answer, so the password from the settings has to open
// both.
TEST_F(GradingFiles, TheAnswerMayHaveTheSetsPassword) { EXPECT_THAT(Grade(kRow, Key(kRow)).messages, IsEmpty()); }

TEST_F(GradingFiles, AnAnswerThatCannotBeOpenedIsAFailureInEverySet) {
  WriteWorkbook(ExamBook(), answer_, "other");
  ExpectEverySetFails("답안 파일: ");
  WriteFile(answer_, "no workbook");
  ExpectEverySetFails("답안 파일: ");
}

TEST_F(GradingFiles, AKeyThatCannotBeOpenedIsAFailureInEverySet) {
  // Without settings there is no password for the protected key. The missing file is not itself
  // named as the failure, unlike the unreadable one in the next test.
  fs::remove(program_ / "Update.ini");
  ExpectEverySetFails("정답 파일: ");
  fs::remove_all(program_ / "정답");
  ExpectEverySetFails("정답 파일: ");
}

// The password is right, but cannot be read: a run must not blame the key.
TEST_F(GradingFiles, SettingsThatCannotBeReadAreNamedAsTheFailure) {
  const fs::path settings = program_ / "Update.ini";
  fs::remove(settings);
  fs::create_directory(settings);
  ExpectEverySetFails("파일을 읽을 수 없습니다: " + settings.string() + " (파일이 아니라 폴더입니다)");
  // A key without a password needs no settings.
  WriteWorkbook(ExamBook({Put("B3:B6", 1)}), Key(kRow));
  EXPECT_THAT(Grade(kRow, answer_).results, ElementsAre(Pair(HasSubstr("합격다지기 5회"), Stamp::kFail)));
}

TEST_F(GradingFiles, SomeSetsRefuseAFileThatIsNotNamedXls) {
  const fs::path renamed = folder_ / "답안.bak";
  fs::rename(answer_, renamed);
  std::map<MessageIcon, std::vector<int>> refusing;
  for (const int row : SetRows()) {
    const RecordingView view = Grade(row, renamed);
    // A set that refuses the name still shows one result, with empty boxes and a total of 0.
    EXPECT_THAT(view.results, SizeIs(1)) << row;
    for (const auto& [text, icon] : view.messages) {
      EXPECT_EQ(text, "엑셀파일이 존재하지 않거나 기타 이유로 실행이 불가능합니다");
      EXPECT_EQ(view.boxes, (Texts{"", "", "", "", "0"}));
      refusing[icon].push_back(row);
    }
  }
  // The map sorts by icon and SetRows ascends, so the order of both lists is fixed.
  EXPECT_THAT(refusing, ElementsAre(Pair(MessageIcon::kNone, ElementsAre(2, 3, 4, 5, 9, 14, 15, 16)),
                                    Pair(MessageIcon::kCritical, ElementsAre(6, 8, 10, 11, 12))));
}

// Runs a copy of the tool, which has to find the program folder beside its own.
class GradeProbe : public GradingFiles {
 protected:
  GradeProbe() {
    fs::create_directory(tool_.parent_path());
    fs::copy_file(GRADE_PROBE, tool_);
  }

  // The exit status, the standard output and the standard error.
  std::tuple<int, std::string, std::string> Probe(const std::string& arguments) {
    const std::string command =
        "cd '" + folder_.path().string() + "' && tools/grade_probe " + arguments + " >out 2>err";
    // system returns a wait status and not the exit code: on Linux an exit code of 2 arrives as
    // 512.
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), ReadFile(folder_ / "out"), ReadFile(folder_ / "err")};
  }

  const fs::path tool_ = folder_ / "tools/grade_probe";
};

TEST_F(GradeProbe, PrintsTheRowsAndTheBoxesOrTheMedianTime) {
  // A disqualified answer is still a successful run, hence status 0. The row's empty item leaves
  // two tabs in succession.
  EXPECT_THAT(Probe("8 답안.XLS"),
              FieldsAre(0, "실격\t\t-100.00\t[실격] 시트의 이름, 개수, 순서가 틀림\n0.00\t0.00\t0.00\t실격\n", ""));
  EXPECT_THAT(Probe("18 답안.XLS --repeat 2"), FieldsAre(0, MatchesRegex("[0-9]+\\.[0-9]+\n"), ""));
}

// Standard output has to stay empty, so that a failure cannot be taken for a grade or a time.
TEST_F(GradeProbe, FailsWithAReasonAndStatus2) {
  for (const std::string arguments : {"18 none.xls", "18 none.xls --repeat 2", "2 Sollimark/Update.ini", "1 답안.XLS",
                                      "25 답안.XLS", "x 답안.XLS", "18 답안.XLS --repeat 0", "18"}) {
    EXPECT_THAT(Probe(arguments), FieldsAre(2, "", Not(IsEmpty()))) << arguments;
  }
}

}  // namespace
}  // namespace problem_sets
