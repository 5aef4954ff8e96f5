#pragma once

#include <optional>
#include <span>

#include "excel/model/chart.h"
#include "excel/xls/chart/block.h"
#include "excel/xls/chart_reader.h"

// What many parts of a chart have: a frame, a font, a text, a link to cells.
namespace excel::xls::chart {

// From the format records among `formats`, up to the next AxisLine. What they do not set is automatic.
model::Frame ReadFormats(std::span<const Block> formats);
// From the Frame among the owner's children; neither border nor fill where there is none.
model::Frame ReadFrame(const Block& owner);
model::Outline ReadOutline(const Block& line_format);

// From the FontX among the owner's children.
model::Font ReadFont(const Block* owner, const model::Font& usual, const ChartLookups& lookups);
int DecodeRotation(uint16_t stored);

struct Link {
  model::FormulaPtr cells;
  std::optional<uint16_t> own_number_format;
};

// From the Brai of that role among the owner's children.
Link ReadLink(const Block& owner, Role role, const ChartLookups& lookups);
std::optional<std::string> ReadSeriesText(const Block& owner);

// The DataFormat of a Series as a whole; nothing where there is none.
const Block* SeriesFormat(const Block& series);

uint16_t TextFlags(const Block& text);
// The Text among the parent's children that belongs to `owner`.
const Block* FindText(const Block& parent, TextOwner owner);
// Nothing where there is no text or it was deleted.
std::optional<model::Title> ReadTitle(const Block* text, const model::Font& usual, const ChartLookups& lookups);

}  // namespace excel::xls::chart
