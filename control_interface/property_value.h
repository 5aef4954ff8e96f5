#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <variant>

#include "control_interface/control_error.h"
#include "control_interface/font_object.h"

namespace control_interface {

// The value of a property or of an event's argument. Enumerations and colours are 32-bit; no picture is a null image.
using PropertyValue = std::variant<bool, int16_t, int32_t, float, QString, FontObject, QImage>;

// The value as a number, true being -1. Throws ControlError unless it is a Boolean or an integer.
int32_t WholeNumber(const PropertyValue& value);

// Booleans, integers and enumerations convert to one another. Throws ControlError for any other mismatch and for a
// number that does not fit.
template <typename T>
T As(const PropertyValue& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return WholeNumber(value) != 0;
  } else if constexpr (std::is_enum_v<T>) {
    return T{WholeNumber(value)};
  } else if constexpr (std::is_integral_v<T>) {
    const int32_t number = WholeNumber(value);
    if (!std::in_range<T>(number)) throw ControlError(QString("값이 허용 범위를 벗어났습니다: %1").arg(number));
    return static_cast<T>(number);
  } else {
    if (!std::holds_alternative<T>(value)) throw ControlError("값의 형식이 맞지 않습니다");
    return std::get<T>(value);
  }
}

// The reverse of As.
template <typename T>
PropertyValue ToValue(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int32_t>(value);
  } else {
    return value;
  }
}

}  // namespace control_interface
