// Changes one record at a time and keeps the stream's frame sound. Blind changes would nearly all be refused at the
// first record length or sheet offset that they upset.

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "excel/xls/record_type.h"

// Supplied by libFuzzer: changes the bytes in place and returns their new count, at most max_size.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

namespace {

using excel::xls::RecordType;

// Copied byte for byte from and to the stream, so the order and width of the fields are those of
// the file format.
struct Header {
  RecordType type;
  uint16_t size;
};

struct RawRecord {
  RecordType type;
  std::vector<uint8_t> data;
};

// Whatever follows the last whole record is dropped. That includes the byte that chooses the
// problem set, which is too short for a header and is put back by the custom mutator.
std::vector<RawRecord> Split(const uint8_t* stream, size_t size) {
  std::vector<RawRecord> records;
  for (size_t at = 0; at + sizeof(Header) <= size;) {
    Header header;
    std::memcpy(&header, stream + at, sizeof header);
    at += sizeof header;
    // Stops at a length that runs past the end, and at a header of zeros, since zero padding would
    // otherwise be read as a long row of empty records.
    if (header.size > size - at || (header.type == RecordType{} && header.size == 0)) break;
    records.push_back({header.type, {stream + at, stream + at + header.size}});
    at += header.size;
  }
  return records;
}

// Also points each BOUNDSHEET record at the substream that is next in order.
std::vector<uint8_t> Join(const std::vector<RawRecord>& records) {
  std::vector<uint8_t> stream;
  std::vector<size_t> offset_fields;
  size_t next_sheet = 0;
  int depth = 0;
  for (const auto& [type, data] : records) {
    const auto at = static_cast<uint32_t>(stream.size());
    if (type == RecordType::kBoundSheet && data.size() >= sizeof at) offset_fields.push_back(at + sizeof(Header));
    // Substreams can nest, so a BOF counts as a sheet only at depth 0. The opening BOF comes
    // before any BOUNDSHEET, finds no offset field waiting and uses none up; the next outer one
    // fills the first field, and so on.
    if (type == RecordType::kBof && depth++ == 0 && next_sheet < offset_fields.size()) {
      std::memcpy(&stream[offset_fields[next_sheet++]], &at, sizeof at);
    }
    // The check keeps a stray EOF, left by a removed or copied record, from making the depth
    // negative.
    if (type == RecordType::kEof && depth > 0) --depth;
    const Header header = {type, static_cast<uint16_t>(data.size())};
    stream.resize(at + sizeof header);
    std::memcpy(&stream[at], &header, sizeof header);
    stream.insert(stream.end(), data.begin(), data.end());
  }
  return stream;
}

// Each type as often as any other, so that the many cells do not crowd out the few charts and rules.
size_t Pick(const std::vector<RawRecord>& records, std::minstd_rand& random) {
  std::vector<RecordType> types;
  for (const RawRecord& record : records) types.push_back(record.type);
  std::ranges::sort(types);
  types.erase(std::unique(types.begin(), types.end()), types.end());
  const RecordType type = types[random() % types.size()];
  // Starts at a random record and walks on, wrapping round, to the first of the chosen type. The
  // walk ends because the type was taken from these records. With 999 cells and 1 chart record,
  // either type comes up half the time.
  size_t index = random() % records.size();
  while (records[index].type != type) index = (index + 1) % records.size();
  return index;
}

void Mutate(std::vector<RawRecord>& records, std::minstd_rand& random) {
  // Half the picks go by type and half by record. Of eight draws, one removes the record, one
  // copies it and the other six change its data.
  const size_t index = random() % 2 ? Pick(records, random) : random() % records.size();
  RawRecord& record = records[index];
  switch (random() % 8) {
    case 0:
      records.erase(records.begin() + static_cast<ptrdiff_t>(index));
      return;
    case 1: {
      const RawRecord copy = record;
      records.insert(records.begin() + static_cast<ptrdiff_t>(random() % 2 ? index : random() % records.size()), copy);
      return;
    }
    default: {
      constexpr size_t kRoomToGrow = 32;
      const size_t size = record.data.size();
      // The added bytes are only room for the mutation, and the second resize cuts the data to the
      // returned size. An empty record gets room each time, as it has no byte to change.
      record.data.resize(size + (size == 0 || random() % 2 ? kRoomToGrow : 0));
      record.data.resize(LLVMFuzzerMutate(record.data.data(), size, record.data.size()));
    }
  }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned seed) {
  std::minstd_rand random(seed);
  std::vector<RawRecord> records = Split(data, size);
  // Container files, which do not begin with a BOF record, are changed blindly, as is about one in
  // ten of the record streams.
  if (records.empty() || records.front().type != RecordType::kBof || random() % 10 == 0) {
    return LLVMFuzzerMutate(data, size, max_size);
  }
  Mutate(records, random);
  std::vector<uint8_t> input = Join(records);
  input.push_back(random() % 20 == 0 ? random() : data[size - 1]);
  // Nothing has been written to data yet, so returning the old size leaves the input as it was.
  if (input.size() > max_size) return size;
  std::ranges::copy(input, data);
  return input.size();
}
