#pragma once

#include <stdexcept>

namespace excel {

// Every failure of the spreadsheet layer. The reason is Korean and fit to be shown to the user.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace excel
