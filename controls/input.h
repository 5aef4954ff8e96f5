#pragma once

#include <QPoint>
#include <Qt>
#include <cstdint>

namespace controls {

inline constexpr int16_t kLeftButton = 1;

// A mouse notification in the terms of the controls' events.
struct Mouse {
  int16_t button;   // The one that went down or up; in a move, all that are held.
  int16_t shift;    // See ShiftState.
  QPoint position;  // In pixels of the surface.
};

// Left 1, right 2, middle 4.
int16_t ButtonState(Qt::MouseButtons buttons);

// Shift 1, Ctrl 2, Alt 4.
int16_t ShiftState(Qt::KeyboardModifiers modifiers);

// The KeyCode of the key events, which names the key and not its character; 0 for a key that has none.
int16_t KeyCode(QKeyCombination pressed);

}  // namespace controls
