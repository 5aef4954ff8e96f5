#pragma once

#include "excel/plot/series_data.h"
#include "platform/printing/canvas.h"

namespace platform {

// Draws the chart's first series as columns, with its two axes and its gridlines: the one kind that is printed.
void PaintColumnChart(Canvas& canvas, const excel::plot::ChartSite& site, const QRectF& box);

}  // namespace platform
