/*
 * Turns a flat run of chart records into a tree and answers questions about a block's direct
 * children. ReadAll keeps a stack of open blocks: Begin makes the latest sibling the parent of
 * what follows, and End goes back up. The queries search one level in file order and hand out
 * pointers or references into children_, so the tree must stay put while they are in use.
 */
#include "excel/xls/chart/block.h"

#include <algorithm>

namespace excel::xls::chart {
namespace {

constexpr size_t kMaxDepth = 32;
constexpr size_t kMaxRecords = 500'000;

// Excel 2002 hides the labels that earlier versions cannot show, each of their records in a wrapper.
Record Unwrapped(Record record) {
  // A wrapper holds its own header and then that of the record within; one too short for both is
  // returned unchanged.
  if (record.type() != kFrtWrapper || record.Remaining() < 2 * kRecordHeaderSize) return record;
  record.Skip(kRecordHeaderSize);
  const RecordType type{record.U16()};
  record.Skip(sizeof(uint16_t));
  return Record(type, record.TakePiece());
}

}  // namespace

Block Block::ReadAll(RecordReader& stream) {
  Block root(Record(RecordType::kBof, {}));
  std::vector<Block*> open = {&root};
  for (size_t count = 0; stream.Peek() != RecordType::kEof; ++count) {
    if (count == kMaxRecords || open.size() > kMaxDepth) ThrowDamaged("차트의 구조가 너무 복잡합니다");
    const Record record = Unwrapped(stream.Next());
    std::vector<Block>& siblings = open.back()->children_;
    if (record.type() == RecordType::kBof) {
      stream.SkipSubstream();
    } else if (record.type() == kBegin) {
      // The pointers in `open` stay valid because a list grows only while its owner is on top,
      // after the blocks within it have closed. A Begin with no record before it opens the same
      // block again, so that its End has something to close.
      open.push_back(siblings.empty() ? open.back() : &siblings.back());
    } else if (record.type() == kEnd) {
      // A stray End never closes the root.
      if (open.size() > 1) open.pop_back();
    } else if (record.type() != kStartBlock && record.type() != kEndBlock) {
      siblings.push_back(Block(record));
    }
  }
  return root;
}

Record Block::At(size_t offset) const {
  Record fields = record_;
  fields.Skip(offset);
  return fields;
}

const Block* Block::Find(RecordType type) const {
  const auto found = std::ranges::find(children_, type, &Block::type);
  return found == children_.end() ? nullptr : &*found;
}

std::vector<std::reference_wrapper<const Block>> Block::All(RecordType type) const {
  std::vector<std::reference_wrapper<const Block>> all;
  for (const Block& child : children_) {
    if (child.type() == type) all.emplace_back(child);
  }
  return all;
}

std::optional<uint16_t> Block::WordOf(RecordType type, size_t offset) const {
  const Block* child = Find(type);
  if (!child || child->At().Remaining() < offset + sizeof(uint16_t)) return std::nullopt;
  return child->At(offset).U16();
}

const Block* Block::After(RecordType lead, uint16_t value, RecordType type) const {
  // A pair that fails does not end the search, and both types are tested before the field is read.
  const auto found = std::ranges::adjacent_find(children_, [&](const Block& first, const Block& second) {
    return first.type() == lead && second.type() == type && first.At().U16() == value;
  });
  return found == children_.end() ? nullptr : &*std::next(found);
}

}  // namespace excel::xls::chart
