// Measures how long the open dialog keeps the window from answering while it lists a large folder, against a plain
// dialog of the toolkit on the same folder, which leaves out no names of a `.hidden`.
// usage: open_dialog_probe [files] [hidden names] [rounds]; prints the medians and their ratio.

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QListView>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "shell/dialogs.h"

namespace {

namespace fs = std::filesystem;

struct Figures {
  double listed_ms = 0;   // from asking for the dialog until it lists every entry
  double longest_ms = 0;  // the longest time in which the window could not answer
};

fs::path MakeFolder(int files, int hidden) {
  const fs::path folder = fs::temp_directory_path() / ("open_dialog_probe_" + std::to_string(getpid()));
  fs::create_directory(folder);
  const auto name = [](int number) { return "답안 " + std::to_string(100000 + number) + ".xls"; };
  for (int number = 0; number < files; ++number) std::ofstream(folder / name(number));
  std::ofstream list(folder / ".hidden");
  // Every second file, so that the names searched for lie all over the list.
  for (int line = 0; line < hidden; ++line) list << name(2 * line) << '\n';
  return folder;
}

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
  const int files = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int hidden = argc > 2 ? std::atoi(argv[2]) : 1000;
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
  QApplication application(argc, argv);
  const fs::path folder = MakeFolder(files, hidden);
  QWidget owner;
  owner.resize(800, 604);
  owner.show();

  const auto ours = [&] { shell::ChooseWorkbook(owner, folder); };
  const auto plain = [&] {
    QFileDialog dialog(&owner, "컴활 채점 대상 파일", folder.c_str());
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
  fs::remove_all(folder);

  std::printf("%d files, %d names in .hidden, median of %d rounds\n", files, hidden, rounds);
  std::printf("listed in:        ours %7.0f ms, plain %7.0f ms, ratio %.2f\n", Median(our_listed), Median(plain_listed),
              Median(our_listed) / Median(plain_listed));
  std::printf("longest freeze:   ours %7.0f ms, plain %7.0f ms, ratio %.2f\n", Median(our_longest),
              Median(plain_longest), Median(our_longest) / Median(plain_longest));
}
