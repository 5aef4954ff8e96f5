#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "excel/model/style.h"

// Colours and fonts, as a task names them and as the workbook holds them.
namespace practice {

struct Color {
  // As 0xRRGGBB.
  uint32_t Rgb() const { return excel::model::kDefaultPalette.at(index - 1); }
  // With its red, green and blue, since a current Excel offers other colours under these names.
  std::string Wording() const;
  // As six hexadecimal digits, the way a colour dialog takes it.
  std::string Hex() const;

  std::string_view name;
  excel::model::ColorIndex index;
};

inline constexpr Color kRed = {"빨강", 3};
inline constexpr Color kBlue = {"파랑", 5};
inline constexpr Color kYellow = {"노랑", 6};
inline constexpr Color kGreen = {"녹색", 10};
inline constexpr Color kGray = {"회색", 15};
inline constexpr Color kIvory = {"상아색", 19};
inline constexpr Color kLightGreen = {"연녹색", 35};
inline constexpr Color kLightYellow = {"연노랑", 36};
inline constexpr Color kPaleBlue = {"흐린 파랑", 37};
inline constexpr Color kTan = {"황갈색", 40};

// What is left out stays as it is.
struct FontLook {
  std::vector<std::string> Wording() const;
  // How to set the italic styles in LibreOffice, which takes a style from its list only; empty for the others.
  std::string LibreOfficeStyleNote() const;
  void ApplyTo(excel::model::Font& font) const;

  std::string_view name;
  std::optional<double> size;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::optional<Color> color;
};

}  // namespace practice
