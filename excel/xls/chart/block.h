#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "excel/xls/chart/records.h"
#include "excel/xls/record_reader.h"

namespace excel::xls::chart {

// A record, with those that stand between the Begin and the End that follow it. The stream's bytes must outlive it.
class Block {
 public:
  // The records up to the substream's EOF, which stays unread, as the children of one block.
  static Block ReadAll(RecordReader& stream);

  RecordType type() const { return record_.type(); }
  // Reads the record's fields from `offset` on.
  Record At(size_t offset = 0) const;
  const std::vector<Block>& children() const { return children_; }

  // The first child of that type; nothing where there is none.
  const Block* Find(RecordType type) const;
  std::vector<std::reference_wrapper<const Block>> All(RecordType type) const;
  // A two-byte field of the first child of that type; nothing where either is missing.
  std::optional<uint16_t> WordOf(RecordType type, size_t offset = 0) const;
  // The child after the first one of type `lead` whose first field is `value`, if it is of that type.
  const Block* After(RecordType lead, uint16_t value, RecordType type) const;

 private:
  explicit Block(Record record) : record_(record) {}

  Record record_;
  std::vector<Block> children_;
};

}  // namespace excel::xls::chart
