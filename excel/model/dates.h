#pragma once

#include <chrono>

namespace excel {

// A moment as the clock on the wall shows it.
using LocalTime = std::chrono::local_seconds;

LocalTime CurrentLocalTime();

// Whether day numbers count from 1900-01-01 as 1 or from 1904-01-01 as 0.
enum class DateSystem { k1900, k1904 };

}  // namespace excel
