/*
 * Builds the window in which controls are tested, sends input to it and reads back its pixels.
 * Place loads a control and records its events as text; MoveTo fixes the pointer position that
 * later presses and releases use; Look returns what the screen holds. Queued work is let through
 * after moves and before looking, so a test sees a settled state.
 */
#include "tests/controls/form.h"

#include <QScreen>
#include <QTest>

namespace test {
namespace {

// Relative to the container. Controls placed in the same container cover one another, and the last
// one gets the mouse.
constexpr QRect kControlPlace(40, 30, 120, 40);

// Turns an event into text: MouseDown with 1, 0, 5.0 and 6.0 becomes "MouseDown(1,0,5,6)", and an
// event without arguments is its bare name. An argument other than float or int16_t makes std::get
// throw.
std::string Describe(const QString& event, std::span<control_interface::PropertyValue> arguments) {
  QStringList numbers;
  for (const auto& argument : arguments) {
    const auto* real = std::get_if<float>(&argument);
    numbers << QString::number(real ? *real : std::get<int16_t>(argument));
  }
  return (numbers.isEmpty() ? event : event + '(' + numbers.join(',') + ')').toStdString();
}

// Lets queued input and painting through. Timers tick only where a test waits for them.
void Settle() { QApplication::processEvents(QEventLoop::X11ExcludeTimers); }

}  // namespace

// Input left in the queue would reach the next test's application.
Form::~Form() { Settle(); }

// The density must be in the environment before the application is built, so density_ and screen_
// have to stay declared ahead of application_.
Form::Form(const std::string& density) : density_("QT_SCALE_FACTOR", density) {
  host_.Register(kLibrary);
  window_.setPalette(QPalette(Qt::gray, QColor(kBackdrop)));
  window_.setGeometry(20, 20, 340, 160);
  window_.show();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
  // Parks the pointer outside the place of the controls, so that a new control starts without the
  // mouse over it.
  QCursor::setPos(window_.mapToGlobal(QPoint(1, 1)));
  Settle();
}

platform::HostedControl& Form::Place(const char* class_name, const control_interface::PropertyBag& stored,
                                     const QString& name, QWidget* container) {
  control_ = host_.Load(class_name, name, container ? *container : window_, stored);
  control_->setGeometry(kControlPlace);
  control_->show();
  for (const control_interface::EventInfo& event : control_->Class().events) {
    // Attached after loading and showing, so events from those steps are not logged. The handler
    // keeps a reference to the event's description, which has to outlive it.
    control_->On(event.name, [this, &event](std::span<control_interface::PropertyValue> arguments) {
      events_.push_back(Describe(event.name, arguments));
    });
  }
  return *control_;
}

void Form::MoveTo(QPoint position) {
  // Kept in window coordinates: a press goes to this spot even if the control has since moved or
  // been destroyed.
  pointer_ = control_->mapTo(&window_, position);
  QCursor::setPos(window_.mapToGlobal(pointer_));
  Settle();
}

void Form::Press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  QTest::mousePress(window_.windowHandle(), button, modifiers, pointer_);
}

void Form::Release(Qt::MouseButton button) { QTest::mouseRelease(window_.windowHandle(), button, {}, pointer_); }

void Form::ClickAt(QPoint position) {
  MoveTo(position);
  // Drops the MouseMove and whatever was logged before, leaving just the events of the click.
  TakeEvents();
  Press();
  Release();
}

void Form::DoubleClick() { QTest::mouseDClick(window_.windowHandle(), Qt::LeftButton, {}, pointer_); }

QImage Form::Look() {
  Settle();
  // Taken from the screen: QWidget::grab paints afresh, and would hide a forgotten redraw.
  const QRect place(control_->mapTo(&window_, QPoint()), control_->size());
  return window_.screen()->grabWindow(window_.winId(), place.x(), place.y(), place.width(), place.height()).toImage();
}

QRect Bounds(const QImage& image, const std::function<bool(QRgb)>& wanted) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (wanted(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    }
  }
  // Stays a null rectangle when no pixel matches, which tests check with isEmpty.
  return bounds;
}

QRect Bounds(const QImage& image, QRgb color) {
  return Bounds(image, [color](QRgb pixel) { return pixel == color; });
}

QImage Filled(QSize size, QRgb color) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

QFont CrispFont() {
  QFont font("NanumGothic", 12, QFont::Bold);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

std::vector<std::string> Keys(const control_interface::PropertyBag& bag) {
  std::vector<std::string> keys;
  for (const auto& entry : bag.entries()) keys.push_back(entry.key.toStdString());
  return keys;
}

}  // namespace test
