/*
 * Works out what the data labels of a series show by letting settings come down from group to
 * series to point. ReadGroupLabel gives the starting draft; ReadLabels changes it by the series'
 * own DataFormat and Text, then fills point_labels for points with settings of their own. In
 * ReadLabels the AttachedLabel goes before the Text, since the Text may refine or delete what is
 * there.
 */
#include "excel/xls/chart/label_reader.h"

#include "excel/xls/chart/label_bits.h"
#include "excel/xls/chart/part_reader.h"

namespace excel::xls::chart {
namespace {

// Every point may get a copy of these texts.
constexpr size_t kMaxSeparatorLength = 32;
constexpr size_t kMaxFormatSize = 255;

model::DataLabel Decode(uint16_t flags, uint16_t LabelBits::*record, uint16_t pair = 0) {
  model::DataLabel label;
  for (const LabelBits& bits : kLabelBits) label.*bits.part = flags & bits.*record;
  // The pair bit is enough by itself: an AttachedLabel of 0x0004 shows both category and
  // percentage.
  if (flags & pair) label.category = label.percent = true;
  return label;
}

std::optional<model::DataLabel> ReadExtension(const Block& owner) {
  const Block* extension = owner.Find(kDataLabExtContents);
  if (!extension) return std::nullopt;
  Record fields = extension->At(kFutureHeaderSize);
  model::DataLabel label = Decode(fields.U16(), &LabelBits::extension);
  const size_t length = fields.Remaining() > 0 ? fields.U16() : 0;
  // An overlong separator is dropped, while the flags still count.
  if (length > 0 && length <= kMaxSeparatorLength) label.separator = fields.Characters(length);
  return label;
}

std::optional<std::string> ReadNumberFormat(const Block& text, const ChartLookups& lookups) {
  const std::optional<uint16_t> number = ReadLink(text, Role::kName, lookups).own_number_format;
  if (!number) return std::nullopt;
  std::string code = lookups.number_format(*number);
  return code.size() <= kMaxFormatSize ? std::optional(std::move(code)) : std::nullopt;
}

void ApplyAttachedLabel(const Block& data_format, LabelDraft& draft) {
  const std::optional<uint16_t> flags = data_format.WordOf(kAttachedLabel);
  // One that only repeats the one above it must not undo what a Text added there.
  if (!flags || (flags == draft.attached && draft.label.IsShown())) return;
  // Replaces the whole label, including a text, separator or number format from above.
  draft = {Decode(*flags, &LabelBits::attached_label, kAttachedPair), flags};
}

void ApplyText(const Block& text, const ChartLookups& lookups, model::DataLabel& label) {
  const uint16_t flags = TextFlags(text);
  if (flags & kDeletedText) {
    label = {};
    return;
  }
  const model::DataLabel shown = Decode(flags, &LabelBits::text, kTextPair);
  // The extension wins, then the Text's own flags; if those show nothing, the inherited label
  // stays. Text and number format are then taken from this Text even where it has none.
  label = ReadExtension(text).value_or(shown.IsShown() ? shown : label);
  label.text = ReadSeriesText(text);
  label.number_format = ReadNumberFormat(text, lookups);
}

void DropWhatTheKindLacks(const model::ChartType& type, model::DataLabel& label) {
  label.percent &= type.IsRound();
  label.bubble_size &= type.kind == model::ChartKind::kBubble;
}

}  // namespace

LabelDraft ReadGroupLabel(const Block& group, const ChartLookups& lookups) {
  LabelDraft draft;
  if (const Block* format = group.Find(kDataFormat)) ApplyAttachedLabel(*format, draft);
  // The extension is there even while no labels are shown.
  if (draft.label.IsShown()) draft.label = ReadExtension(group).value_or(draft.label);
  // Comes last, since ReadExtension replaces the whole label.
  if (const Block* text = group.Find(kText)) draft.label.number_format = ReadNumberFormat(*text, lookups);
  return draft;
}

void ReadLabels(const Block& block, const LabelTexts& texts, LabelDraft whole, const ChartLookups& lookups,
                model::Series& series) {
  if (const Block* format = SeriesFormat(block)) ApplyAttachedLabel(*format, whole);
  if (texts.contains(kWholeSeries)) ApplyText(*texts.at(kWholeSeries), lookups, whole.label);
  lookups.budget.Spend((texts.size() + block.children().size()) * MemoryBudget::kListEntry);
  DropWhatTheKindLacks(series.type, whole.label);
  series.labels = whole.label;

  for (const Block& format : block.All(kDataFormat)) {
    const uint16_t point = format.At().U16();
    LabelDraft own = whole;
    ApplyAttachedLabel(format, own);
    // While labels are shown, a point that repeats the series' flags keeps an equal label and gets
    // no entry.
    if (point != kWholeSeries && own.label != whole.label) series.point_labels[point] = std::move(own.label);
  }
  // A Text builds on the entry that its point's DataFormat made, or else on the series' label, so
  // this loop must come second.
  for (const auto& [point, text] : texts) {
    if (point != kWholeSeries)
      ApplyText(*text, lookups, series.point_labels.try_emplace(point, whole.label).first->second);
  }
  // Decoding for a point may have brought back a percentage or bubble size that the series' label
  // had lost.
  for (auto& [point, label] : series.point_labels) DropWhatTheKindLacks(series.type, label);
}

}  // namespace excel::xls::chart
