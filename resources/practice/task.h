#pragma once

#include <functional>
#include <string>
#include <vector>

#include "excel/model/book.h"

namespace practice {

namespace model = excel::model;

// The worksheet that is being worked on, and the chart that is being made from it.
struct Canvas {
  // An absolute reference to cells of the worksheet, as names and charts hold it.
  model::FormulaPtr ReferenceTo(const excel::Area& area) const;

  model::Book& book;
  model::Sheet& sheet;
  model::Chart& chart;
};

using Edit = std::function<void(Canvas&)>;

// What the task page asks for, and what doing it changes. A task stands for one graded item.
struct Task {
  // Names the other tasks of the same list, counted from 1, that cannot be right when this one is left out.
  Task Affecting(std::vector<int> tasks) const {
    Task task = *this;
    task.affects = std::move(tasks);
    return task;
  }

  // A line that begins with "▶" is a detail of the line before it.
  std::vector<std::string> wording;
  std::vector<Edit> changes;
  // What the starting workbook must already have for the task's sake.
  std::vector<Edit> preparations;
  std::vector<int> affects;
};

// Both as one task.
Task operator+(Task first, const Task& second);

}  // namespace practice
