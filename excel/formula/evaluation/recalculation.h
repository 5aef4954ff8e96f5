#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "excel/formula/evaluation/operand.h"

namespace excel::formula {

struct PlacedCell {
  const model::Sheet* sheet = nullptr;
  CellAddress address;
  const model::Cell* cell = nullptr;
};

// What has made results stale.
struct Change {
  bool everything = false;
  bool clock = false;
  // Results of 0 and 1 are not to be trusted.
  bool zeros_and_ones = false;
  // Cells that were written.
  std::vector<Cells> cells;
};

bool ReadsClock(const model::Token& token);
bool IsZeroOrOne(const model::Value& value);

// Computes anew the formulas that a change reaches, each after its precedents and only once. It writes into the cells
// of the workspace's workbook, which must not be a constant one. Every call may throw OutOfWork.
class Recalculation {
 public:
  // A trial is the calculation for one cell of a data table: its results are taken back when it ends.
  enum class Mode { kLasting, kTrial };

  Recalculation(Workspace& workspace, Change change, Mode mode = Mode::kLasting)
      : workspace_(workspace), change_(std::move(change)), mode_(mode) {}
  ~Recalculation();
  Recalculation(const Recalculation&) = delete;
  Recalculation& operator=(const Recalculation&) = delete;

  // Brings a formula cell and its precedents up to date. Chains of any length take no room on the call stack.
  void Settle(const PlacedCell& root);

 private:
  // What a formula reads, also through names.
  struct Precedents {
    Areas areas;
    bool clock = false;
  };

  Precedents PrecedentsOf(const PlacedCell& placed);
  void ForEachFormula(const Areas& areas, const std::function<void(const PlacedCell&)>& visit);
  bool IsStale(const PlacedCell& placed);
  void Refresh(const PlacedCell& placed);
  std::optional<model::Value> ResultOf(const PlacedCell& placed);
  std::optional<model::Value> TableResultOf(const PlacedCell& placed);
  void Store(const model::Cell& cell, model::Value value);

  Workspace& workspace_;
  Change change_;
  Mode mode_;
  // Whether every stale formula could be evaluated.
  bool is_complete_ = true;
  // The cells that are up to date, and whether the change reached them.
  std::unordered_map<const model::Cell*, bool> settled_;
  std::unordered_map<const model::Formula*, std::optional<Operand>> array_results_;
  std::vector<std::pair<model::Cell*, model::Value>> overwritten_;
};

}  // namespace excel::formula
