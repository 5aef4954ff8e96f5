#pragma once

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <filesystem>

namespace test {

// An X server with a window manager, and a user at its mouse and keyboard. Every wait is for a condition, and throws
// std::runtime_error when that never comes true.
class XDesktop {
 public:
  struct Window {
    QString id;
  };

  // The folder is the home of everything that runs on the desktop, under the C locale.
  explicit XDesktop(const std::filesystem::path& home);

  void StartProgram(const std::filesystem::path& program);
  // Waits for the program's end; -1 for a crash.
  int AwaitExitCode();

  // Waits until the window of this title is the active one.
  Window AwaitWindow(const QString& title) const;
  // Waits until the program has destroyed the window. It does so only once it is done with the window: a dialog that
  // has gone from the screen may still be running, and hold the pointer and the keyboard in a popup of its own.
  void AwaitGone(const Window& window) const;
  // Waits until the colour shows in that area of the window.
  void AwaitColor(const Window& window, const QRect& area, const QColor& color) const;

  void Click(const Window& window, QPoint point) const;
  // Keys by their X names, such as "alt+f".
  void Press(const QStringList& keys) const;
  void Type(const QString& text) const;

 private:
  // A process that is asked to end when the object does.
  struct Process : QProcess {
    ~Process() override;
  };

  void Start(QProcess& process, const QString& program, const QStringList& arguments) const;
  // Its output, and its exit code where asked.
  QString Xdotool(const QStringList& arguments, int* exit_code = nullptr) const;
  QImage Screen() const;
  QPoint Origin(const Window& window) const;

  const std::filesystem::path home_;
  QProcessEnvironment environment_;
  Process server_;
  Process window_manager_;
  Process program_;
};

}  // namespace test
