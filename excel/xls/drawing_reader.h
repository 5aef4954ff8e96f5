#pragma once

#include <map>
#include <optional>

#include "excel/model/sheet.h"
#include "excel/xls/chart_reader.h"
#include "excel/xls/drawing_escher.h"
#include "excel/xls/record_reader.h"

namespace excel::xls {

// Gives a worksheet its chart objects and comments. Other shapes are passed over.
class DrawingReader {
 public:
  // Both must outlive the reader.
  DrawingReader(const ChartLookups& lookups, model::Sheet& sheet) : lookups_(lookups), sheet_(sheet) {}

  // Takes the sheet's MSODRAWING, OBJ, TXO, NOTE and BOF records in their order, and ignores any other. After a BOF it
  // reads on in `stream` up to and including that substream's EOF.
  void Read(Record record, RecordReader& stream);

 private:
  // In a large drawing the data also goes on in the CONTINUE records of an OBJ, a TXO or a chart's EOF.
  void KeepShapeData(Record& record);
  void ReadObject(Record& record);
  void ReadText(Record& record);
  void ReadNote(Record& record);
  void ReadSubstream(RecordReader& stream);

  const ChartLookups& lookups_;
  model::Sheet& sheet_;
  // The drawing data since the last object: it describes the shape of the next one.
  Bytes shape_data_;
  // A shape within a group has the group's.
  escher::PlacedAnchor place_;
  // The objects that wait for their chart or text.
  bool chart_is_open_ = false;
  std::optional<uint16_t> open_comment_;
  // By the number of their object, until a NOTE gives them their cell.
  std::map<uint16_t, model::Comment> comments_;
};

}  // namespace excel::xls
