#include "controls/ole_color.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace controls {
namespace {

constexpr uint32_t kSystemColorFlag = 0x80000000;

// The nearest role of the palette, by the number of the desktop's colour.
constexpr std::array kSystemColors = {
    QPalette::Button,           // scroll bar
    QPalette::Dark,             // desktop
    QPalette::Highlight,        // active title bar
    QPalette::Mid,              // inactive title bar
    QPalette::Window,           // menu
    QPalette::Base,             // window
    QPalette::Shadow,           // window frame
    QPalette::WindowText,       // menu text
    QPalette::Text,             // window text
    QPalette::HighlightedText,  // active title text
    QPalette::Window,           // active border
    QPalette::Window,           // inactive border
    QPalette::Dark,             // workspace
    QPalette::Highlight,        // selection
    QPalette::HighlightedText,  // selected text
    QPalette::Button,           // button face
    QPalette::Dark,             // button shadow
    QPalette::Mid,              // grey text
    QPalette::ButtonText,       // button text
    QPalette::WindowText,       // inactive title text
    QPalette::Light,            // button highlight
    QPalette::Shadow,           // darkest shadow
    QPalette::Midlight,         // light edge
    QPalette::ToolTipText,      // tip text
    QPalette::ToolTipBase,      // tip
};

}  // namespace

QColor ToColor(OleColor color) {
  const auto bits = static_cast<uint32_t>(color);
  if (!(bits & kSystemColorFlag)) return QColor(bits & 0xFF, bits >> 8 & 0xFF, bits >> 16 & 0xFF);
  const uint32_t number = bits & ~kSystemColorFlag;
  return number < kSystemColors.size() ? QGuiApplication::palette().color(kSystemColors[number]) : QColor(Qt::black);
}

}  // namespace controls
