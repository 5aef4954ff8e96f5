#pragma once

#include <map>
#include <string>

#include "excel/xls/record_writer.h"

namespace excel::xls {

// The number formats of a workbook by their numbers: its FORMAT records over the built-in formats.
class FormatTable {
 public:
  // For reading: takes a FORMAT record.
  void Read(Record record);
  // A number that names no format gives "General".
  std::string At(uint16_t number) const;

  // For writing: adds the format, unless it is built in and means the same in every country.
  uint16_t NumberOf(const std::string& code);
  void Write(RecordWriter& out) const;

 private:
  std::map<uint16_t, std::string> codes_;
};

}  // namespace excel::xls
