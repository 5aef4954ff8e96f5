/*
 * Gathers drawing data until an OBJ arrives, then takes the place of that object from it. A chart
 * or comment stays open from its OBJ until the BOF or TXO that completes it, and the next OBJ
 * closes whatever is still open. Comments wait in a map by object number, since their cell comes
 * only with the NOTE record. Read must therefore get the records in the order of the stream.
 */
#include "excel/xls/drawing_reader.h"

#include <utility>

#include "excel/model/text.h"
#include "excel/xls/drawing_escher.h"

namespace excel::xls {
namespace {

constexpr size_t kObjectHeaderSize = 8;
constexpr size_t kAnchorSize = 18;
constexpr size_t kTextLengthOffset = 10;

struct Shape {
  std::optional<escher::PlacedAnchor> place;
  bool auto_size = false;
};

Shape ReadLastShape(ByteView data) {
  Shape shape;
  while (const std::optional<escher::Atom> atom = escher::TakeAtom(data)) {
    if (atom->type == escher::Type::kShapeContainer) {
      // Each container starts afresh, so data that holds a group and then its first shape yields
      // that shape, without a place if it has no full anchor.
      shape = {};
    } else if (atom->type == escher::Type::kClientAnchor && atom->data.size() >= kAnchorSize) {
      shape.place = escher::ReadAnchor(*atom);
    } else if (atom->type == escher::Type::kProperties) {
      shape.auto_size = escher::ValueOf(escher::ReadProperties(*atom), escher::kTextSwitches) & escher::kFitShapeToText;
    }
  }
  return shape;
}

// The characters of a TXO stand in CONTINUE records, each of which starts by telling whether they are wide.
std::string ReadCharacters(Record& record, size_t count) {
  // The units are joined before conversion, so a surrogate pair split between two pieces stays
  // whole. If the record ends early, the text is shorter than `count`.
  std::u16string units;
  while (units.size() < count && record.Remaining() > 0) {
    Record piece(record.TakePiece());
    if (piece.Remaining() == 0) continue;
    const bool wide = piece.U8() & 1;
    units += piece.Units(std::min(count - units.size(), piece.Remaining() / (wide ? 2 : 1)), wide);
  }
  return ToUtf8(units);
}

}  // namespace

void DrawingReader::Read(Record record, RecordReader& stream) {
  switch (record.type()) {
    case RecordType::kMsoDrawing:
      return KeepShapeData(record);
    case RecordType::kObj:
      return ReadObject(record);
    case RecordType::kTxo:
      return ReadText(record);
    case RecordType::kNote:
      return ReadNote(record);
    case RecordType::kBof:
      return ReadSubstream(stream);
    default:
      return;
  }
}

void DrawingReader::KeepShapeData(Record& record) {
  const Bytes data = record.TakeRest();
  shape_data_.insert(shape_data_.end(), data.begin(), data.end());
}

void DrawingReader::ReadObject(Record& record) {
  const Shape shape = ReadLastShape(std::exchange(shape_data_, {}));
  if (shape.place) place_ = *shape.place;
  Record object(record.TakePiece());
  KeepShapeData(record);

  chart_is_open_ = false;
  open_comment_.reset();
  if (object.Remaining() < kObjectHeaderSize) return;
  // Passes the type and size of the first part, which take four bytes like a record's header.
  object.Skip(kRecordHeaderSize);
  const auto kind = static_cast<escher::ObjectKind>(object.U16());
  chart_is_open_ = kind == escher::ObjectKind::kChart;
  if (kind != escher::ObjectKind::kComment) return;
  lookups_.budget.Spend(sizeof(model::Comment) + MemoryBudget::kOverhead);
  open_comment_ = object.U16();
  comments_[*open_comment_] = {.auto_size = shape.auto_size, .anchor = place_.anchor};
}

void DrawingReader::ReadText(Record& record) {
  Record header(record.TakePiece());
  if (header.Remaining() < kTextLengthOffset + 2 * sizeof(uint16_t)) return;
  header.Skip(kTextLengthOffset);
  const size_t length = header.U16();
  const size_t runs_size = header.U16();
  std::string text = ReadCharacters(record, length);
  lookups_.budget.Spend(text.size());
  // Emptying `open_comment_` ties the comment to one TXO. Text of other objects is dropped, but
  // had to be read to reach the drawing data behind it.
  if (const auto id = std::exchange(open_comment_, {})) comments_[*id].text = std::move(text);
  record.Skip(std::min(runs_size, record.Remaining()));
  KeepShapeData(record);
}

void DrawingReader::ReadNote(Record& record) {
  const CellAddress cell = {record.U16(), record.U16()};
  const uint16_t flags = record.U16();
  // Extracting the comment means that a second NOTE for the same object finds nothing and is
  // ignored.
  auto comment = comments_.extract(record.U16());
  if (!comment || cell.column >= kColumnCount) return;
  comment.mapped().visible = flags & escher::kNoteShown;
  if (record.Remaining() > sizeof(uint16_t)) comment.mapped().author = record.String();
  sheet_.comments[cell] = std::move(comment.mapped());
}

void DrawingReader::ReadSubstream(RecordReader& stream) {
  if (!std::exchange(chart_is_open_, false)) return stream.SkipSubstream();
  sheet_.chart_objects.push_back({ReadChart(stream, lookups_), place_.anchor, place_.placement});
  // This is the chart's EOF, whose CONTINUE records may hold data of the next shape.
  Record end = stream.Next();
  KeepShapeData(end);
}

}  // namespace excel::xls
