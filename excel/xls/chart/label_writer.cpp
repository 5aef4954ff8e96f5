/*
 * Writes data labels in two layers: the older records carry as much as OldPart allows, and an
 * extension follows where that loses something. WriteLabelTexts walks the series, writes the label
 * of the whole before those of its points, and then has the LabelWriter close what the first
 * extension opened. WriteAttachedLabel uses the same OldPart, so both kinds of older record agree.
 */
#include "excel/xls/chart/label_writer.h"

#include <utility>

#include "excel/xls/chart/label_bits.h"

namespace excel::xls::chart {
namespace {

// What a StartBlock says that the newer records within it belong to.
constexpr int kLabelBlock = 0x02;
constexpr int kChartBlock = 0x0D;
constexpr int kDataLabelContext = 5;

uint16_t Encode(const model::DataLabel& label, uint16_t LabelBits::*record, uint16_t pair = 0) {
  // In a Text, category and percentage together give 0x0800 | 0x1000 | 0x4000 = 0x5800.
  uint16_t flags = label.category && label.percent ? pair : 0;
  for (const LabelBits& bits : kLabelBits) flags |= label.*bits.part ? bits.*record : 0;
  return flags;
}

// What Excel 97 can show of the label, and so what the older records may say. A typed text stands in for the value.
model::DataLabel OldPart(const model::DataLabel& label) {
  // Value with category leaves just the value. A shown label with neither category nor percentage,
  // such as a bubble size alone, becomes the value too.
  if (label.percent && !label.value) return {.percent = true, .category = label.category};
  if (label.category && !label.value) return {.category = true};
  return {.value = label.IsShown()};
}

bool NeedsExtension(const model::DataLabel& label) {
  // Value with category has the extension bits 0x0006 but its old part 0x0004, so it needs the
  // extension. A typed text rules it out.
  return !label.text &&
         (label.separator || Encode(label, &LabelBits::extension) != Encode(OldPart(label), &LabelBits::extension));
}

class LabelWriter {
 public:
  explicit LabelWriter(const PartWriter& parts) : parts_(parts), out_(parts.out()) {}

  void Write(const model::DataLabel& label, int series, int point) {
    uint16_t flags = Encode(OldPart(label), &LabelBits::text, kTextPair);
    if (!label.text) flags |= kAutomaticText;
    // A label that shows nothing is still written, as this flag is how a point hides what its
    // series shows.
    if (!label.IsShown()) flags |= kDeletedText;
    parts_.WriteBlock(kText, parts_.TextFields(flags, model::kAutomaticColor), [&] {
      parts_.WritePosition();
      parts_.WriteLink(Role::kName, {}, label.number_format);
      if (label.text) parts_.WriteSeriesText(*label.text);
      out_.WriteWords(kObjectLink, {static_cast<int>(TextOwner::kPoint), series, point});
      if (NeedsExtension(label)) WriteExtension(label, series, point);
    });
  }

  void Finish() {
    // Must follow the last Write, or the chart's block would end before a later extension.
    if (extended_) WriteBlockMark(kEndBlock, kChartBlock);
  }

 private:
  void WriteBlockMark(RecordType type, int kind, int context = 0, int point = 0, int series = 0) {
    out_.WriteWords(type, {static_cast<int>(type), 0, kind, context, point, series});
  }

  void WriteExtension(const model::DataLabel& label, int series, int point) {
    // Holds for the first extension alone: the exchange sets the flag and returns its old state.
    if (!std::exchange(extended_, true)) {
      // Excel 2003 as the writer, and the three ranges of newer records that it knows.
      out_.WriteWords(kChartFrtInfo,
                      {static_cast<int>(kChartFrtInfo), 0, 0x0A0A, 3, 0x0850, 0x085A, 0x0861, 0x0861, 0x086A, 0x086B});
      WriteBlockMark(kStartBlock, kChartBlock);
    }
    WriteBlockMark(kStartBlock, kLabelBlock, kDataLabelContext, point, series);
    Fields fields;
    // The header of a newer record starts by repeating the record's type; the rest is left zero.
    fields.U16(static_cast<uint16_t>(kDataLabExtContents)).Zeros(kFutureHeaderSize - sizeof(uint16_t));
    out_.Write(kDataLabExtContents, fields.U16(Encode(label, &LabelBits::extension)).String(plot::Separator(label)));
    WriteBlockMark(kEndBlock, kLabelBlock);
  }

  const PartWriter& parts_;
  RecordWriter& out_;
  bool extended_ = false;
};

}  // namespace

void WriteAttachedLabel(const model::DataLabel& label, RecordWriter& out) {
  if (label.IsShown())
    out.WriteWords(kAttachedLabel, {Encode(OldPart(label), &LabelBits::attached_label, kAttachedPair)});
}

void WriteLabelTexts(const PartWriter& parts) {
  LabelWriter writer(parts);
  int number = 0;
  for (const model::Series& series : parts.site().chart.series) {
    if (series.labels.IsShown()) writer.Write(series.labels, number, kWholeSeries);
    for (const auto& [point, label] : series.point_labels) writer.Write(label, number, point);
    // Series without labels count as well, as an ObjectLink names a series by its place in the
    // chart.
    ++number;
  }
  writer.Finish();
}

}  // namespace excel::xls::chart
