#pragma once

#include "excel/model/book.h"

namespace excel::formula {

// Where a formula stands: its relative references count from the cell, and those without a sheet mean this one.
struct Site {
  const model::Book& book;
  // Nothing for a name of the whole workbook.
  const model::Sheet* sheet = nullptr;
  CellAddress cell;
};

}  // namespace excel::formula
