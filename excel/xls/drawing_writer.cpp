/*
 * Writes the filter arrows, charts and comments of a sheet as shapes, in that order, and the
 * workbook-wide table that counts them. Each is first turned into a Shape, which carries its
 * properties and a function that writes its OBJ and the records after it. Only then does
 * WriteDrawings start to write, because the containers at the head state the size of all shapes to
 * come. Object numbers, shape ids and NOTE records rest on the same order, and ShapeCount must
 * agree with the list that WriteDrawings builds.
 */
#include "excel/xls/drawing_writer.h"

#include <algorithm>
#include <functional>

#include "excel/model/error.h"
#include "excel/model/text.h"
#include "excel/xls/drawing_escher.h"

namespace excel::xls {
namespace {

using escher::MakeAtom;
using escher::ObjectKind;
using escher::Type;

// Each sheet's drawing numbers its shapes within a cluster of this many; the first is the group of all.
constexpr size_t kClusterSize = 1024;

constexpr size_t kControlShape = 201;
constexpr size_t kTextBoxShape = 202;
constexpr int kGroupVersion = 1;
constexpr int kShapeVersion = 2;
constexpr uint32_t kTopGroup = 0x0005;
constexpr uint32_t kAnchoredShape = 0x0A00;
constexpr size_t kGroupBoundsSize = 16;

// The properties of shapes. Their values below are those that Excel gives each kind.
enum : uint16_t {
  kLocks = 0x007F,
  kTextId = 0x0080,
  kConnectionSites = 0x0158,
  kFillColor = 0x0181,
  kFillBackColor = 0x0183,
  kFillSwitches = 0x01BF,
  kLineColor = 0x01C0,
  kLineSwitches = 0x01FF,
  kShadowColor = 0x0201,
  kShadowSwitches = 0x023F,
  kShapeSwitches = 0x03BF
};
constexpr uint32_t kAutomaticMargins = 0x00080008;
// The upper half marks the switch as meant: 0x0002 becomes 0x00020000.
constexpr uint32_t kFitIsMeant = escher::kFitShapeToText << 16;
constexpr uint32_t kHidden = 0x0002;

// The parts of an OBJ record.
enum : uint16_t { kScrollBar = 0x0C, kNoteData = 0x0D, kListBox = 0x13, kCommonData = 0x15 };
constexpr uint16_t kChartFlags = 0x6011;
constexpr uint16_t kCommentFlags = 0x4011;
constexpr uint16_t kArrowFlags = 0x2101;

constexpr uint16_t kLockedTextAtTopLeft = 0x0212;
constexpr size_t kTextRunSize = 8;
// The text has to fit into one CONTINUE record: a byte that tells the width, then up to two bytes
// for each unit.
constexpr size_t kMaxCommentLength = (kMaxRecordSize - 1) / 2;
const model::Font kCommentFont = {.size = 9};

// In points: the size of a new comment, and its distance from its cell.
constexpr model::Box kUsualCommentBox = {.left = 11.25, .top = -7.5, .width = 108, .height = 55.5};

// A shape, with what follows it in records of their own.
struct Shape {
  size_t type;
  escher::Properties properties;
  escher::PlacedAnchor place;
  bool has_text = false;
  // Runs after the shape's MSODRAWING record is out, so whatever it captures by reference must
  // live until then.
  std::function<void(size_t object)> write_object;
};

size_t ShapeCount(const model::Sheet& sheet) {
  // An auto filter has an arrow for each column of its area, whether or not that column filters.
  const size_t arrows = sheet.auto_filter ? sheet.auto_filter->area.Columns() : 0;
  return arrows + sheet.chart_objects.size() + sheet.comments.size();
}

// From 1, among the sheets that have shapes.
size_t DrawingNumber(const model::Book& book, const model::Sheet& sheet) {
  // Counts the sheets with shapes before this one, as WriteDrawingGroup does: if three sheets have
  // 0, 2 and 5 shapes, the third gets 2.
  const auto end = std::ranges::find(book.sheets, sheet.id, &model::Sheet::id);
  return 1 + std::count_if(book.sheets.begin(), end, [](const model::Sheet& one) { return ShapeCount(one) > 0; });
}

Fields Words(std::initializer_list<int> words) {
  Fields fields;
  for (const int word : words) fields.U16(word);
  return fields;
}

Fields Part(uint16_t type, const Fields& data) { return Fields().U16(type).U16(data.size()).Append(data); }

Fields CommonData(ObjectKind kind, size_t object, uint16_t flags) {
  constexpr size_t kSpareSize = 12;
  return Part(kCommonData, Fields().U16(static_cast<uint16_t>(kind)).U16(object).U16(flags).Zeros(kSpareSize));
}

Shape ArrowShape(CellAddress cell, bool filters, RecordWriter& out) {
  const auto write = [filters, &out](size_t object) {
    // An empty drop-down list of the auto filter's own class, whose part has a size that means nothing.
    constexpr int kListBoxSize = 0x1FEE;
    constexpr int kPlainArrow = 0x0002;
    constexpr int kFilteringArrow = 0x000A;
    Fields fields = CommonData(ObjectKind::kDropDown, object, kArrowFlags);
    fields.Append(Part(kScrollBar, Words({0, 0, 0, 0, 100, 1, 10, 0, 16, 1})));
    // Part would put the true size into the second word, so this part is spelt out in words.
    fields.Append(
        Words({kListBox, kListBoxSize, 0, 0, 4, 0x0301, 0, filters ? kFilteringArrow : kPlainArrow, 8, 0, 0, 0}));
    out.Write(RecordType::kObj, fields);
  };
  // The anchor runs from the cell's top left corner to that of its diagonal neighbour, which
  // covers the cell exactly. In the last row the lower corner stays in that row.
  const CellAddress beyond = {std::min(cell.row + 1, kRowCount - 1), cell.column + 1};
  return {.type = kControlShape,
          .properties = {{kLocks, {0x01040104}},
                         {escher::kTextSwitches, {kAutomaticMargins}},
                         {kLineSwitches, {0x00080000}},
                         {kShapeSwitches, {0x00020000}}},
          .place = {{{cell}, {beyond}}, model::Placement::kMove},
          .write_object = write};
}

Shape ChartShape(const model::ChartObject& chart, const model::Grid& grid, const ChartTables& tables,
                 RecordWriter& out) {
  const auto write = [&](size_t object) {
    // The zeros are an empty part, of type 0 and size 0, that ends the list.
    out.Write(RecordType::kObj, CommonData(ObjectKind::kChart, object, kChartFlags).U32(0));
    // The chart has to follow its OBJ at once: DrawingReader takes a BOF for a chart only while
    // that object is open.
    WriteEmbeddedChart(chart.chart, grid.BoxOf(chart.anchor), tables, out);
  };
  return {.type = kControlShape,
          .properties = {{kLocks, {0x01040104}},
                         {escher::kTextSwitches, {kAutomaticMargins}},
                         {kFillColor, {0x0800004E}},
                         {kFillBackColor, {0x0800004D}},
                         {kFillSwitches, {0x00110010}},
                         {kLineColor, {0x0800004D}},
                         {kLineSwitches, {0x00080008}},
                         {kShadowSwitches, {0x00020000}},
                         {kShapeSwitches, {0x00080000}}},
          .place = {chart.anchor, chart.placement},
          .write_object = write};
}

model::Anchor CommentAnchor(CellAddress cell, const model::Comment& comment, const model::Grid& grid) {
  // A box without width counts as no anchor.
  if (grid.BoxOf(comment.anchor).width > 0) return comment.anchor;
  const model::Box home = grid.BoxOf(Area{cell, cell});
  // The top is held within the sheet: a cell that starts at 30 gets its comment at 22.5, one that
  // starts at 0 gets it at 0.
  return grid.AnchorOf({home.left + home.width + kUsualCommentBox.left, std::max(0.0, home.top + kUsualCommentBox.top),
                        kUsualCommentBox.width, kUsualCommentBox.height});
}

void WriteCommentText(const std::string& text, FontTable& fonts, RecordWriter& out) {
  const std::u16string units = ToUtf16(text);
  if (units.size() > kMaxCommentLength) throw Error("메모가 너무 길어 저장할 수 없습니다");
  const int length = static_cast<int>(units.size());
  // There are two runs: one sets the font from character 0, the other marks the end at `length`.
  // Empty text has neither runs nor CONTINUE records.
  const int runs_size = length > 0 ? 2 * kTextRunSize : 0;
  out.WriteWords(RecordType::kTxo, {kLockedTextAtTopLeft, 0, 0, 0, 0, length, runs_size, 0, 0});
  if (length == 0) return;
  out.Write(RecordType::kContinue, Fields().Characters(units));
  out.WriteWords(RecordType::kContinue, {0, fonts.NumberOf(kCommentFont), 0, 0, length, 0, 0, 0});
}

Shape CommentShape(const model::Comment& comment, const model::Anchor& anchor, FontTable& fonts, RecordWriter& out) {
  // This must not use `anchor`: WriteDrawings passes a temporary, which is gone when the function
  // runs. The shape below takes its copy at once.
  const auto write = [&](size_t object) {
    // It starts with a GUID that only has to differ between the comments.
    constexpr size_t kRestOfNoteData = 18;
    Fields fields = CommonData(ObjectKind::kComment, object, kCommentFlags);
    out.Write(RecordType::kObj,
              fields.Append(Part(kNoteData, Fields().U32(out.position()).Zeros(kRestOfNoteData))).U32(0));
    // The text box belongs to the shape's container but comes after the OBJ, so ShapeData and
    // DrawingHead add its eight bytes to their sizes.
    out.Write(RecordType::kMsoDrawing, MakeAtom(Type::kClientTextbox));
    WriteCommentText(comment.text, fonts, out);
  };
  // The switch is marked as meant in both cases, so that its absence is a clear no: the text
  // switches become 0x000A000A with the fit and 0x000A0008 without.
  const uint32_t fit = kFitIsMeant | (comment.auto_size ? escher::kFitShapeToText : 0);
  return {.type = kTextBoxShape,
          .properties = {{kTextId, {0}},
                         {escher::kTextSwitches, {kAutomaticMargins | fit}},
                         {kConnectionSites, {0}},
                         {kFillColor, {0x08000050}},
                         {kFillBackColor, {0x08000050}},
                         {kFillSwitches, {0x00110010}},
                         {kShadowColor, {0}},
                         {kShadowSwitches, {0x00030003}},
                         {kShapeSwitches, {0x000A0000 | (comment.visible ? 0 : kHidden)}}},
          .place = {anchor, model::Placement::kFreeFloating},
          .has_text = true,
          .write_object = write};
}

// Up to where its OBJ record stands.
Fields ShapeData(const Shape& shape, size_t id) {
  Fields atoms = MakeAtom(Type::kShape, Fields().U32(id).U32(kAnchoredShape), shape.type, kShapeVersion);
  atoms.Append(escher::MakeProperties(shape.properties)).Append(escher::MakeAnchor(shape.place));
  atoms.Append(MakeAtom(Type::kClientData));
  return escher::ContainerHeader(Type::kShapeContainer, atoms.size() + (shape.has_text ? escher::kHeaderSize : 0))
      .Append(atoms);
}

// What stands before the first shape.
Fields DrawingHead(const std::vector<Shape>& shapes, size_t drawing) {
  // The group of all takes the cluster's first id: in drawing 2 it has 2048, and the shapes follow
  // from 2049.
  const size_t first_id = drawing * kClusterSize;
  Fields atoms = MakeAtom(Type::kGroup, Fields().Zeros(kGroupBoundsSize), 0, kGroupVersion);
  atoms.Append(MakeAtom(Type::kShape, Fields().U32(first_id).U32(kTopGroup), 0, kShapeVersion));
  const Fields top_group = escher::ContainerHeader(Type::kShapeContainer, atoms.size()).Append(atoms);

  size_t shapes_size = 0;
  // Any id will do for measuring, since it takes four bytes whatever its value. Both outer
  // containers must count these bytes although most go out in later records.
  for (const Shape& shape : shapes)
    shapes_size += ShapeData(shape, 0).size() + (shape.has_text ? escher::kHeaderSize : 0);
  // The count includes the group, and the second number is the last id in use: three shapes in
  // drawing 1 give 4 and 1027.
  Fields head = MakeAtom(Type::kDrawing, Fields().U32(shapes.size() + 1).U32(first_id + shapes.size()), drawing);
  head.Append(escher::ContainerHeader(Type::kGroupContainer, top_group.size() + shapes_size)).Append(top_group);
  return escher::ContainerHeader(Type::kDrawingContainer, head.size() + shapes_size).Append(head);
}

void WriteNotes(const model::Sheet& sheet, RecordWriter& out) {
  // Comments come last among the objects: with three arrows, one chart and two comments this
  // starts at 4, and the notes get 5 and 6.
  size_t object = ShapeCount(sheet) - sheet.comments.size();
  for (const auto& [cell, comment] : sheet.comments) {
    Fields fields;
    fields.U16(cell.row).U16(cell.column).U16(comment.visible ? escher::kNoteShown : 0).U16(++object);
    // Excel wants an author of at least one character.
    out.Write(RecordType::kNote, fields.String(comment.author.empty() ? " " : comment.author).U8(0));
  }
}

}  // namespace

void WriteDrawingGroup(const model::Book& book, RecordWriter& out) {
  Fields clusters;
  size_t drawings = 0;
  size_t shapes = 0;
  size_t next_id = 0;
  for (const model::Sheet& sheet : book.sheets) {
    if (ShapeCount(sheet) == 0) continue;
    const size_t count = ShapeCount(sheet) + 1;
    clusters.U32(++drawings).U32(count);
    shapes += count;
    // One past the last id: three shapes in drawing 2 make a count of 4, have ids up to 2051 and
    // give 2052.
    next_id = drawings * kClusterSize + count;
  }
  if (drawings == 0) return;
  // The second number is one more than the clusters listed. Two sheets with 1 and 3 shapes give
  // 2052, 3, 6 and 2.
  Fields atoms =
      MakeAtom(Type::kDrawingGroup, Fields().U32(next_id).U32(drawings + 1).U32(shapes).U32(drawings).Append(clusters));
  atoms.Append(escher::MakeProperties(
      {{escher::kTextSwitches, {kAutomaticMargins}}, {kFillColor, {0x08000041}}, {kLineColor, {0x08000040}}}));
  const Fields menu_colors = Fields().U32(0x0800000D).U32(0x0800000C).U32(0x08000017).U32(0x100000F7);
  atoms.Append(MakeAtom(Type::kSplitMenuColors, menu_colors, menu_colors.size() / sizeof(uint32_t)));
  out.Write(RecordType::kMsoDrawingGroup,
            escher::ContainerHeader(Type::kDrawingGroupContainer, atoms.size()).Append(atoms));
}

void WriteDrawings(const model::Sheet& sheet, const ChartTables& tables, RecordWriter& out) {
  if (ShapeCount(sheet) == 0) return;
  // The group takes one id of the cluster, which leaves 1023 for shapes. One more would run into
  // the ids of the next drawing.
  if (ShapeCount(sheet) >= kClusterSize) throw Error("시트에 개체가 너무 많아 저장할 수 없습니다");
  const model::Grid grid(tables.book, sheet);
  std::vector<Shape> shapes;
  for (int field = 0; sheet.auto_filter && field < sheet.auto_filter->area.Columns(); ++field) {
    const CellAddress first = sheet.auto_filter->area.first;
    shapes.push_back(ArrowShape({first.row, first.column + field}, sheet.auto_filter->filters.contains(field), out));
  }
  for (const model::ChartObject& chart : sheet.chart_objects) shapes.push_back(ChartShape(chart, grid, tables, out));
  for (const auto& [cell, comment] : sheet.comments) {
    shapes.push_back(CommentShape(comment, CommentAnchor(cell, comment, grid), tables.fonts, out));
  }

  const size_t drawing = DrawingNumber(tables.book, sheet);
  for (size_t object = 1; object <= shapes.size(); ++object) {
    const Shape& shape = shapes[object - 1];
    // The head opens the outer containers once, in the first record; the later records go on with
    // their content.
    Fields data = object == 1 ? DrawingHead(shapes, drawing) : Fields();
    out.Write(RecordType::kMsoDrawing, data.Append(ShapeData(shape, drawing * kClusterSize + object)));
    shape.write_object(object);
  }
  WriteNotes(sheet, out);
}

}  // namespace excel::xls
