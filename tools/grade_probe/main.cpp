// Grades a workbook as the program does, without a window: grade_probe ROW FILE [--repeat N]

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "grading/dispatch.h"
#include "platform/desktop.h"
#include "platform/memory.h"
#include "problem_sets/list.h"

namespace {

// Also the status for wrong arguments, because the parsing throws and main catches everything in
// one place.
constexpr int kFailureStatus = 2;
constexpr char kUsage[] = "usage: grade_probe ROW FILE [--repeat N]";

struct Request {
  int row = 0;
  std::filesystem::path file;
  // 0 for one run whose deductions are printed.
  int repeat = 0;
};

// Takes the text only as a whole: "12x" fails because the parse ends before the x, "" and numbers
// too large for int fail with an error code, and "-1" fails on the minimum.
int ParseNumber(std::string_view text, int minimum) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end() || number < minimum) throw std::invalid_argument(kUsage);
  return number;
}

Request ParseRequest(const std::vector<std::string_view>& arguments) {
  const bool repeats = arguments.size() == 4 && arguments[2] == "--repeat";
  if (arguments.size() != 2 && !repeats) throw std::invalid_argument(kUsage);
  // "--repeat 0" is refused by the minimum of 1, which leaves 0 free to mean a single printed run
  // and gives the median at least one time to work on.
  return {ParseNumber(arguments[0], 0), arguments[1], repeats ? ParseNumber(arguments[3], 1) : 0};
}

// The build puts the folder of the tools beside that of the program.
std::filesystem::path ProgramFolder() { return platform::ProgramPath().parent_path().parent_path() / "Sollimark"; }

// Takes the place of the window. The dispatch reports through the two Show methods while
// StartGrading runs, and Grade then turns what they stored into a returned state or an exception.
class Probe : public grading::GradingView {
 public:
  // Throws what the program would show in a message box.
  const grading::GradingState& Grade(const Request& request) {
    // The same probe grades many times under --repeat, so the mark of the run before has to go
    // first.
    graded_ = false;
    dispatch_.StartGrading(request.file, request.row);
    if (!message_.empty()) throw std::runtime_error(message_);
    // Neither a message nor a result came, which is how a row that holds no problem set shows
    // itself.
    if (!graded_) throw std::runtime_error("row " + std::to_string(request.row) + " is a separator");
    return state_;
  }

 private:
  void ShowMessage(std::string_view text, grading::MessageIcon /*icon*/) override { message_ = text; }
  void ShowResult(std::string_view /*text*/, grading::Stamp /*stamp*/) override { graded_ = true; }

  grading::GradingState state_;
  // Built after state_, which it is given, but before message_ and graded_. The constructor of
  // Dispatch must therefore not call back into the view.
  grading::Dispatch dispatch_{state_, *this, problem_sets::ProblemSets(), ProgramFolder()};
  std::string message_;
  bool graded_ = false;
};

// Prints one line of tab-separated fields for each deduction, then a last line with the box
// labels. The loop over the boxes relies on their constants being consecutive.
void PrintOutcome(const grading::GradingState& state) {
  for (const grading::DeductionRow& row : state.rows) {
    std::cout << row.section << '\t' << row.item << '\t' << row.points << '\t' << row.reason << '\n';
  }
  for (int box = grading::kBasicBox; box <= grading::kOtherBox; ++box) std::cout << state.boxes.Label1(box) << '\t';
  std::cout << state.boxes.Label4() << '\n';
}

double MedianMilliseconds(Probe& probe, const Request& request) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> times;
  for (int run = 0; run < request.repeat; ++run) {
    const Clock::time_point start = Clock::now();
    probe.Grade(request);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::ranges::sort(times);
  // Averages the two middle times, which are one and the same for an odd count: 4 runs use indexes
  // 1 and 2, 5 runs use index 2 twice.
  return (times[(times.size() - 1) / 2] + times[times.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  platform::PreferHugePages();
  try {
    const Request request = ParseRequest({argv + 1, argv + argc});
    Probe probe;
    if (request.repeat == 0) {
      PrintOutcome(probe.Grade(request));
    } else {
      std::cout << std::fixed << std::setprecision(3) << MedianMilliseconds(probe, request) << '\n';
    }
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return kFailureStatus;
  }
}
