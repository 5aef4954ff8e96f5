#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "excel/model/value.h"
#include "excel/xls/font_record.h"

namespace excel::xls {

// The font and the alignment of phonetic guides, as a string and a sheet's PHONETICINFO record hold them.
Fields PhoneticSettings(FontTable& fonts);

// The STRING record with the text that a formula gives.
void WriteFormulaText(std::string_view text, RecordWriter& out);

// Collects the texts of all cells for the SST record.
class SharedStringWriter {
 public:
  // `fonts` must outlive the writer.
  explicit SharedStringWriter(FontTable& fonts) : fonts_(fonts) {}

  // For each cell with a text: the text's place in the table. Throws when it is too long for a cell.
  size_t Add(const model::RichText& text);
  // The SST and EXTSST records.
  void Write(RecordWriter& out) const;

 private:
  struct Entry {
    std::u16string units;
    Fields font_runs;
    Fields phonetics;
  };

  FontTable& fonts_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> plain_places_;
  size_t uses_ = 0;
};

}  // namespace excel::xls
