/*
 * Encodes cell texts as UTF-16 for the shared string table and for formula results.
 * SharedStringWriter::Add turns each text into an entry with its font runs and phonetic data, and
 * Write later lays all entries out through ContinuedRecord, noting where some of them start. Font
 * numbers come from the shared FontTable while texts are added, so that table may be written only
 * after the last Add. PhoneticSettings needs font 0 to exist, which EncodeStyles sees to before
 * any sheet is encoded.
 */
#include "excel/xls/string_writer.h"

#include <algorithm>
#include <utility>

#include "excel/model/error.h"
#include "excel/model/text.h"
#include "excel/xls/string_layout.h"

namespace excel::xls {
namespace {

// Counted in units of UTF-16, so a surrogate pair counts as two.
constexpr size_t kMaxTextLength = 32767;
// The most that one character takes.
constexpr size_t kSurrogatePairSize = 4;

// Fills a record and its CONTINUE records, and cuts them only where a string may be cut.
class ContinuedRecord {
 public:
  ContinuedRecord(RecordType type, RecordWriter& out) : type_(type), out_(out) {}

  // Goes on to the next record unless so many bytes still fit into this one.
  void MakeRoom(size_t size) {
    if (piece_.size() + size > kMaxRecordSize) Flush();
  }
  // Cuts only after a multiple of `step` bytes.
  void Append(const Fields& fields, size_t step) {
    // The size of `fields` must be a multiple of `step`, since each pass takes a full step. Empty
    // fields write nothing.
    for (size_t at = 0; at < fields.size(); at += step) {
      MakeRoom(step);
      piece_.Append(ByteView(fields.bytes()).subspan(at, step));
    }
  }
  void Append(const Fields& fields) { Append(fields, fields.size()); }
  void AppendWideUnits(std::u16string_view units) {
    for (const char16_t unit : units) {
      // Room for a whole pair is made before its first half, so a cut never parts the two.
      if (!IsLowSurrogate(unit)) MakeRoom(kSurrogatePairSize);
      // A string that goes on in a new record needs its character width stated again there.
      if (piece_.size() == 0) piece_.U8(kWideCharacters);
      piece_.U16(unit);
    }
  }
  // The first piece goes out under the given type and the later ones as CONTINUE. Nothing else
  // writes the last piece, so callers must end with this.
  void Flush() { out_.Write(std::exchange(type_, RecordType::kContinue), std::exchange(piece_, {})); }

  // Of the next byte, from the start of the present record's header.
  size_t offset() const { return kRecordHeaderSize + piece_.size(); }

 private:
  RecordType type_;
  RecordWriter& out_;
  Fields piece_;
};

std::u16string CellUnits(std::string_view text) {
  std::u16string units = ToUtf16(text);
  if (units.size() > kMaxTextLength) throw Error("셀의 문자열이 너무 깁니다");
  return units;
}

// The model counts positions in characters, the file in units of UTF-16.
size_t UnitPosition(std::u16string_view units, int characters) {
  // The reverse of CharacterPositions::At. For the units a, high, low, b, two characters give 1 +
  // 2 = 3. A count beyond the text gives its end.
  size_t position = 0;
  for (; characters > 0 && position < units.size(); --characters) {
    position += position + 1 < units.size() && IsLowSurrogate(units[position + 1]) ? 2 : 1;
  }
  return position;
}

Fields EncodePhonetics(const model::RichText& text, std::u16string_view units, FontTable& fonts) {
  std::u16string reading;
  Fields runs;
  for (const model::PhoneticGuide& guide : text.phonetics) {
    const size_t first = UnitPosition(units, guide.start);
    // The length of the reading so far is where this guide's own begins. Readings of 3 and 2 units
    // start at 0 and 3.
    runs.U16(reading.size()).U16(first).U16(UnitPosition(units, guide.start + guide.length) - first);
    reading += ToUtf16(guide.text);
  }
  Fields data = PhoneticSettings(fonts);
  data.U16(text.phonetics.size()).U16(reading.size()).U16(reading.size()).WideUnits(reading).Append(runs);
  return Fields().U16(kPhoneticMark).U16(data.size()).Append(data);
}

}  // namespace

Fields PhoneticSettings(FontTable& fonts) {
  // As Korean Excel has them: in 8 points, as typed, at the left.
  constexpr double kFontSize = 8;
  constexpr uint16_t kUnconvertedAtLeft = 0x0037;
  return Fields().U16(fonts.NumberOf({.name = fonts.At(0).name, .size = kFontSize})).U16(kUnconvertedAtLeft);
}

void WriteFormulaText(std::string_view text, RecordWriter& out) {
  const std::u16string units = CellUnits(text);
  ContinuedRecord record(RecordType::kString, out);
  record.Append(Fields().U16(units.size()).U8(kWideCharacters));
  record.AppendWideUnits(units);
  record.Flush();
}

size_t SharedStringWriter::Add(const model::RichText& text) {
  // Counts every use, repeated texts too. Plain "A", "B" and "A" give the places 0, 1 and 0, with
  // three uses and two entries. Texts with runs or guides are not merged.
  ++uses_;
  if (text.runs.empty() && text.phonetics.empty()) {
    const auto [place, added] = plain_places_.try_emplace(text.text, entries_.size());
    if (!added) return place->second;
  }
  Entry entry = {CellUnits(text.text)};
  for (const model::FontRun& run : text.runs) {
    entry.font_runs.U16(UnitPosition(entry.units, run.start)).U16(fonts_.NumberOf(*run.font));
  }
  if (!text.phonetics.empty()) entry.phonetics = EncodePhonetics(text, entry.units, fonts_);
  entries_.push_back(std::move(entry));
  return entries_.size() - 1;
}

void SharedStringWriter::Write(RecordWriter& out) const {
  // The EXTSST record tells where every so many strings start.
  constexpr size_t kMinStride = 8;
  constexpr size_t kMaxMarks = 128;
  constexpr size_t kMarkSize = 8;
  // Keeps the marks to at most 128. With 1000 strings the stride is 1000 / 128 + 1 = 8, with 2000
  // it is 16.
  const size_t stride = std::max(kMinStride, entries_.size() / kMaxMarks + 1);
  Fields marks;
  marks.U16(stride);
  std::vector<size_t> starts;

  ContinuedRecord record(RecordType::kSst, out);
  record.Append(Fields().U32(uses_).U32(entries_.size()));
  for (size_t i = 0; i < entries_.size(); ++i) {
    const auto& [units, font_runs, phonetics] = entries_[i];
    Fields head;
    head.U16(units.size());
    head.U8(kWideCharacters | (font_runs.size() ? kHasFontRuns : 0) | (phonetics.size() ? kHasPhonetics : 0));
    if (font_runs.size()) head.U16(font_runs.size() / kFontRunSize);
    if (phonetics.size()) head.U32(phonetics.size());
    // Keeps the head and the first character in one record. It must come before the offsets are
    // taken, as it may start a new record.
    record.MakeRoom(head.size() + kSurrogatePairSize);
    if (i % stride == 0) {
      // The present piece is not written yet, so its header will stand at the position of `out`.
      starts.push_back(out.position() + record.offset());
      marks.U32(0).U16(record.offset()).U16(0);
    }
    record.Append(head);
    record.AppendWideUnits(units);
    record.Append(font_runs, kFontRunSize);
    record.Append(phonetics, sizeof(uint16_t));
  }
  record.Flush();

  // Skips the header and the stride, up to the first mark's offset field. The zeros there can be
  // filled in only once the record is part of `out`.
  const size_t first_mark = out.position() + kRecordHeaderSize + sizeof(uint16_t);
  out.Write(RecordType::kExtSst, marks);
  for (size_t i = 0; i < starts.size(); ++i) out.PatchOffset(first_mark + i * kMarkSize, starts[i]);
}

}  // namespace excel::xls
