#pragma once

#include <array>
#include <cstdint>

#include "excel/model/chart.h"

// Three records say what a data label shows, each with bits of its own.
namespace excel::xls::chart {

struct LabelBits {
  bool model::DataLabel::*part;
  uint16_t attached_label;
  uint16_t text;
  uint16_t extension;
};

inline constexpr std::array<LabelBits, 5> kLabelBits = {{
    {&model::DataLabel::value, 0x0001, 0x0004, 0x0004},
    {&model::DataLabel::percent, 0x0002, 0x1000, 0x0008},
    {&model::DataLabel::category, 0x0010, 0x4000, 0x0002},
    {&model::DataLabel::bubble_size, 0x0020, 0x2000, 0x0010},
    {&model::DataLabel::series_name, 0x0040, 0x0000, 0x0001},
}};

// Category and percentage together have a further bit, as Excel 97 knew no other pair.
inline constexpr uint16_t kAttachedPair = 0x0004;
inline constexpr uint16_t kTextPair = 0x0800;

}  // namespace excel::xls::chart
