#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "excel/xls/record_reader.h"

namespace excel::xls {

// The data of a record, put together from little-endian fields: Fields().U16(row).U16(column).
class Fields {
 public:
  Fields& U8(uint64_t number) { return Put(number, 1); }
  // A negative number is stored as its two's complement.
  Fields& U16(uint64_t number) { return Put(number, 2); }
  Fields& U32(uint64_t number) { return Put(number, 4); }
  Fields& Double(double number) { return Put(std::bit_cast<uint64_t>(number), 8); }
  Fields& Zeros(size_t count);
  Fields& Append(ByteView bytes);
  Fields& Append(const Fields& fields) { return Append(fields.bytes()); }

  // A length of one byte or of two, and then the Characters. Throw when the length does not fit.
  Fields& ShortString(std::string_view text);
  Fields& String(std::string_view text);
  // A byte that tells whether the characters are wide, and then the characters.
  Fields& Characters(std::u16string_view units);
  // Two bytes a character, and no flag.
  Fields& WideUnits(std::u16string_view units);

  const Bytes& bytes() const { return bytes_; }
  size_t size() const { return bytes_.size(); }

 private:
  Fields& Put(uint64_t number, size_t size);

  Bytes bytes_;
};

// Puts a stream together, record by record.
class RecordWriter {
 public:
  // Data beyond kMaxRecordSize goes into CONTINUE records, cut with no regard to strings.
  void Write(RecordType type, ByteView data = {});
  void Write(RecordType type, const Fields& fields) { Write(type, fields.bytes()); }
  // A record of two-byte fields only.
  void WriteWords(RecordType type, std::initializer_list<int> words);
  void WriteBof(SubstreamKind kind);

  // Where the next record will start.
  size_t position() const { return stream_.size(); }
  // Overwrites what has been written at `position`: for offsets that are known only later.
  void Patch(size_t position, const Fields& fields);
  // Makes the four bytes at `position` point to `target`, and keeps them so when this stream is appended to another.
  void PatchOffset(size_t position, size_t target);
  void Append(const RecordWriter& part);
  const Bytes& stream() const { return stream_; }

 private:
  struct Offset {
    size_t position;
    size_t target;
  };

  Bytes stream_;
  std::vector<Offset> offsets_;
};

}  // namespace excel::xls
