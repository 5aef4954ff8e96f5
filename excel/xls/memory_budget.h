#pragma once

#include <cstddef>

#include "excel/model/error.h"

namespace excel::xls {

inline constexpr size_t kMaxFileSize = 32 << 20;

[[noreturn]] inline void ThrowTooLarge() { throw Error("통합 문서가 너무 커서 열 수 없습니다."); }

// A few bytes of a file can stand for many of the model. What the reader builds is counted, roughly, against one limit.
class MemoryBudget {
 public:
  // Beside its content, an entry of a map or a shared object takes about this much.
  static constexpr size_t kOverhead = 48;
  // Merges, rules and names are searched one by one at each question. To bound that time they count as far more than
  // they take, and sheets as more still.
  static constexpr size_t kListEntry = 1 << 10;
  static constexpr size_t kSheet = 64 << 10;

  // Throws when the limit is passed.
  void Spend(size_t bytes) {
    if (bytes > left_) ThrowTooLarge();
    left_ -= bytes;
  }

 private:
  size_t left_ = 136 << 20;
};

}  // namespace excel::xls
