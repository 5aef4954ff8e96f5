#include "excel/model/value.h"

namespace excel::model {

std::string_view ErrorText(ErrorCode code) {
  switch (code) {
    case ErrorCode::kNull:
      return "#NULL!";
    case ErrorCode::kDivisionByZero:
      return "#DIV/0!";
    case ErrorCode::kValue:
      return "#VALUE!";
    case ErrorCode::kReference:
      return "#REF!";
    case ErrorCode::kName:
      return "#NAME?";
    case ErrorCode::kNumber:
      return "#NUM!";
    case ErrorCode::kNotAvailable:
      break;
  }
  return "#N/A";
}

}  // namespace excel::model
