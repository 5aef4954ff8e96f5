#include <QStyleFactory>
#include <QtMath>
#include <memory>

#include "tests/shell/window_fixture.h"

namespace shell {
namespace {

using test::WindowTest;

class ScaledWindowTest : public WindowTest, public testing::WithParamInterface<const char*> {
 protected:
  ScaledWindowTest() : WindowTest(GetParam()) {}
};

// The frames are grey, what they hold and the panels behind them are nearly white.
bool IsFrame(QRgb pixel) { return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 220; }

// The sides of the widget that its frame misses in the picture of its window, where a side counts when a line of
// frame runs its whole length within a dot of the widget's edge.
std::string MissingSides(const QImage& picture, const QWidget& widget) {
  const qreal density = picture.devicePixelRatio();
  const QRectF place(QPointF(widget.mapTo(widget.window(), QPoint())) * density, QSizeF(widget.size()) * density);
  const QRect dots(QPoint(qCeil(place.left()), qCeil(place.top())),
                   QPoint(qFloor(place.right()) - 1, qFloor(place.bottom()) - 1));
  // Rounded corners are left out.
  const int corner = qCeil(4 * density);
  const auto is_line = [&](QPoint from, QPoint along) {
    const int length = (along.x() ? dots.width() : dots.height()) - 2 * corner;
    for (int step = 0; step < length; ++step) {
      if (!IsFrame(picture.pixel(from + (corner + step) * along))) return false;
    }
    return true;
  };
  const auto has_line = [&](QPoint edge, QPoint inward, QPoint along) {
    for (const int depth : {-1, 0, 1}) {
      if (is_line(edge + depth * inward, along)) return true;
    }
    return false;
  };
  std::string missing;
  if (!has_line(dots.topLeft(), {1, 0}, {0, 1})) missing += " left";
  if (!has_line(dots.topLeft(), {0, 1}, {1, 0})) missing += " top";
  if (!has_line(dots.topRight(), {-1, 0}, {0, 1})) missing += " right";
  if (!has_line(dots.bottomLeft(), {0, -1}, {1, 0})) missing += " bottom";
  return missing;
}

TEST_P(ScaledWindowTest, NoFrameLosesASide) {
  Start();
  const QImage picture = window_->grab().toImage();
  ASSERT_EQ(picture.devicePixelRatio(), QByteArray(GetParam()).toDouble());
  const QWidget* framed[] = {controls().Label1.at(4), controls().Label1.at(5), controls().Label1.at(6),
                             controls().ListView1,    controls().Txt_답안파일, controls().Cob_문제유형};
  for (const QWidget* widget : framed)
    EXPECT_EQ(MissingSides(picture, *widget), "") << widget->objectName().toStdString();
}

TEST_F(WindowTest, AtScaleOneTheFramesAreTheStylesOwn) {
  Start();
  const std::unique_ptr<QStyle> plain(QStyleFactory::create("Fusion"));
  for (QWidget* widget : std::initializer_list<QWidget*>{controls().Label1.at(4), controls().ListView1}) {
    const QImage ours = widget->grab().toImage();
    widget->setStyle(plain.get());
    EXPECT_EQ(widget->grab().toImage(), ours) << widget->objectName().toStdString();
    widget->setStyle(nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledWindowTest, testing::Values("1", "1.25", "1.5", "2"));

}  // namespace
}  // namespace shell
