/*
 * Converts conditional formats between the records of a sheet and the model. The reader is fed one
 * record at a time and keeps state between them: a record of cells opens a format, the rules after
 * it are added to that format, and a CFEX can reopen an earlier one or close the current one. The
 * writer puts out just CONDFMT and CF records, each format followed by its rules. Of a rule's
 * formatting, bold, italic and font color survive; the other blocks are stepped over.
 */
#include "excel/xls/conditional_record.h"

#include <algorithm>

#include "excel/model/error.h"
#include "excel/xls/common_fields.h"
#include "excel/xls/font_record.h"

namespace excel::xls {
namespace {

using model::ConditionalRule;

// The records that came with Excel 2007 start with their type again, flags and an area.
constexpr size_t kFutureHeaderSize = 12;
constexpr size_t kMaxRules = 3;

// The flags of a rule's format: the attributes that it leaves alone, and the blocks that follow.
constexpr uint32_t kNoAttributes = 0x003FFFFF;
constexpr uint32_t kHasNumberFormat = 1 << 25;
constexpr uint32_t kHasFont = 1 << 26;
constexpr uint32_t kHasAlignment = 1 << 27;
constexpr uint32_t kHasBorders = 1 << 28;
constexpr uint32_t kHasFill = 1 << 29;
constexpr uint32_t kHasProtection = 1 << 30;
constexpr uint16_t kOwnNumberFormat = 0x0001;
// What Excel puts beside that flag.
constexpr uint16_t kUsualMoreFlags = 0x0002;

constexpr size_t kFontNameSize = 64;
constexpr uint32_t kUnset = 0xFFFFFFFF;
// Among a font's options, and among those that the rule leaves alone.
constexpr uint32_t kItalic = 0x02;
constexpr uint32_t kOtherOptions = 0x98;

// Must consume the whole block of 118 bytes, the size that `EncodeFont` writes, because the next
// block or the formula tokens start right after it. An attribute that the rule leaves alone stays
// an empty optional.
void ReadFont(Record& record, ConditionalRule& rule) {
  record.Skip(kFontNameSize + 4);  // And the size.
  const bool italic = record.U32() & kItalic;
  const int16_t weight = record.I16();
  record.Skip(6);  // Superscript, underline and character set.
  const uint32_t color = record.U32();
  record.Skip(4);
  const bool italic_unset = record.U32() & kItalic;
  record.Skip(8);  // Whether superscript and underline are unset.
  const bool weight_unset = record.U32() != 0;
  record.Skip(14);  // Which characters the font is for: all.
  if (!italic_unset) rule.italic = italic;
  if (!weight_unset && weight > 0) rule.bold = weight >= kSemiBoldWeight;
  if (color != kUnset) rule.font_color = DecodeColor(color);
}

Fields EncodeFont(const ConditionalRule& rule) {
  constexpr uint32_t kAllCharacters = 0x7FFFFFFF;
  Fields fields;
  fields.Zeros(kFontNameSize).U32(kUnset).U32(rule.italic.value_or(false) ? kItalic : 0);
  fields.U16(!rule.bold ? 0 : *rule.bold ? kBoldWeight : kNormalWeight).Zeros(6);
  fields.U32(rule.font_color ? EncodeColor(*rule.font_color, kAutomaticFontColor) : kUnset).Zeros(4);
  // A missing italic gives 0x98 | 0x02 = 0x9A, a set one 0x98, whether it is true or false. The
  // last number does the same for bold, so a rule that turns bold off differs from one that does
  // not mention it.
  fields.U32(kOtherOptions | (rule.italic ? 0 : kItalic)).U32(true).U32(true).U32(!rule.bold);
  return fields.U32(1).U32(0).U32(kAllCharacters).U16(1);
}

// Of what a rule changes, the model keeps the font.
void ReadFormat(Record& record, ConditionalRule& rule) {
  const uint32_t flags = record.U32();
  const bool own_number_format = record.U16() & kOwnNumberFormat;
  if (flags & kHasNumberFormat) {
    const size_t size_or_number = record.U16();
    // The size counts its own two bytes, which are already read: 10 leaves 8 to skip. The maximum
    // keeps a size of 0 or 1 from wrapping around in the unsigned subtraction.
    if (own_number_format) record.Skip(std::max(size_or_number, sizeof(uint16_t)) - sizeof(uint16_t));
  }
  // The blocks follow in this fixed order and only where flagged, so even those that are not kept
  // must be skipped by their exact size.
  if (flags & kHasFont) ReadFont(record, rule);
  if (flags & kHasAlignment) record.Skip(8);
  if (flags & kHasBorders) record.Skip(8);
  if (flags & kHasFill) record.Skip(4);
  if (flags & kHasProtection) record.Skip(2);
}

void ReadSizedFormat(Record& record, ConditionalRule& rule) {
  // Taking the declared number of bytes first puts `record` at the formulas, however much of the
  // format `ReadFormat` uses. A size of zero is followed by two more bytes instead of a format.
  const Bytes bytes = record.Take(record.U32());
  Record format(bytes);
  bytes.empty() ? record.Skip(2) : ReadFormat(format, rule);
}

Fields EncodeRule(const ConditionalRule& rule, const FormulaWriter& formulas) {
  // A null formula gives no tokens, so its size is written as 0, which `ReadRule` turns back into
  // a null formula.
  const auto tokens = [&](const model::FormulaPtr& formula) {
    return formula ? formulas.Encode(*formula, formula::Use::kConditionalRule).tokens : Fields();
  };
  const Fields first = tokens(rule.formula1);
  const Fields second = tokens(rule.formula2);
  const bool has_font = rule.bold || rule.italic || rule.font_color;
  Fields fields;
  fields.U8(static_cast<uint8_t>(rule.type)).U8(static_cast<uint8_t>(rule.comparison));
  fields.U16(first.size()).U16(second.size()).U32(kNoAttributes | (has_font ? kHasFont : 0)).U16(kUsualMoreFlags);
  if (has_font) fields.Append(EncodeFont(rule));
  return fields.Append(first).Append(second);
}

// Needs at least one area; `WriteConditionalFormats` skips formats without any. Rows 2 to 5 and
// rows 4 to 9 give rows 2 to 9, and columns are joined likewise.
Area Bounds(const std::vector<Area>& areas) {
  Area bounds = areas.front();
  for (const Area& area : areas) {
    bounds.first = {std::min(bounds.first.row, area.first.row), std::min(bounds.first.column, area.first.column)};
    bounds.last = {std::max(bounds.last.row, area.last.row), std::max(bounds.last.column, area.last.column)};
  }
  return bounds;
}

}  // namespace

void ConditionalFormatReader::Read(Record record) {
  using enum RecordType;
  const RecordType type = record.type();
  // Once this header is gone, the newer records can go through the same functions as the older
  // ones.
  if (type == kCondFmt12 || type == kCf12 || type == kCfEx) record.Skip(kFutureHeaderSize);
  if (type == kCondFmt || type == kCondFmt12) ReadCells(record);
  if (type == kCf || type == kCf12) ReadRule(record);
  if (type == kCfEx) ReadExtension(record);
}

void ConditionalFormatReader::ReadCells(Record& record) {
  budget_.Spend(MemoryBudget::kListEntry);
  record.Skip(2);  // The number of rules.
  // An index, not a pointer, because later additions to the vector may move its elements. It is
  // taken before the format is added, so it is the new one's place.
  open_ = formats_.size();
  // The lowest bit is a flag and not part of the number: 0x0007 stands for number 3. If a number
  // comes twice, the first format keeps it.
  places_.emplace(record.U16() >> 1, *open_);
  record.Skip(kAreaSize);  // The bounds of the areas.
  formats_.push_back({ReadAreas(record, budget_)});
}

void ConditionalFormatReader::ReadRule(Record& record) {
  // Without an open format there is nothing to add the rule to, so it is dropped.
  if (!open_) return;
  budget_.Spend(MemoryBudget::kListEntry);
  ConditionalRule rule;
  rule.type = static_cast<model::RuleType>(record.U8());
  const auto comparison = static_cast<model::RuleOperator>(record.U8());
  // For other types of rule, or a byte beyond the last operator, the comparison keeps its default.
  if (rule.type == model::RuleType::kCellValue && comparison <= model::RuleOperator::kLessOrEqual) {
    rule.comparison = comparison;
  }
  const size_t first_size = record.U16();
  const size_t second_size = record.U16();
  // The tokens come after the format, so it has to be read first, even though their sizes stand
  // before it.
  record.type() == RecordType::kCf ? ReadFormat(record, rule) : ReadSizedFormat(record, rule);
  if (first_size > 0) rule.formula1 = formulas_.Read(record, first_size);
  if (second_size > 0) rule.formula2 = formulas_.Read(record, second_size);
  formats_[*open_].rules.push_back(std::move(rule));
}

// A CFEX either adds details to a rule, or announces a CF12 that belongs to an earlier format.
void ConditionalFormatReader::ReadExtension(Record& record) {
  const bool announces_rule = record.U32() != 0;
  const auto place = places_.find(record.U16());
  // A CFEX that only adds details, or names an unknown format, closes the current one, so a rule
  // straight after it is not added to the wrong format.
  open_ = announces_rule && place != places_.end() ? std::optional(place->second) : std::nullopt;
}

void WriteConditionalFormats(const model::Sheet& sheet, const FormulaWriter& formulas, RecordWriter& out) {
  constexpr uint16_t kAlwaysEvaluate = 0x0001;
  for (const model::ConditionalFormat& format : sheet.conditional_formats) {
    if (format.areas.empty() || format.rules.empty()) continue;
    // Checked format by format, so records of earlier formats may already be in `out` when this
    // throws.
    if (format.rules.size() > kMaxRules) throw Error("조건부 서식의 조건은 세 개까지만 저장할 수 있습니다");
    Fields fields;
    fields.U16(format.rules.size()).U16(kAlwaysEvaluate).Append(EncodeArea(Bounds(format.areas)));
    out.Write(RecordType::kCondFmt, fields.Append(EncodeAreas(format.areas)));
    for (const ConditionalRule& rule : format.rules) out.Write(RecordType::kCf, EncodeRule(rule, formulas));
  }
}

}  // namespace excel::xls
