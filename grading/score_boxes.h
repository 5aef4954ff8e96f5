#pragma once

#include <array>
#include <string>
#include <string_view>

namespace grading {

// The indexes of Label1.
inline constexpr int kBasicBox = 4;
inline constexpr int kCalculationBox = 5;
inline constexpr int kOtherBox = 6;
inline constexpr int kHiddenBox = 7;

// The texts of the main window's score boxes: Label1(4) to Label1(7) for the sections, Label4 for the total.
class ScoreBoxes {
 public:
  const std::string& Label1(int index) const { return sections_.at(index - kBasicBox); }
  const std::string& Label4() const { return total_; }

  // A change of a section's box gives that box and the total two decimals, where they hold numbers.
  void SetLabel1(int index, std::string_view text);
  void SetLabel4(std::string text) { total_ = std::move(text); }

 private:
  std::array<std::string, kHiddenBox - kBasicBox + 1> sections_;
  std::string total_ = "0";
};

// What the result dialog says after a run of the set with this list text.
std::string ResultText(std::string_view set_text, const ScoreBoxes& boxes);

}  // namespace grading
