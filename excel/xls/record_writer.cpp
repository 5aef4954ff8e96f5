/*
 * Puts together the bytes of a stream. Fields collects the data of one record, lowest byte first,
 * and RecordWriter adds the header and cuts data that is too long. An offset is written as a
 * placeholder and patched once its target is known. RecordWriter remembers those offsets, so that
 * Append can shift them when one stream goes into another.
 */
#include "excel/xls/record_writer.h"

#include <algorithm>
#include <limits>

#include "excel/model/error.h"
#include "excel/model/text.h"

namespace excel::xls {
namespace {

// What Excel 2003 says of itself in a BOF.
constexpr uint16_t kBuild = 0x1FA9;
constexpr uint16_t kBuildYear = 1997;
constexpr uint32_t kFileHistory = 0xC0C1;
constexpr uint32_t kVersions = 0x0306;

// The limit counts UTF-16 units, not bytes of `text`: 255 for a one-byte length, where a character
// outside the basic plane takes two.
template <typename Length>
std::u16string UnitsThatFit(std::string_view text) {
  std::u16string units = ToUtf16(text);
  if (units.size() > std::numeric_limits<Length>::max()) throw Error("문자열이 너무 길어 저장할 수 없습니다");
  return units;
}

}  // namespace

Fields& Fields::Zeros(size_t count) {
  bytes_.resize(bytes_.size() + count);
  return *this;
}

Fields& Fields::Append(ByteView bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

Fields& Fields::ShortString(std::string_view text) {
  const std::u16string units = UnitsThatFit<uint8_t>(text);
  return U8(units.size()).Characters(units);
}

Fields& Fields::String(std::string_view text) {
  const std::u16string units = UnitsThatFit<uint16_t>(text);
  return U16(units.size()).Characters(units);
}

Fields& Fields::Characters(std::u16string_view units) {
  // One unit above 0xFF makes them all wide: "é" (0xE9) takes one byte, but next to "가" (0xAC00)
  // it takes two.
  const bool wide = std::ranges::any_of(units, [](char16_t unit) { return unit > 0xFF; });
  U8(wide);
  for (const char16_t unit : units) Put(unit, wide ? 2 : 1);
  return *this;
}

Fields& Fields::WideUnits(std::u16string_view units) {
  for (const char16_t unit : units) U16(unit);
  return *this;
}

// Keeps the low `size` bytes: 0x1234 in two becomes 34 12.
Fields& Fields::Put(uint64_t number, size_t size) {
  for (size_t i = 0; i < size; ++i) bytes_.push_back(static_cast<uint8_t>(number >> 8 * i));
  return *this;
}

void RecordWriter::Write(RecordType type, ByteView data) {
  // Runs at least once, so a record without data still gets its header. Data of kMaxRecordSize +
  // 10 bytes gives a full record and a CONTINUE record of 10; an exact multiple leaves no empty
  // one behind.
  do {
    const ByteView piece = data.first(std::min(data.size(), kMaxRecordSize));
    Fields header;
    header.U16(static_cast<uint16_t>(type)).U16(piece.size());
    stream_.insert(stream_.end(), header.bytes().begin(), header.bytes().end());
    stream_.insert(stream_.end(), piece.begin(), piece.end());
    data = data.subspan(piece.size());
    type = RecordType::kContinue;
  } while (!data.empty());
}

void RecordWriter::WriteWords(RecordType type, std::initializer_list<int> words) {
  Fields fields;
  for (const int word : words) fields.U16(word);
  Write(type, fields);
}

void RecordWriter::WriteBof(SubstreamKind kind) {
  Fields fields;
  fields.U16(kBiff8).U16(static_cast<uint16_t>(kind)).U16(kBuild).U16(kBuildYear).U32(kFileHistory).U32(kVersions);
  Write(RecordType::kBof, fields);
}

// The bytes must have been written before, since this does not make the stream longer.
void RecordWriter::Patch(size_t position, const Fields& fields) {
  std::ranges::copy(fields.bytes(), stream_.begin() + static_cast<std::ptrdiff_t>(position));
}

void RecordWriter::PatchOffset(size_t position, size_t target) {
  Patch(position, Fields().U32(target));
  offsets_.push_back({position, target});
}

// Offsets in `part` count from its own start. One at 8 that points to 20, appended at 100, ends up
// at 108 and points to 120. PatchOffset records it here anew, so this stream can be appended in
// turn.
void RecordWriter::Append(const RecordWriter& part) {
  const size_t start = position();
  stream_.insert(stream_.end(), part.stream_.begin(), part.stream_.end());
  for (const Offset& offset : part.offsets_) PatchOffset(start + offset.position, start + offset.target);
}

}  // namespace excel::xls
