/*
 * Turns the text records of a sheet or a workbook into model values. ReadSharedStrings and
 * ReadInlineString both build a RichText and hand it to Charged, which books its memory before it
 * becomes a value. Positions in the records count units of UTF-16, so CharacterPositions is built
 * from each string's units first and then translates its font runs and phonetic guides. Reading
 * moves through one record from front to back, so each step must consume just what its string
 * takes up.
 */
#include "excel/xls/string_reader.h"

#include <algorithm>

#include "excel/model/text.h"
#include "excel/xls/string_layout.h"

namespace excel::xls {
namespace {

// The file counts positions in units of UTF-16, the model in characters.
class CharacterPositions {
 public:
  // The indices go in ascending, which the binary search in At relies on.
  explicit CharacterPositions(std::u16string_view units) : size_(units.size()) {
    for (size_t i = 0; i < units.size(); ++i) {
      if (IsLowSurrogate(units[i])) second_halves_.push_back(i);
    }
  }

  // A position beyond the text gives its end.
  int At(size_t unit) const {
    // Takes off the second halves that lie before the position. For the units a, high, low, b the
    // list is {2}, so unit 3 gives 3 - 1 = 2, the third character.
    unit = std::min(unit, size_);
    return static_cast<int>(unit - (std::ranges::lower_bound(second_halves_, unit) - second_halves_.begin()));
  }
  int End() const { return At(size_); }

 private:
  size_t size_;
  std::vector<size_t> second_halves_;
};

// Gives runs with strictly rising starts, all inside the text. Both fields of a run are read even
// when it is then dropped, so that the record stands behind the last run afterwards.
std::vector<model::FontRun> ReadFontRuns(Record& record, size_t count, const CharacterPositions& positions,
                                         const FontTable& fonts) {
  std::vector<model::FontRun> runs;
  for (; count > 0; --count) {
    const int start = positions.At(record.U16());
    const auto& font = fonts.SharedAt(record.U16());
    // Of two runs that start at the same character, the later one counts.
    if (!runs.empty() && runs.back().start == start) runs.pop_back();
    if (start < positions.End() && (runs.empty() || runs.back().start < start)) runs.push_back({start, font});
  }
  return runs;
}

// Excel leaves rubbish in the phonetic data of some strings, so what does not add up is dropped without complaint.
std::vector<model::PhoneticGuide> ReadPhonetics(Record data, const CharacterPositions& positions) {
  constexpr size_t kHeadSize = 14;
  if (data.Remaining() < kHeadSize || data.U16() != kPhoneticMark) return {};
  data.Skip(6);  // The size, the font and the alignment.
  const size_t run_count = data.U16();
  const size_t length = data.U16();
  data.Skip(2);  // The length again.
  // Checked before anything of that size is read, so that rubbish lengths end here with no guides.
  if (length == 0 || data.Remaining() < length * sizeof(char16_t) + run_count * kPhoneticRunSize) return {};
  const std::u16string reading = data.Units(length, true);
  // Without runs, the whole reading belongs to the whole text.
  if (run_count == 0) return {{ToUtf8(reading), 0, positions.End()}};

  // A run's reading lasts until the next one's begins.
  std::vector<model::PhoneticGuide> guides;
  // Each run gives the start of its reading, then its first unit and unit count in the text. With
  // a length of 5 and starts 0 and 3, the readings are units 0 to 2 and 3 to 4. The clamp keeps
  // the starts from going backwards or beyond the reading.
  size_t from = std::min<size_t>(data.U16(), length);
  for (size_t i = 1; i <= run_count; ++i) {
    const size_t first = data.U16();
    const size_t end = first + data.U16();
    const size_t to = i < run_count ? std::clamp<size_t>(data.U16(), from, length) : length;
    guides.push_back(
        {ToUtf8(reading.substr(from, to - from)), positions.At(first), positions.At(end) - positions.At(first)});
    from = to;
  }
  return guides;
}

// The sizes are added up before the move, which takes the buffers away.
model::Value Charged(model::RichText text, MemoryBudget& budget) {
  size_t size = sizeof(text) + MemoryBudget::kOverhead + text.text.capacity();
  size += text.runs.capacity() * sizeof(model::FontRun) + text.phonetics.capacity() * sizeof(model::PhoneticGuide);
  for (const model::PhoneticGuide& guide : text.phonetics) size += guide.text.capacity();
  budget.Spend(size);
  return model::Value(std::move(text));
}

model::RichText ReadSharedString(Record& record, const FontTable& fonts) {
  const size_t length = record.U16();
  const uint8_t flags = record.U8();
  const size_t run_count = flags & kHasFontRuns ? record.U16() : 0;
  const size_t phonetic_size = flags & kHasPhonetics ? record.U32() : 0;
  const std::u16string units = record.Units(length, flags & kWideCharacters);
  if (run_count == 0 && phonetic_size == 0) return {ToUtf8(units)};

  const CharacterPositions positions(units);
  model::RichText text = {ToUtf8(units), ReadFontRuns(record, run_count, positions, fonts)};
  // Taken by the declared size, so that the next string is found whatever ReadPhonetics makes of
  // the data.
  const Bytes phonetic_data = record.Take(phonetic_size);
  text.phonetics = ReadPhonetics(Record(phonetic_data), positions);
  return text;
}

}  // namespace

std::vector<model::Value> ReadSharedStrings(Record record, const FontTable& fonts, MemoryBudget& budget) {
  record.Skip(4);  // How many cells use them.
  // Some programs claim more strings than they write.
  size_t count = record.U32();
  constexpr size_t kMostReserved = 1 << 20;
  std::vector<model::Value> strings;
  // The claimed count alone may not decide how much is reserved. A string takes at least three
  // bytes, so the bytes left are a bound as well.
  strings.reserve(std::min({count, record.Remaining(), kMostReserved}));
  for (; count > 0 && record.Remaining() > 0; --count) {
    strings.push_back(Charged(ReadSharedString(record, fonts), budget));
  }
  return strings;
}

model::Value ReadInlineString(Record& record, const FontTable& fonts, MemoryBudget& budget) {
  model::RichText text = {record.String()};
  if (record.type() == RecordType::kRString) {
    const size_t run_count = record.U16();
    text.runs = ReadFontRuns(record, run_count, CharacterPositions(ToUtf16(text.text)), fonts);
  }
  return Charged(std::move(text), budget);
}

}  // namespace excel::xls
