#pragma once

#include <string>
#include <utility>
#include <vector>

#include "excel/plot/texts.h"
#include "excel/xls/chart/records.h"
#include "excel/xls/chart_writer.h"

namespace excel::xls::chart {

// Writes what many parts of one chart have: a frame, a font, a text, a link to cells.
class PartWriter {
 public:
  // All must outlive the writer.
  PartWriter(const model::Chart& chart, const ChartTables& tables, RecordWriter& out)
      : site_{tables.book, chart}, tables_(tables), out_(out) {}

  const plot::ChartSite& site() const { return site_; }
  RecordWriter& out() const { return out_; }

  // A record, and between a Begin and an End what `children` writes.
  template <typename Children>
  void WriteBlock(RecordType type, const Fields& fields, Children children) const {
    out_.Write(type, fields);
    out_.Write(kBegin);
    children();
    out_.Write(kEnd);
  }

  // The Fbi records of a chart of that size, before any font is written.
  void WriteScaledFonts(const model::Box& box);
  void WriteFont(const model::Font& font) const;

  void WriteLine(model::Outline outline, uint16_t flags = 0) const;
  void WriteArea(model::ColorIndex color, uint16_t flags = 0) const;
  void WriteFormats(const model::Frame& frame, uint16_t area_flags = 0) const;
  void WriteFrame(const model::Frame& frame) const;
  void WritePosition(uint16_t mode = kRelativeToParent) const;

  void WriteLink(Role role, const model::DataSource& source = {}, const std::optional<std::string>& format = {}) const;
  void WriteSeriesText(const std::string& text) const;
  // The fields of a Text record.
  Fields TextFields(uint16_t flags, model::ColorIndex color, int rotation = 0) const;
  // A text that only holds a font.
  void WriteFontText(const model::Font& font) const;
  void WriteTitle(const model::Title& title, plot::TitlePlace place) const;

  // As a record holds it: red, green, blue and a spare byte.
  Fields Rgb(model::ColorIndex color, uint32_t automatic = 0) const;

 private:
  uint16_t FontNumber(const model::Font& font) const;
  void WriteRuns(const model::Title& title) const;

  plot::ChartSite site_;
  const ChartTables& tables_;
  RecordWriter& out_;
  std::vector<std::pair<model::Font, uint16_t>> scaled_fonts_;
};

uint16_t EncodeRotation(int rotation);
// The coarser form of a rotation that Excel 95 had, and that the records still hold beside it.
uint16_t EncodeOrientation(int rotation);

}  // namespace excel::xls::chart
