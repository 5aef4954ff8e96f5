#pragma once

#include <QString>
#include <stdexcept>

namespace control_interface {

// Any failure of a control, its library or its container. The text is fit to be shown to the user.
class ControlError : public std::runtime_error {
 public:
  explicit ControlError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

}  // namespace control_interface
