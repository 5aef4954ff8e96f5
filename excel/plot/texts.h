#pragma once

#include <string>

#include "excel/plot/series_data.h"

namespace excel::plot {

enum class TitlePlace { kChart, kCategoryAxis, kValueAxis };

// What a title shows: its cell, its own text or else what Excel puts there.
std::string TitleText(const ChartSite& site, const model::Title& title, TitlePlace place);
int TitleRotation(const model::Chart& chart, const model::Title& title, TitlePlace place);

// Points count from 0.
const model::DataLabel& LabelOf(const model::Series& series, int point);
// What stands between the things that a label shows.
std::string Separator(const model::DataLabel& label);
// Throws when the point has no label.
std::string LabelText(const ChartSite& site, const model::Series& series, int point);

}  // namespace excel::plot
