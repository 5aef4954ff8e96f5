#include "excel/model/dates.h"

#include <ctime>

namespace excel {

LocalTime CurrentLocalTime() {
  using namespace std::chrono;
  const std::time_t now = std::time(nullptr);
  const std::tm local = *std::localtime(&now);
  return local_days(year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday) + hours(local.tm_hour) +
         minutes(local.tm_min) + seconds(local.tm_sec);
}

}  // namespace excel
