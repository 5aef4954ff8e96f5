#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "excel/xls/record_type.h"

namespace excel::xls {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// Throws the Error of a damaged file; `detail` says in Korean what is wrong with it.
[[noreturn]] void ThrowDamaged(std::string_view detail);

// `count` bits of a field, from bit `first` on.
constexpr uint32_t Bits(uint32_t field, int first, int count) { return field >> first & ((1U << count) - 1); }

// Reads the little-endian fields of a record in their order, on into the CONTINUE records that follow it. Reading past
// the end throws. It is a cheap view: the bytes must outlive it, and a copy reads on by itself.
class Record {
 public:
  // `continuations` are whole CONTINUE records, with their headers.
  Record(RecordType type, ByteView data, ByteView continuations = {});
  // Reads bytes that are no record of their own, such as a formula's tokens.
  explicit Record(ByteView data) : Record(RecordType::kContinue, data) {}

  RecordType type() const { return type_; }
  size_t Remaining() const { return piece_.size() + continued_size_; }

  uint8_t U8() { return Read<uint8_t>(); }
  uint16_t U16() { return Read<uint16_t>(); }
  uint32_t U32() { return Read<uint32_t>(); }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  double Double() { return std::bit_cast<double>(Read<uint64_t>()); }
  void Skip(size_t size);
  Bytes Take(size_t size);
  Bytes TakeRest() { return Take(Remaining()); }
  // What is left of the present record or CONTINUE record; reading goes on with the next one.
  ByteView TakePiece();

  // A length of one byte or of two, and then the Characters.
  std::string ShortString() { return Characters(U8()); }
  std::string String() { return Characters(U16()); }
  // A byte that tells whether the characters are wide, and then `count` of them. The byte may be missing at the end of
  // the record when there are none.
  std::string Characters(size_t count);
  // Characters whose flag byte has been read. Where they go on in a CONTINUE record, that starts with a new one.
  std::u16string Units(size_t count, bool wide);

 private:
  template <typename Number>
  Number Read() {
    Number number = 0;
    if (piece_.size() < sizeof(Number)) return static_cast<Number>(ReadAcrossPieces(sizeof(Number)));
    for (size_t i = 0; i < sizeof(Number); ++i) number |= static_cast<Number>(static_cast<Number>(piece_[i]) << 8 * i);
    piece_ = piece_.subspan(sizeof(Number));
    return number;
  }
  uint64_t ReadAcrossPieces(size_t size);
  // At least one byte and at most `size`.
  ByteView TakeSome(size_t size);
  void Require(size_t size) const;
  void NextPiece();

  RecordType type_;
  ByteView piece_;
  ByteView continuations_;
  size_t continued_size_ = 0;
};

// Walks the records of a stream. It is a cheap view like a Record: copy it to look ahead.
class RecordReader {
 public:
  explicit RecordReader(ByteView stream) : rest_(stream) {}

  // The type of the record that comes next; nothing at the end of the stream.
  std::optional<RecordType> Peek() const;
  // The next record with its CONTINUE records. Throws when the stream ends before it does.
  Record Next();
  // After a BOF: passes all up to and including its EOF, with any substreams within.
  void SkipSubstream();
  size_t Remaining() const { return rest_.size(); }

 private:
  ByteView rest_;
};

}  // namespace excel::xls
