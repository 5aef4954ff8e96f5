// Measures how long the open dialog keeps the window from answering while it lists a large folder, against a plain
// dialog of the toolkit on the same folder, which leaves out no names of a `.hidden`.
// usage: open_dialog_probe [FILES [HIDDEN [ROUNDS]]]; prints the medians and their ratio.

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QListView>
#include <QTimer>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shell/dialogs.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFailureStatus = 2;
constexpr char kUsage[] =
    "usage: open_dialog_probe [FILES [HIDDEN [ROUNDS]]], by default 20000 1000 5; HIDDEN names every second file from "
    "the first, so it is at most (FILES + 1) / 2, and ROUNDS is at least 1";

struct Request {
  int files = 20000;
  int hidden = 1000;
  int rounds = 5;
};

std::optional<int> ParseNumber(std::string_view text, int minimum) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.end() || number < minimum) return std::nullopt;
  return number;
}

// Empty for arguments that the measurement cannot use: a dialog that never lists the number of rows that it waits
// for would never close.
std::optional<Request> ParseRequest(const std::vector<std::string_view>& arguments) {
  Request request;
  int* const fields[] = {&request.files, &request.hidden, &request.rounds};
  const int minimums[] = {0, 0, 1};
  if (arguments.size() > std::size(fields)) return std::nullopt;
  for (size_t field = 0; field < arguments.size(); ++field) {
    const std::optional<int> number = ParseNumber(arguments[field], minimums[field]);
    if (!number) return std::nullopt;
    *fields[field] = *number;
  }
  if (request.hidden > request.files / 2 + request.files % 2) return std::nullopt;
  return request;
}

// A new folder of `files` workbooks with a `.hidden` that names `hidden` of them, gone with its content when the
// object goes, also when making it failed halfway.
class ListedFolder {
 public:
  ListedFolder(int files, int hidden) {
    std::string pattern = fs::temp_directory_path() / "open_dialog_probe-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
    try {
      Fill(files, hidden);
    } catch (...) {
      Remove();
      throw;
    }
  }
  ~ListedFolder() { Remove(); }
  ListedFolder(const ListedFolder&) = delete;
  ListedFolder& operator=(const ListedFolder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  void Fill(int files, int hidden) const {
    const auto name = [](int number) { return "답안 " + std::to_string(100000 + number) + ".xls"; };
    // A file that could not be made would keep the dialogs from ever listing the rows that they are waited for.
    const auto make = [](const fs::path& file) -> std::ofstream {
      std::ofstream stream(file);
      if (!stream) throw std::runtime_error("cannot make " + file.string());
      return stream;
    };
    for (int number = 0; number < files; ++number) make(path_ / name(number));
    std::ofstream list = make(path_ / ".hidden");
    // Every second file, so that the names searched for lie all over the list.
    for (int line = 0; line < hidden; ++line) list << name(2 * line) << '\n';
    if (!list.flush()) throw std::runtime_error("cannot write " + (path_ / ".hidden").string());
  }

  void Remove() const noexcept {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }

  fs::path path_;
};

struct Figures {
  double listed_ms = 0;   // from asking for the dialog until it lists every entry
  double longest_ms = 0;  // the longest time in which the window could not answer
};

// Opens a dialog through `open`, which returns once the dialog has closed, and closes it as soon as it lists `rows`.
Figures Measure(const std::function<void()>& open, int rows) {
  Figures figures;
  QElapsedTimer clock, since_tick;
  QTimer ticks;
  ticks.setInterval(0);
  ticks.callOnTimeout([&] {
    figures.longest_ms = std::max(figures.longest_ms, since_tick.nsecsElapsed() / 1e6);
    since_tick.restart();
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    const auto* view = dialog->findChild<QListView*>("listView");
    if (view->model()->rowCount(view->rootIndex()) != rows) return;
    figures.listed_ms = clock.nsecsElapsed() / 1e6;
    dialog->reject();
  });
  clock.start();
  since_tick.start();
  ticks.start();
  open();
  return figures;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::optional<Request> request = ParseRequest({argv + 1, argv + argc});
  if (!request) {
    std::fprintf(stderr, "%s\n", kUsage);
    return kFailureStatus;
  }
  const auto [files, hidden, rounds] = *request;
  QApplication application(argc, argv);
  try {
    const ListedFolder folder(files, hidden);
    QWidget owner;
    owner.resize(800, 604);
    owner.show();

    const auto ours = [&] { shell::ChooseWorkbook(owner, folder.path()); };
    const auto plain = [&] {
      QFileDialog dialog(&owner, "컴활 채점 대상 파일", folder.path().c_str());
      dialog.setOption(QFileDialog::DontUseNativeDialog);
      dialog.setFileMode(QFileDialog::AnyFile);
      dialog.setViewMode(QFileDialog::List);
      dialog.setNameFilter("Excel file (*.xls)");
      dialog.exec();
    };
    std::vector<double> our_listed, our_longest, plain_listed, plain_longest;
    for (int round = 0; round < rounds; ++round) {
      const Figures our = Measure(ours, files - hidden);
      const Figures other = Measure(plain, files);
      our_listed.push_back(our.listed_ms);
      our_longest.push_back(our.longest_ms);
      plain_listed.push_back(other.listed_ms);
      plain_longest.push_back(other.longest_ms);
    }

    std::printf("%d files, %d names in .hidden, median of %d rounds\n", files, hidden, rounds);
    std::printf("listed in:        ours %7.0f ms, plain %7.0f ms, ratio %.2f\n", Median(our_listed),
                Median(plain_listed), Median(our_listed) / Median(plain_listed));
    std::printf("longest freeze:   ours %7.0f ms, plain %7.0f ms, ratio %.2f\n", Median(our_longest),
                Median(plain_longest), Median(our_longest) / Median(plain_longest));
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return kFailureStatus;
  }
}
