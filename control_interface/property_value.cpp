/*
 * Brings Booleans and both integer widths to one 32-bit number, which As converts further; a float
 * is refused, not rounded.
 */
#include "control_interface/property_value.h"

namespace control_interface {

int32_t WholeNumber(const PropertyValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? -1 : 0;
  if (const auto* number = std::get_if<int16_t>(&value)) return *number;
  if (const auto* number = std::get_if<int32_t>(&value)) return *number;
  throw ControlError("값이 정수가 아닙니다");
}

}  // namespace control_interface
