/*
 * Converts between NAME records and the defined names of the model. Reading takes two passes: the
 * first registers all names with the links, and the second reads the formulas, which may refer to
 * names further on. Writing mirrors the field order of ReadHead and follows the order of the
 * book's names, since tokens refer to them by position.
 */
#include "excel/xls/name_record.h"

#include <algorithm>
#include <array>

#include "excel/formula/signatures.h"
#include "excel/model/error.h"
#include "excel/model/text.h"

namespace excel::xls {
namespace {

constexpr uint16_t kHidden = 0x0001;
constexpr uint16_t kBuiltIn = 0x0020;

// A built-in name is stored as one character: its place in this list.
constexpr std::array<std::string_view, 14> kBuiltInNames = {
    "Consolidate_Area", "Auto_Open", "Auto_Close", "Extract",       "Database",        "Criteria",    "Print_Area",
    "Print_Titles",     "Recorder",  "Data_Form",  "Auto_Activate", "Auto_Deactivate", "Sheet_Title", kFilterName};

// What the first pass learns of a name; the size is needed again when the second pass reads the
// formula.
struct NameHead {
  model::DefinedName name;
  size_t formula_size = 0;
};

// Leaves the record at the first byte of the formula's tokens, where ReadNames goes on.
NameHead ReadHead(Record& record, std::span<const model::SheetId> sheets) {
  NameHead head;
  const uint16_t flags = record.U16();
  record.Skip(1);  // The shortcut key.
  const size_t length = record.U8();
  head.formula_size = record.U16();
  record.Skip(2);
  if (const size_t sheet = record.U16(); sheet > 0) {
    // Sheets count from 1, so 2 means sheets[1]. A number past the end becomes kLostSheet, and
    // ReadNames then drops the name instead of making it global.
    head.name.scope = sheet <= sheets.size() ? sheets[sheet - 1] : model::kLostSheet;
  }
  record.Skip(4);  // The lengths of a macro's descriptions.
  head.name.hidden = flags & kHidden;
  std::string& text = head.name.name = record.Characters(length);
  if (flags & kBuiltIn && !text.empty() && static_cast<uint8_t>(text.front()) < kBuiltInNames.size()) {
    // Character 6 becomes "Print_Area"; characters after the first are kept.
    text.replace(0, 1, kBuiltInNames[text.front()]);
  }
  return head;
}

// Counts from 1; 0 stands for the whole workbook.
size_t ScopeNumber(const model::Book& book, const model::DefinedName& name) {
  if (!name.scope) return 0;
  const auto sheet = std::ranges::find(book.sheets, *name.scope, &model::Sheet::id);
  // Writing 0 instead would turn the name into one of the whole workbook.
  if (sheet == book.sheets.end()) throw Error("이름이 속한 시트가 없습니다: " + name.name);
  return std::distance(book.sheets.begin(), sheet) + 1;
}

}  // namespace

// The records are taken by value because both passes advance them: the second continues where
// ReadHead stopped.
std::vector<model::DefinedName> ReadNames(std::vector<Record> records, std::span<const model::SheetId> sheets,
                                          FormulaReader& formulas) {
  std::vector<NameHead> heads;
  for (Record& record : records) {
    const NameHead& head = heads.emplace_back(ReadHead(record, sheets));
    // Names that are left out below are registered too, or the positions of those after them would
    // shift.
    formulas.links().AddName(head.name.name, head.name.scope);
  }
  std::vector<model::DefinedName> names;
  for (size_t i = 0; i < heads.size(); ++i) {
    model::DefinedName& name = heads[i].name;
    if (name.name.starts_with(formula::kNewerFunctionPrefix) || name.scope == model::kLostSheet) continue;
    name.formula = formulas.Read(records[i], heads[i].formula_size);
    names.push_back(std::move(name));
  }
  return names;
}

void WriteNames(const model::Book& book, const FormulaWriter& formulas, RecordWriter& out) {
  for (const model::DefinedName& name : book.names) {
    // A name that is not in the list gives 14, the size of the list, and is stored as its own
    // text.
    const size_t place = std::ranges::find(kBuiltInNames, name.name) - kBuiltInNames.begin();
    const bool built_in = place < kBuiltInNames.size();
    const std::u16string units = built_in ? std::u16string(1, static_cast<char16_t>(place)) : ToUtf16(name.name);
    // The formula must not be null. Encoding comes before the write, so if it throws, no part of
    // this record has been written.
    const EncodedFormula formula = formulas.Encode(*name.formula, formula::Use::kName);
    Fields fields;
    fields.U16((name.hidden ? kHidden : 0) | (built_in ? kBuiltIn : 0)).U8(0).U8(units.size());
    // The size covers the tokens alone; the array constants follow them uncounted, as
    // FormulaReader::Read expects.
    fields.U16(formula.tokens.size()).U16(0).U16(ScopeNumber(book, name)).Zeros(4);
    out.Write(RecordType::kName, fields.Characters(units).Append(formula.tokens).Append(formula.extra));
  }
}

}  // namespace excel::xls
