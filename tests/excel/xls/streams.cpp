/*
 * Assembles workbook streams from loose records, a globals substream followed by one worksheet
 * substream, and looks up single cells in what was read from them.
 */
#include "tests/excel/xls/streams.h"

#include "excel/model/text.h"

namespace excel::xls {

Fields Hex(std::string_view digits) {
  const std::string packed = ReplaceAll(digits, " ", "");
  Fields fields;
  // A last digit without a partner becomes a byte of its own: "01 f" gives 01 0f.
  for (size_t i = 0; i < packed.size(); i += 2) fields.U8(std::stoi(packed.substr(i, 2), nullptr, 16));
  return fields;
}

Bytes MakeStream(const Records& globals, const Records& sheet, int sheet_count) {
  RecordWriter out;
  const auto finish_substream = [&](const Records& records) {
    for (const auto& [type, fields] : records) out.Write(type, fields);
    out.Write(RecordType::kEof);
  };
  out.WriteBof(SubstreamKind::kGlobals);
  std::vector<size_t> positions;
  for (int i = 0; i < sheet_count; ++i) {
    // The sheet's offset stands right behind the record header. Its target is not known yet, so
    // zeros hold the place.
    positions.push_back(out.position() + kRecordHeaderSize);
    out.Write(RecordType::kBoundSheet, Fields().Zeros(6).ShortString("Sheet" + std::to_string(i + 1)));
  }
  finish_substream(globals);
  // Must run before the worksheet's BOF is written, as the current position is then where that BOF
  // will start.
  for (const size_t position : positions) out.PatchOffset(position, out.position());
  out.WriteBof(SubstreamKind::kWorksheet);
  finish_substream(sheet);
  return out.stream();
}

model::Value ValueAt(const model::Sheet& sheet, std::string_view address) {
  const model::Cell* cell = sheet.FindCell(ParseCellAddress(address));
  return cell ? cell->value : model::Value();
}

}  // namespace excel::xls
