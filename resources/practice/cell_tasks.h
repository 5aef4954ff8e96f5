#pragma once

#include <optional>
#include <string_view>

#include "resources/practice/looks.h"
#include "resources/practice/task.h"

// The tasks of the formatting sheet. `ranges` may name several: "A3:H3, A4:C11".
namespace practice {

// One of the formats below, or the code of a custom one.
struct NumberFormat {
  std::string_view code;
  std::string_view name;
};

inline constexpr NumberFormat kCommaStyle = {R"(_-* #,##0_-;\-* #,##0_-;_-* "-"_-;_-@_-)", "쉼표 스타일(,)"};
inline constexpr NumberFormat kPercentStyle = {"0%", "백분율 스타일(%)"};

// What is left out stays as it is.
struct CellLook {
  // Merges each range and centres it.
  bool merge = false;
  bool center = false;
  std::optional<model::VerticalAlignment> vertical;
  FontLook font;
  std::optional<Color> fill;
  NumberFormat number;
  // Of the columns; only for what is given, as no wording asks for it.
  std::optional<double> width;
};

Task Format(std::string_view ranges, const CellLook& look);

enum class Outline { kThin, kThick };
// Thin lines round every cell; a thick outline is what Excel's button draws, a line of medium weight.
Task AllBorders(std::string_view range, Outline outline = Outline::kThin);

// Puts the symbol, and a blank, before and after the cell's text.
Task Ornament(std::string_view cell, std::string_view symbol);

// Turns a word of the cell's text into Chinese characters.
Task ToHanja(std::string_view cell, std::string_view word, std::string_view hanja);

enum class CommentSize { kAsItComes, kAutomatic };
// A comment that is always shown.
Task ShowComment(std::string_view cell, std::string_view text, CommentSize size = CommentSize::kAsItComes);

Task DefineName(std::string_view range, std::string_view name);

// A phonetic guide over the whole text of the cell, shown.
Task ShowPhonetic(std::string_view cell, std::string_view guide);

}  // namespace practice
