#pragma once

#include <vector>

#include "excel/xls/chart/part_writer.h"

namespace excel::xls::chart {

// The series that are drawn together.
struct Group {
  model::ChartType type;
  bool secondary = false;

  bool operator==(const Group&) const = default;
};

// The primary ones first. Throws when the series do not go together.
std::vector<Group> GroupsOf(const model::Chart& chart);

// AxesUsed and each AxisParent with its axes, their titles and its groups; the first also has the plot area and the
// legend. Throws for a kind other than columns, bars, lines, areas, pies and doughnuts.
void WriteAxisGroups(const PartWriter& parts, const std::vector<Group>& groups);

}  // namespace excel::xls::chart
