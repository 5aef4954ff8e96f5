// The least that a Qt program does to show a window, for the benchmark to hold the program's start against.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  const QApplication application(argc, argv);
  QWidget window;
  window.resize(800, 604);
  window.show();
  return QApplication::exec();
}
