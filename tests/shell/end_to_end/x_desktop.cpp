/*
 * Runs a virtual X server, a window manager and the tested program as child processes, and plays
 * the user through xdotool. The constructor has to keep its order: the server tells its display
 * number, the number enters the environment, and clients can start after that. What the program
 * does is learnt from outside, from xdotool's answers and the server's screen file.
 */
#include "tests/shell/end_to_end/x_desktop.h"

#include <QDeadlineTimer>
#include <QThread>
#include <functional>
#include <stdexcept>

#include "tests/support/environment.h"
#include "tests/support/files.h"

namespace test {
namespace {

constexpr int kPatienceMs = 90'000;
constexpr QSize kScreenSize(1024, 768);

// Tries the condition before it looks at the deadline, so what holds already returns without a
// pause, and what comes true in the last pause still counts. No event loop runs meanwhile: a
// condition on a QProcess must call one of its waitFor functions to learn anything new.
void Await(const QString& what, const std::function<bool()>& condition) {
  constexpr int kPauseMs = 20;
  for (const QDeadlineTimer deadline(kPatienceMs); !condition(); QThread::msleep(kPauseMs)) {
    if (deadline.hasExpired()) throw std::runtime_error("waited in vain for " + what.toStdString());
  }
}

bool HasColor(const QImage& image, const QColor& color) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (QColor(image.pixel(x, y)) == color) return true;
    }
  }
  return false;
}

}  // namespace

// Without this, QProcess would kill a running process outright. The members end in reverse order,
// so the program goes first and the server last, and no client loses its display.
XDesktop::Process::~Process() {
  terminate();
  waitForFinished();
}

XDesktop::XDesktop(const std::filesystem::path& home) : home_(home) {
  environment_.insert("HOME", home.c_str());
  environment_.insert("XDG_RUNTIME_DIR", home.c_str());
  environment_.insert("PATH", qEnvironmentVariable("PATH"));
  environment_.insert("LANG", "C");
  // Otherwise Qt has a session bus started for the display.
  environment_.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");

  // The server takes a free display and tells its number once it is ready.
  const QString screen = QString("%1x%2x24").arg(kScreenSize.width()).arg(kScreenSize.height());
  // Each xdotool call is a client that comes and goes; -noreset keeps the server from resetting
  // when the last one leaves.
  Start(server_, "Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", screen, "-fbdir", home.c_str()});
  Await("the X server", [this] { return server_.waitForReadyRead(0) && server_.canReadLine(); });
  environment_.insert("DISPLAY", ":" + server_.readLine().trimmed());

  window_manager_.setWorkingDirectory(home.c_str());
  Start(window_manager_, "openbox", {"--sm-disable", "--startup", "touch managed"});
  AwaitFile(home / "managed");
}

void XDesktop::Start(QProcess& process, const QString& program, const QStringList& arguments) const {
  process.setProcessEnvironment(environment_);
  process.start(program, arguments);
  if (!process.waitForStarted(kPatienceMs)) throw std::runtime_error("cannot start " + program.toStdString());
}

void XDesktop::StartProgram(const std::filesystem::path& program) {
  program_.setProcessChannelMode(QProcess::ForwardedChannels);
  Start(program_, program.c_str(), {});
}

int XDesktop::AwaitExitCode() {
  // waitForFinished is false for a process already known to have ended, hence the look at the
  // state first. A program that was never started counts as ended too, with code 0.
  Await("the program's end",
        [this] { return program_.state() == QProcess::NotRunning || program_.waitForFinished(0); });
  return program_.exitStatus() == QProcess::NormalExit ? program_.exitCode() : -1;
}

QString XDesktop::Xdotool(const QStringList& arguments, int* exit_code) const {
  QProcess xdotool;
  Start(xdotool, "xdotool", arguments);
  if (!xdotool.waitForFinished(kPatienceMs) || xdotool.exitStatus() != QProcess::NormalExit) {
    throw std::runtime_error("xdotool did not finish: " + arguments.join(' ').toStdString());
  }
  if (exit_code) *exit_code = xdotool.exitCode();
  return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

XDesktop::Window XDesktop::AwaitWindow(const QString& title) const {
  QString id;
  Await("the window " + title, [&] {
    id = Xdotool({"getactivewindow"});
    return !id.isEmpty() && Xdotool({"getwindowname", id}) == title;
  });
  return {id};
}

void XDesktop::AwaitGone(const Window& window) const {
  Await("the end of the window " + window.id, [&] {
    // Fails only for a window that does not exist; a window without a name has an empty one.
    int exit_code = 0;
    Xdotool({"getwindowname", window.id}, &exit_code);
    return exit_code != 0;
  });
}

// The server keeps its screen in a file: a header of varying length, then four bytes a pixel.
QImage XDesktop::Screen() const {
  const std::string file = ReadFile(home_ / "Xvfb_screen0");
  const size_t pixel_bytes = sizeof(QRgb) * kScreenSize.width() * kScreenSize.height();
  QImage screen(kScreenSize, QImage::Format_RGB32);
  // Counting 1024 * 768 * 4 = 3145728 bytes back from the end skips the header whatever its
  // length. With a shorter file the offset wraps round, and copy throws std::out_of_range.
  file.copy(reinterpret_cast<char*>(screen.bits()), pixel_bytes, file.size() - pixel_bytes);
  return screen;
}

void XDesktop::AwaitColor(const Window& window, const QRect& area, const QColor& color) const {
  // The window's place is looked up at each try, so a window that still moves is followed: (12,
  // 216) in a window at (300, 200) is read at (312, 416). This leaves the pointer on the window's
  // corner.
  Await("the colour " + color.name(), [&] { return HasColor(Screen().copy(area.translated(Origin(window))), color); });
}

// xdotool misplaces a window that has a frame, but it does not misplace the pointer.
QPoint XDesktop::Origin(const Window& window) const {
  const QStringList fields = Xdotool({"mousemove", "--window", window.id, "0", "0", "getmouselocation"}).split(' ');
  return {fields.value(0).section(':', 1).toInt(), fields.value(1).section(':', 1).toInt()};
}

void XDesktop::Click(const Window& window, QPoint point) const {
  Xdotool({"mousemove", "--window", window.id, QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

// The keys go, in the order given, to whatever has the focus, so await the window first.
void XDesktop::Press(const QStringList& keys) const { Xdotool(QStringList("key") + keys); }

void XDesktop::Type(const QString& text) const { Xdotool({"type", text}); }

}  // namespace test
