/*
 * Translates Qt's mouse buttons, modifiers and keys into the numbers that the controls' events
 * carry. KeyCode looks in up to three tables, from the most specific to the most general, and the
 * first match wins. In each, a code is the start of a run plus the offset within it.
 */
#include "controls/input.h"

#include <span>
#include <string_view>

namespace controls {
namespace {

// Consecutive keys with consecutive codes.
struct KeyRun {
  Qt::Key first;
  int16_t code;
  int count = 1;
};

constexpr KeyRun kKeypadKeys[] = {
    {Qt::Key_0, 96, 10},  {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},
    {Qt::Key_Minus, 109}, {Qt::Key_Period, 110},   {Qt::Key_Slash, 111},
};

// Runs rely on the order of Qt's own key values: Left, Up, Right and Down follow one another there
// and become 37 to 40.
constexpr KeyRun kKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20},    {Qt::Key_Hangul, 21},    {Qt::Key_Hangul_Hanja, 25},
    {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33, 2}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36},     {Qt::Key_Left, 37, 4},     {Qt::Key_Print, 44},     {Qt::Key_Insert, 45, 2},
    {Qt::Key_0, 48, 10},    {Qt::Key_A, 65, 26},       {Qt::Key_Meta, 91},      {Qt::Key_Menu, 93},
    {Qt::Key_F1, 112, 24},  {Qt::Key_NumLock, 144, 2},
};

// Signs of the Korean and US keyboards whose keys have consecutive codes.
struct SignRun {
  std::u32string_view signs;
  int16_t code;
};

// Qt reports the sign typed, so the plain and the shifted signs of a key both have to lead to one
// code: '=' and '+' each stand at index 1 and give 187.
constexpr SignRun kSigns[] = {
    {U")!@#$%^&*(", 48}, {U";=,-./`", 186}, {U":+<_>?~", 186}, {U"[\\]'", 219}, {U"{|}\"", 219},
};

int16_t CodeIn(std::span<const KeyRun> runs, Qt::Key key) {
  for (const KeyRun& run : runs) {
    // F5 lies 4 after F1, which gives 112 + 4 = 116.
    if (key >= run.first && key < run.first + run.count) return static_cast<int16_t>(run.code + (key - run.first));
  }
  return 0;
}

}  // namespace

int16_t ButtonState(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
         (buttons & Qt::MiddleButton ? 4 : 0);
}

int16_t ShiftState(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

int16_t KeyCode(QKeyCombination pressed) {
  if (pressed.keyboardModifiers() & Qt::KeypadModifier) {
    // Tried first because the keypad has codes of its own: its asterisk is 106, while the one on
    // the 8 key is 56. Keypad keys missing here, such as Enter, go on to the other tables.
    if (const int16_t code = CodeIn(kKeypadKeys, pressed.key())) return code;
  }
  for (const SignRun& run : kSigns) {
    const size_t index = run.signs.find(static_cast<char32_t>(pressed.key()));
    if (index != run.signs.npos) return static_cast<int16_t>(run.code + index);
  }
  return CodeIn(kKeys, pressed.key());
}

}  // namespace controls
