/*
 * Gives error codes their text and handles the two forms in which a Value holds text. The
 * constructor picks the plain form when there are neither runs nor guides, and the readers accept
 * both.
 */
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

Value::Value(RichText text) {
  if (text.runs.empty() && text.phonetics.empty()) {
    content_ = std::make_shared<const std::string>(std::move(text.text));
  } else {
    content_ = std::make_shared<const RichText>(std::move(text));
  }
}

const std::string& Value::text() const {
  const Rich* rich = std::get_if<Rich>(&content_);
  // A value that is not text makes std::get throw std::bad_variant_access.
  return rich ? (*rich)->text : *std::get<Plain>(content_);
}

RichText Value::rich_text() const {
  const Rich* rich = std::get_if<Rich>(&content_);
  // Plain text comes back with empty runs and phonetics.
  return rich ? **rich : RichText{text()};
}

}  // namespace excel::model
