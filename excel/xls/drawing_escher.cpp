/*
 * Turns the bytes of drawing data into atoms, property tables and anchors, and builds such bytes
 * from them. TakeAtom cuts one atom after another off a view, and ReadProperties or ReadAnchor
 * then decodes the data of one. On the way out, Header packs instance and version into the first
 * word of each atom. MakeProperties and MakeAnchor mirror the layouts that the two Read functions
 * expect, so a change to one side needs its match on the other.
 */
#include "excel/xls/drawing_escher.h"

#include <algorithm>
#include <cmath>

namespace excel::xls::escher {
namespace {

constexpr int kVersionBits = 4;
constexpr int kContainerVersion = 0xF;
constexpr int kPropertiesVersion = 3;

constexpr size_t kPropertySize = 6;
constexpr uint16_t kPropertyId = 0x3FFF;
constexpr uint16_t kHasData = 0x8000;

constexpr uint16_t kKeepsPlace = 0x0001;
constexpr uint16_t kKeepsSize = 0x0002;
// An anchor measures in these parts of a cell.
constexpr double kPartsAcross = 1024;
constexpr double kPartsDown = 256;

// Offsets outside the cell are pulled back to its edge: across, 512 gives 0.5, and 1024 and 1500
// both give 1.
model::GridPoint ReadPoint(Record& fields) {
  model::GridPoint point;
  point.cell.column = std::min<int>(fields.U16(), kColumnCount - 1);
  point.across = std::clamp(fields.I16() / kPartsAcross, 0.0, 1.0);
  point.cell.row = fields.U16();
  point.down = std::clamp(fields.I16() / kPartsDown, 0.0, 1.0);
  return point;
}

// `instance` has the upper twelve bits, so it must stay below 4096: 202 with version 2 gives
// 0xCA2.
Fields Header(Type type, size_t size, size_t instance, int version) {
  return Fields().U16(instance << kVersionBits | version).U16(static_cast<uint16_t>(type)).U32(size);
}

}  // namespace

std::optional<Atom> TakeAtom(ByteView& rest) {
  if (rest.size() < kHeaderSize) return std::nullopt;
  Record header(rest);
  const uint16_t options = header.U16();
  const auto type = static_cast<Type>(header.U16());
  // A container's content may go on in later records, so its size is not held against `rest`.
  // Counting it as 0 lets the caller walk on into the content.
  const size_t size = Bits(options, 0, kVersionBits) == kContainerVersion ? 0 : header.U32();
  if (size > rest.size() - kHeaderSize) return std::nullopt;
  const Atom atom = {type, static_cast<uint16_t>(options >> kVersionBits), rest.subspan(kHeaderSize, size)};
  rest = rest.subspan(kHeaderSize + size);
  return atom;
}

Properties ReadProperties(const Atom& atom) {
  const size_t count = std::min<size_t>(atom.instance, atom.data.size() / kPropertySize);
  Record table(atom.data);
  // The data blocks follow the whole table: after three entries they start at byte 18.
  Record data(atom.data.subspan(count * kPropertySize));
  Properties properties;
  for (size_t i = 0; i < count; ++i) {
    const uint16_t id = table.U16();
    Property& property = properties[id & kPropertyId];
    property.value = table.U32();
    if (id & kHasData) property.data = data.Take(std::min<size_t>(property.value, data.Remaining()));
  }
  return properties;
}

uint32_t ValueOf(const Properties& properties, uint16_t id) {
  const auto found = properties.find(id);
  return found == properties.end() ? 0 : found->second.value;
}

PlacedAnchor ReadAnchor(const Atom& atom) {
  using enum model::Placement;
  Record fields(atom.data);
  const uint16_t flags = fields.U16();
  // Braces evaluate from left to right, so the top left point is read first. The first flag wins:
  // 1 and 3 both mean free floating, 2 means move.
  return {.anchor = {ReadPoint(fields), ReadPoint(fields)},
          .placement = flags & kKeepsPlace ? kFreeFloating : (flags & kKeepsSize ? kMove : kMoveAndSize)};
}

Fields ContainerHeader(Type type, size_t size) { return Header(type, size, 0, kContainerVersion); }

Fields MakeAtom(Type type, const Fields& data, size_t instance, int version) {
  return Header(type, data.size(), instance, version).Append(data);
}

Fields MakeProperties(const Properties& properties) {
  Fields fields;
  // The map gives both loops the same order, by which a reader matches blocks to entries. An entry
  // with data states its size in place of the value.
  for (const auto& [id, property] : properties) {
    const bool has_data = !property.data.empty();
    fields.U16(has_data ? id | kHasData : id).U32(has_data ? property.data.size() : property.value);
  }
  for (const auto& [id, property] : properties) fields.Append(property.data);
  return MakeAtom(Type::kProperties, fields, properties.size(), kPropertiesVersion);
}

Fields MakeAnchor(const PlacedAnchor& placed) {
  Fields fields;
  fields.U16((placed.placement == model::Placement::kFreeFloating ? kKeepsPlace : 0) |
             (placed.placement == model::Placement::kMoveAndSize ? 0 : kKeepsSize));
  for (const model::GridPoint& point : {placed.anchor.top_left, placed.anchor.bottom_right}) {
    fields.U16(point.cell.column).U16(std::lround(point.across * kPartsAcross));
    fields.U16(point.cell.row).U16(std::lround(point.down * kPartsDown));
  }
  return MakeAtom(Type::kClientAnchor, fields);
}

}  // namespace excel::xls::escher
