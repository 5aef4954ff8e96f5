#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "excel/model/drawing.h"
#include "excel/xls/record_reader.h"
#include "excel/xls/record_writer.h"

// The drawing format that describes shapes and fills inside records: atoms, within containers.
namespace excel::xls::escher {

enum class Type : uint16_t {
  kDrawingGroupContainer = 0xF000,
  kDrawingContainer = 0xF002,
  kGroupContainer = 0xF003,
  kShapeContainer = 0xF004,
  kDrawingGroup = 0xF006,
  kDrawing = 0xF008,
  kGroup = 0xF009,
  kShape = 0xF00A,
  kProperties = 0xF00B,
  kClientTextbox = 0xF00D,
  kClientAnchor = 0xF010,
  kClientData = 0xF011,
  kSplitMenuColors = 0xF11E,
};

inline constexpr size_t kHeaderSize = 8;

// A property of switches holds them in its lower half, and in its upper half which of them are meant.
inline constexpr uint16_t kTextSwitches = 0x00BF;
inline constexpr uint32_t kFitShapeToText = 0x0002;

// The kinds of object that an OBJ record tells apart.
enum class ObjectKind : uint16_t { kChart = 0x05, kDropDown = 0x14, kComment = 0x19 };
// In a NOTE record.
inline constexpr uint16_t kNoteShown = 0x0002;

struct Atom {
  Type type;
  uint16_t instance;
  // Empty for a container.
  ByteView data;
};

// Takes the next atom off `rest`, or the header of a container, whose content then comes next. Nothing when no whole
// one is left.
std::optional<Atom> TakeAtom(ByteView& rest);

struct Property {
  uint32_t value = 0;
  // What does not fit into the value.
  Bytes data;
};
using Properties = std::map<uint16_t, Property>;

Properties ReadProperties(const Atom& atom);
// 0 where the property is not set.
uint32_t ValueOf(const Properties& properties, uint16_t id);

struct PlacedAnchor {
  model::Anchor anchor;
  model::Placement placement = model::Placement::kMoveAndSize;
};

PlacedAnchor ReadAnchor(const Atom& atom);

// The header alone: the content may follow in later records.
Fields ContainerHeader(Type type, size_t size);
Fields MakeAtom(Type type, const Fields& data = {}, size_t instance = 0, int version = 0);
Fields MakeProperties(const Properties& properties);
Fields MakeAnchor(const PlacedAnchor& placed);

}  // namespace excel::xls::escher
