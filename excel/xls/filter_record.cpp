#include "excel/xls/filter_record.h"

#include <algorithm>

#include "excel/model/text.h"
#include "excel/xls/common_fields.h"
#include "excel/xls/name_record.h"

namespace excel::xls {
namespace {

using model::FilterCondition;
using model::FilterOperator;

constexpr uint16_t kEither = 0x0001;
// The condition is a value chosen from the arrow's list.
constexpr uint16_t kFirstIsSimple = 0x0004;

enum class Operand : uint8_t {
  kNone = 0x00,
  kRk = 0x02,
  kNumber = 0x04,
  kText = 0x06,
  kBooleanOrError = 0x08,
  kBlanks = 0x0C,
  kNonBlanks = 0x0E,
};
constexpr size_t kConditionSize = 10;

bool IsFilterName(const model::DefinedName& name, model::SheetId sheet) {
  return name.scope == sheet && name.name == kFilterName;
}

model::Corner CornerOf(CellAddress cell) { return {{cell.row}, {cell.column}}; }

// The characters of a text follow both conditions, in `texts`.
std::optional<FilterCondition> ReadCondition(Record record, Record& texts) {
  const auto operand = static_cast<Operand>(record.U8());
  const auto comparison =
      std::clamp(static_cast<FilterOperator>(record.U8()), FilterOperator::kLess, FilterOperator::kGreaterOrEqual);
  switch (operand) {
    case Operand::kRk:
      return FilterCondition{comparison, DecodeRk(record.U32())};
    case Operand::kNumber:
      return FilterCondition{comparison, NumberValue(record.Double())};
    case Operand::kText:
      record.Skip(4);
      return FilterCondition{comparison, model::Value(texts.Characters(record.U8()))};
    case Operand::kBooleanOrError:
      return FilterCondition{comparison, ReadBooleanOrError(record)};
    case Operand::kBlanks:
      return FilterCondition{FilterOperator::kEqual};
    case Operand::kNonBlanks:
      return FilterCondition{FilterOperator::kNotEqual};
    default:
      return std::nullopt;
  }
}

Fields EncodeCondition(const FilterCondition& condition, Fields& texts) {
  const auto head = [&](Operand operand) {
    return Fields().U8(static_cast<uint8_t>(operand)).U8(static_cast<uint8_t>(condition.comparison));
  };
  const model::Value& value = condition.operand;
  if (value.IsEmpty()) {
    return head(condition.comparison == FilterOperator::kEqual ? Operand::kBlanks : Operand::kNonBlanks).Zeros(8);
  }
  if (value.IsNumber()) return head(Operand::kNumber).Double(value.number());
  if (!value.IsText()) return head(Operand::kBooleanOrError).Append(EncodeBooleanOrError(value)).Zeros(6);
  const std::u16string units = ToUtf16(value.text());
  texts.Characters(units);
  const bool no_wildcards = units.find_first_of(u"*?") == std::u16string::npos;
  return head(Operand::kText).Zeros(4).U8(units.size()).U8(no_wildcards).Zeros(2);
}

Fields EncodeColumnFilter(int column, const model::ColumnFilter& filter) {
  const model::Value& operand = filter.first.operand;
  const bool simple = !filter.second && filter.first.comparison == FilterOperator::kEqual && operand.IsText() &&
                      operand.text().find_first_of("*?") == std::string::npos;
  Fields fields;
  Fields texts;
  fields.U16(column).U16((filter.either ? kEither : 0) | (simple ? kFirstIsSimple : 0));
  fields.Append(EncodeCondition(filter.first, texts));
  fields.Append(filter.second ? EncodeCondition(*filter.second, texts) : Fields().Zeros(kConditionSize));
  return fields.Append(texts);
}

}  // namespace

std::optional<Area> FindFilterArea(const model::Book& book, model::SheetId sheet) {
  const auto name = std::ranges::find_if(book.names, [&](const auto& one) { return IsFilterName(one, sheet); });
  if (name == book.names.end() || name->formula->tokens.size() != 1) return std::nullopt;
  const auto* cells = std::get_if<model::Reference>(&name->formula->tokens.front());
  if (!cells || cells->shape == model::Reference::Shape::kLost) return std::nullopt;
  const Area area = {{cells->first.row.value, cells->first.column.value},
                     {cells->last.row.value, cells->last.column.value}};
  const Area whole = {{}, {kRowCount - 1, kColumnCount - 1}};
  return whole.Contains(area.first) && whole.Contains(area.last) ? std::optional(area) : std::nullopt;
}

void DefineFilterNames(model::Book& book) {
  for (const model::Sheet& sheet : book.sheets) {
    if (!sheet.auto_filter) continue;
    const Area& area = sheet.auto_filter->area;
    const model::Reference cells = {model::Reference::Shape::kArea, CornerOf(area.first), CornerOf(area.last),
                                    std::make_shared<const model::SheetSpan>(model::SheetSpan{sheet.id, sheet.id})};
    std::erase_if(book.names, [&](const auto& name) { return IsFilterName(name, sheet.id); });
    book.names.push_back({.name = std::string(kFilterName),
                          .scope = sheet.id,
                          .hidden = true,
                          .formula = std::make_shared<const model::Formula>(model::Formula{{cells}})});
  }
}

void ReadColumnFilter(Record record, model::AutoFilter& filter) {
  const int column = record.U16();
  const bool either = record.U16() & kEither;
  const Bytes first_bytes = record.Take(kConditionSize);
  const Bytes second_bytes = record.Take(kConditionSize);
  const std::optional<FilterCondition> first = ReadCondition(Record(first_bytes), record);
  const std::optional<FilterCondition> second = ReadCondition(Record(second_bytes), record);
  if (first && column < filter.area.Columns()) filter.filters[column] = {*first, second, either && second};
}

void WriteAutoFilter(const model::AutoFilter& filter, RecordWriter& out) {
  if (!filter.filters.empty()) out.Write(RecordType::kFilterMode);
  out.WriteWords(RecordType::kAutoFilterInfo, {filter.area.Columns()});
  for (const auto& [column, conditions] : filter.filters) {
    out.Write(RecordType::kAutoFilter, EncodeColumnFilter(column, conditions));
  }
}

}  // namespace excel::xls
