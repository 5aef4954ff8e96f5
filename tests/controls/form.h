#pragma once

#include <gmock/gmock.h>

#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/hosting/control_host.h"
#include "tests/support/environment.h"
#include "tests/support/files.h"

namespace test {

inline constexpr char kLibrary[] = PROGRAM_FOLDER "/Lumivane.ocx";
inline constexpr char kButton[] = "Prj_Lumivane.xpcmdbutton";
inline constexpr char kMulti[] = "Prj_Lumivane.MultiTransparent";

// The colour of the form, behind its controls.
inline constexpr QRgb kBackdrop = qRgb(200, 120, 200);

// A shown window on a screen in memory, with the library registered in a registry of its own. Input takes the way
// that real input takes, through the window; positions are those of the control last placed.
class Form : public testing::Test {
 protected:
  explicit Form(const std::string& density = "1");
  ~Form() override;

  // Loads and shows a control, and logs its events from then on.
  platform::HostedControl& Place(const char* class_name, const control_interface::PropertyBag& stored,
                                 const QString& name = "Control1", QWidget* container = nullptr);

  void MoveTo(QPoint position);
  void Press(Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
  void Release(Qt::MouseButton button = Qt::LeftButton);
  void ClickAt(QPoint position);
  void DoubleClick();

  // The events since the last call, such as "MouseDown(1,0,5,7)".
  std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }

  // What the window shows in the place of the control.
  QImage Look();

  ScopedVariable screen_{"QT_QPA_PLATFORM", "offscreen"};
  ScopedVariable density_;
  int argument_count_ = 1;
  char program_[5] = "test";
  char* arguments_[2] = {program_};
  QApplication application_{argument_count_, arguments_};
  TemporaryFolder folder_;
  platform::ControlHost host_{folder_ / "classes.ini"};
  std::vector<std::string> events_;
  QWidget window_;
  platform::HostedControl* control_ = nullptr;
  QPoint pointer_;
};

// The smallest rectangle around the pixels that satisfy `wanted`.
QRect Bounds(const QImage& image, const std::function<bool(QRgb)>& wanted);
QRect Bounds(const QImage& image, QRgb color);

QImage Filled(QSize size, QRgb color);

// A font that is drawn in its exact colour, without soft edges.
QFont CrispFont();

std::vector<std::string> Keys(const control_interface::PropertyBag& bag);

}  // namespace test
