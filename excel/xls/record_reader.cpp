/*
 * Splits a stream into records and reads a record's fields as if the CONTINUE records behind it
 * were one run of bytes. RecordReader::Next gathers a record and its CONTINUE records into a
 * Record. There `piece_` is what is left of the present piece, `continuations_` the whole records
 * still to come, and `continued_size_` the data in them without headers. Reads check the size
 * first and then move from piece to piece.
 */
#include "excel/xls/record_reader.h"

#include <algorithm>
#include <utility>

#include "excel/model/error.h"
#include "excel/model/text.h"
#include "excel/xls/string_layout.h"

namespace excel::xls {
namespace {

// Removes the first record from the stream and gives its data.
ByteView TakeRecordData(ByteView& stream) {
  // A stream too short for a header counts as size 0, so the check below throws for it before
  // bytes 2 and 3 are touched.
  const size_t size = stream.size() < kRecordHeaderSize ? 0 : stream[2] | stream[3] << 8;
  if (stream.size() < kRecordHeaderSize + size) ThrowDamaged("내용이 중간에 끊겼습니다");
  const ByteView data = stream.subspan(kRecordHeaderSize, size);
  stream = stream.subspan(kRecordHeaderSize + size);
  return data;
}

}  // namespace

void ThrowDamaged(std::string_view detail) { throw Error("파일이 손상되었습니다: " + std::string(detail)); }

// Walks its own copy of the view, so the member still starts at the first CONTINUE record. A cut
// one throws here: data of 10 and 5 bytes makes 15.
Record::Record(RecordType type, ByteView data, ByteView continuations)
    : type_(type), piece_(data), continuations_(continuations) {
  while (!continuations.empty()) continued_size_ += TakeRecordData(continuations).size();
}

void Record::Skip(size_t size) {
  while (size > 0) size -= TakeSome(size).size();
}

Bytes Record::Take(size_t size) {
  // Checked before reserving, so that a damaged length cannot claim memory.
  Require(size);
  Bytes bytes;
  bytes.reserve(size);
  while (bytes.size() < size) {
    const ByteView some = TakeSome(size - bytes.size());
    bytes.insert(bytes.end(), some.begin(), some.end());
  }
  return bytes;
}

ByteView Record::TakePiece() {
  const ByteView piece = std::exchange(piece_, {});
  if (!continuations_.empty()) NextPiece();
  return piece;
}

std::string Record::Characters(size_t count) {
  // With bytes left, even an empty string has its flag read, or the next field would start at it.
  if (count == 0 && Remaining() == 0) return {};
  return ToUtf8(Units(count, U8() & kWideCharacters));
}

std::u16string Record::Units(size_t count, bool wide) {
  // A lower bound, one byte a character, that limits the allocation; U16 checks the rest.
  Require(count);
  std::u16string units(count, u'\0');
  for (char16_t& unit : units) {
    while (piece_.empty()) wide = U8() & kWideCharacters;
    unit = wide ? U16() : U8();
  }
  return units;
}

uint64_t Record::ReadAcrossPieces(size_t size) {
  Require(size);
  uint64_t number = 0;
  for (size_t i = 0; i < size; ++i) number |= uint64_t{TakeSome(1).front()} << 8 * i;
  return number;
}

ByteView Record::TakeSome(size_t size) {
  // Callers ask for at least one byte, so after this check some later piece has data and the loop
  // ends.
  Require(size);
  while (piece_.empty()) NextPiece();
  const ByteView some = piece_.first(std::min(size, piece_.size()));
  piece_ = piece_.subspan(some.size());
  return some;
}

void Record::Require(size_t size) const {
  if (size <= Remaining()) return;
  ThrowDamaged(std::to_string(static_cast<int>(type_)) + "번 레코드에 " + std::to_string(size) +
               "바이트가 더 있어야 하는데 " + std::to_string(Remaining()) + "바이트뿐입니다");
}

// Moves bytes from `continued_size_` to `piece_`, which must be used up: what it still held would
// be lost.
void Record::NextPiece() {
  piece_ = TakeRecordData(continuations_);
  continued_size_ -= piece_.size();
}

std::optional<RecordType> RecordReader::Peek() const {
  if (rest_.size() < kRecordHeaderSize) return std::nullopt;
  return static_cast<RecordType>(rest_[0] | rest_[1] << 8);
}

Record RecordReader::Next() {
  // Empty at the end of the stream, but then TakeRecordData throws before `type` is used.
  const std::optional<RecordType> type = Peek();
  const ByteView data = TakeRecordData(rest_);
  // With 100 bytes here and 70 left after the loop, the CONTINUE records are the first 30.
  const ByteView after = rest_;
  while (Peek() == RecordType::kContinue) TakeRecordData(rest_);
  return Record(*type, data, after.first(after.size() - rest_.size()));
}

void RecordReader::SkipSubstream() {
  // The BOF already read counts as the first level.
  for (size_t depth = 1; depth > 0;) {
    const RecordType type = Next().type();
    if (type == RecordType::kBof) ++depth;
    if (type == RecordType::kEof) --depth;
  }
}

}  // namespace excel::xls
