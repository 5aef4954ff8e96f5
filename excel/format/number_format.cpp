/*
 * Turns a cell's value into text under a format code. DisplayText settles empty, error and
 * non-finite values itself, and sends text and booleans to ShowText and finite numbers to
 * ShowSigned. There ChooseSection picks one of the parsed sections and tells whether it brings its
 * own sign. The magnitude alone is then formatted, and the sign goes in front last, since only
 * then is it known whether the result counts as zero.
 */
#include "excel/format/number_format.h"

#include <cmath>

#include "excel/format/date_text.h"
#include "excel/format/format_code.h"
#include "excel/format/numbers.h"
#include "excel/format/numerals.h"

namespace excel::format {
namespace {

using Kind = Symbol::Kind;

constexpr std::string_view kGeneral = "General";
// What fills a cell whose format cannot show its number.
constexpr char kUnshowable[] = "########";
constexpr size_t kNumberSections = 3;
// In bytes, for Excel's 255 characters of a code and 32,767 of a text.
constexpr size_t kLongestCode = 255 * 3;
constexpr size_t kLongestText = 32767 * 3;

constexpr Condition kPositive = {.above = true};
constexpr Condition kNotNegative = {.equal = true, .above = true};
constexpr Condition kNegative = {.below = true};

// The section's literals around the content, which stands in for "@" and "General".
std::string Surround(std::string_view content, const Section& section) {
  std::string text;
  for (const Symbol& symbol : section.symbols) {
    // Each "@" repeats the content, so a long text under many of them stops growing after the
    // piece that passes the limit.
    if (text.size() > kLongestText) break;
    text += symbol.kind == Kind::kText || symbol.kind == Kind::kGeneral ? content : symbol.text;
  }
  return text;
}

std::string ShowText(const std::string& text, std::string_view code) {
  if (code.find_first_of("@;") == code.npos) return text;
  const std::vector<Section> sections = ParseCode(code);
  // A fourth section takes text even without an "@", so ";;;" shows nothing. With fewer sections,
  // the last one needs an "@" to apply.
  if (sections.size() > kNumberSections) return Surround(text, sections[kNumberSections]);
  return sections.back().Has(Kind::kText) ? Surround(text, sections.back()) : text;
}

struct Choice {
  // Nothing where no section takes the number.
  Section* section = nullptr;
  // A section that is meant for negative numbers brings its own sign.
  bool has_own_sign = false;
};

// "<0" qualifies; "<=0" does not, as it takes zero, and neither does "<5".
bool TakesOnlyNegatives(const Condition& condition) {
  return !condition.above && condition.bound <= 0 && !condition.Holds(0);
}

Choice ChooseSection(double number, std::vector<Section>& sections) {
  if (sections.size() == 1 && !sections[0].condition) return {&sections[0]};
  const Condition first = sections[0].condition.value_or(sections.size() == 2 ? kNotNegative : kPositive);
  if (first.Holds(number)) return {&sections[0], TakesOnlyNegatives(first)};
  if (sections.size() == 1) return {};
  // The second section takes the rest. After ">=0" that is negatives alone, which show without an
  // added sign; after ">100" it is positive numbers too, so -5 gets its "-".
  if (sections.size() == 2 && !sections[1].condition) return {&sections[1], first.above && first.bound <= 0};
  const Condition second = sections[1].condition.value_or(kNegative);
  if (second.Holds(number)) return {&sections[1], TakesOnlyNegatives(second)};
  return {sections.size() > 2 ? &sections[2] : nullptr};
}

Shown ShowMagnitude(double magnitude, Section section) {
  // Read first, because the section is moved from below.
  const int numerals = section.numerals;
  if (section.Has(Kind::kGeneral) || section.Has(Kind::kText)) {
    return {Surround(SpellNumber(GeneralText(magnitude), numerals, LeadingOne::kWritten), section)};
  }
  Shown shown = ShowNumber(magnitude, std::move(section));
  return {SpellDigits(shown.text, numerals), shown.zero};
}

std::string SignedGeneralText(double number) { return (number < 0 ? "-" : "") + GeneralText(std::abs(number)); }

std::string ShowSigned(double number, std::string_view code, DateSystem dates) {
  if (code == kGeneral) return SignedGeneralText(number);
  std::vector<Section> sections = ParseCode(code);
  // A last section with "@" is for text, not numbers. Under the code "@" none remains, and the
  // number shows as General.
  if (sections.back().Has(Kind::kText) && !sections.back().condition) sections.pop_back();
  if (sections.empty()) return SignedGeneralText(number);

  const auto [section, has_own_sign] = ChooseSection(number, sections);
  if (!section) return sections.size() == 1 ? SignedGeneralText(number) : kUnshowable;
  const std::string sign = number < 0 && !has_own_sign ? "-" : "";
  if (section->IsDate()) {
    const std::optional<std::string> text = DateText(std::abs(number), *section, dates);
    // A minus sign in front of a date is allowed only in the 1904 system; a section with its own
    // sign shows the magnitude in either.
    return text && (sign.empty() || dates == DateSystem::k1904) ? sign + *text : kUnshowable;
  }
  const Shown shown = ShowMagnitude(std::abs(number), std::move(*section));
  // A result that counts as zero gets no sign, and an empty one must not leave a lone "-".
  return shown.zero || shown.text.empty() ? shown.text : sign + shown.text;
}

}  // namespace

std::string DisplayText(const model::Value& value, std::string_view code, DateSystem dates) {
  // An overlong code is replaced before it can be parsed.
  if (code.empty() || code.size() > kLongestCode) code = kGeneral;
  if (value.IsEmpty()) return {};
  if (value.IsError()) return std::string(model::ErrorText(value.error()));
  if (value.IsBoolean()) return ShowText(value.boolean() ? "TRUE" : "FALSE", code);
  if (value.IsText()) return ShowText(value.text(), code);
  if (!std::isfinite(value.number())) return std::string(model::ErrorText(model::ErrorCode::kNumber));
  return ShowSigned(value.number(), code, dates);
}

}  // namespace excel::format
