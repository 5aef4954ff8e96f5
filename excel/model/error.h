#pragma once

#include <stdexcept>

namespace excel {

// Every failure of the spreadsheet layer. The reason is Korean and fit to be shown to the user.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A protected file that the password given does not open.
class WrongPassword : public Error {
 public:
  WrongPassword() : Error("암호가 설정된 파일인데 암호가 맞지 않습니다.") {}
};

}  // namespace excel
