#pragma once

#include <array>
#include <cstdint>
#include <string>

// The enumerations have the values that the file format gives them.
namespace excel::model {

// A colour is its place in the workbook's palette, 1 to 56, or automatic.
using ColorIndex = int;
inline constexpr ColorIndex kAutomaticColor = 0;

// Colours as 0xRRGGBB; the one with index 1 comes first.
using Palette = std::array<uint32_t, 56>;
inline constexpr Palette kDefaultPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

inline constexpr int kTwipsPerPoint = 20;

enum class Underline : uint8_t { kNone, kSingle, kDouble, kSingleAccounting = 0x21, kDoubleAccounting };

struct Font {
  std::string name = "돋움";
  double size = 11;
  bool bold = false;
  bool italic = false;
  Underline underline = Underline::kNone;
  ColorIndex color = kAutomaticColor;

  bool operator==(const Font&) const = default;
};

enum class HorizontalAlignment : uint8_t {
  kGeneral,
  kLeft,
  kCenter,
  kRight,
  kFill,
  kJustify,
  kCenterAcrossSelection,
  kDistributed
};
enum class VerticalAlignment : uint8_t { kTop, kCenter, kBottom, kJustify, kDistributed };

enum class LineStyle : uint8_t {
  kNone,
  kThin,
  kMedium,
  kDashed,
  kDotted,
  kThick,
  kDouble,
  kHair,
  kMediumDashed,
  kDashDot,
  kMediumDashDot,
  kDashDotDot,
  kMediumDashDotDot,
  kSlantDashDot
};

struct Line {
  LineStyle style = LineStyle::kNone;
  ColorIndex color = kAutomaticColor;

  bool operator==(const Line&) const = default;
};

struct Fill {
  static constexpr uint8_t kNoPattern = 0;
  static constexpr uint8_t kSolid = 1;

  uint8_t pattern = kNoPattern;
  // The colour of the pattern's dots, and so the whole colour of a solid fill.
  ColorIndex foreground = kAutomaticColor;
  ColorIndex background = kAutomaticColor;

  bool operator==(const Fill&) const = default;
};

struct CellStyle {
  Font font;
  // The format's code; a built-in format is spelt out as Korean Excel has it.
  std::string number_format = "General";
  HorizontalAlignment horizontal = HorizontalAlignment::kGeneral;
  VerticalAlignment vertical = VerticalAlignment::kCenter;
  bool wrap_text = false;
  Line left, top, right, bottom, diagonal_down, diagonal_up;
  Fill fill;

  bool operator==(const CellStyle&) const = default;
};

// A place in Book::styles.
using StyleIndex = uint16_t;

}  // namespace excel::model
