#include "controls/toolbox_pictures.h"

#include <array>
#include <string_view>

namespace controls {
namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 15;

// The sixteen colours, and the letter that stands for each in a drawing.
constexpr std::string_view kLetters = "#mgonpt.-RLYBFA ";
constexpr std::array<QRgb, 16> kColors = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

QImage FromDrawing(std::string_view drawing) {
  QImage picture(kWidth, kHeight, QImage::Format_Indexed8);
  picture.setColorTable({kColors.begin(), kColors.end()});
  for (int i = 0; i < kWidth * kHeight; ++i) picture.setPixel(i % kWidth, i / kWidth, kLetters.find(drawing.at(i)));
  return picture;
}

}  // namespace

QImage ButtonToolboxPicture() {
  return FromDrawing(
      "................"
      "................"
      ".nnnnnnnnnnnnnn."
      "n              n"
      "n              n"
      "n   ##   #  #  n"
      "n  #  #  # #   n"
      "n  #  #  ##    n"
      "n  #  #  # #   n"
      "n   ##   #  #  n"
      "n              n"
      "n--------------n"
      ".nnnnnnnnnnnnnn."
      "................"
      "................");
}

QImage MultiTransparentToolboxPicture() {
  return FromDrawing(
      "nnnnnnn........."
      "n    gn........."
      "n   ggn..######."
      "ng gg n........."
      "nggg  n..####..."
      "n g   n........."
      "nnnnnnn........."
      "................"
      "..nnn..........."
      ".n   n.........."
      "n ggg n..######."
      "n ggg n........."
      "n ggg n..####..."
      ".n   n.........."
      "..nnn...........");
}

}  // namespace controls
