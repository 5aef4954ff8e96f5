#pragma once

#include <cstddef>

#include "excel/model/error.h"

namespace excel::xls {

inline constexpr size_t kMaxFileSize = 32 << 20;

[[noreturn]] inline void ThrowTooLarge() { throw Error("통합 문서가 너무 커서 열 수 없습니다."); }

// A few bytes of a file can stand for many of the model. What the reader builds is counted, roughly, against one limit.
class MemoryBudget {
 public:
  // Throws when the limit is passed.
  void Spend(size_t bytes) {
    if (bytes > left_) ThrowTooLarge();
    left_ -= bytes;
  }

 private:
  size_t left_ = 128 << 20;
};

}  // namespace excel::xls
