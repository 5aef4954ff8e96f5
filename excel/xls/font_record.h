#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "excel/model/style.h"
#include "excel/xls/record_writer.h"

// Fonts and colours, which cells, comments and charts all name by number.
namespace excel::xls {

// The file's numbers for the colours that the system chooses.
inline constexpr uint16_t kSystemForeground = 0x40;
inline constexpr uint16_t kSystemBackground = 0x41;
inline constexpr uint16_t kAutomaticFontColor = 0x7FFF;

inline constexpr uint16_t kNormalWeight = 400;
// From this weight on a font counts as bold.
inline constexpr uint16_t kSemiBoldWeight = 600;
inline constexpr uint16_t kBoldWeight = 700;

// Every system colour is automatic.
model::ColorIndex DecodeColor(uint32_t number);
// `automatic` is the number that stands for the automatic colour in this place.
uint16_t EncodeColor(model::ColorIndex color, uint16_t automatic);

// The FONT records of a workbook by their numbers, among which there is no 4.
class FontTable {
 public:
  // For reading: takes the next FONT record.
  void Read(Record record);
  // A number that names no font gives the default font.
  const model::Font& At(uint16_t number) const { return *SharedAt(number); }
  const std::shared_ptr<const model::Font>& SharedAt(uint16_t number) const;

  // For writing: gives the font a record of its own and returns its number.
  uint16_t Add(const model::Font& font);
  // The number of an equal font; adds it if there is none.
  uint16_t NumberOf(const model::Font& font);
  void Write(RecordWriter& out) const;

 private:
  std::vector<std::shared_ptr<const model::Font>> fonts_;
};

}  // namespace excel::xls
