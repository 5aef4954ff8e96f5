#pragma once

#include <optional>
#include <string>

#include "excel/model/sheet.h"

namespace excel {

// The font of a cell, a chart's text or a conditional rule, as it was when it was asked for.
// An attribute that differs between the characters, or that a rule leaves unset, is empty.
class Font {
 public:
  Font(const model::Font& font, const model::Palette& palette);
  // Of a text whose characters before its first run have the font `base`.
  Font(const model::RichText& text, const model::Font& base, const model::Palette& palette);
  Font(const model::ConditionalRule& rule, const model::Palette& palette);

  std::optional<std::string> Name() const { return name_; }
  std::optional<double> Size() const { return size_; }
  std::optional<bool> Bold() const { return bold_; }
  std::optional<bool> Italic() const { return italic_; }
  std::optional<int> Underline() const { return underline_; }
  std::optional<int> ColorIndex() const { return color_index_; }
  // As 0xBBGGRR.
  std::optional<int> Color() const { return color_; }

 private:
  void KeepWhatAgreesWith(const Font& other);

  std::optional<std::string> name_;
  std::optional<double> size_;
  std::optional<bool> bold_;
  std::optional<bool> italic_;
  std::optional<int> underline_;
  std::optional<int> color_index_;
  std::optional<int> color_;
};

}  // namespace excel
