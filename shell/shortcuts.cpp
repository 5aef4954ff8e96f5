#include "shell/shortcuts.h"

#include <algorithm>
#include <utility>

#include "shell/layout.h"

namespace shell {
namespace {

constexpr char kMaintainerLetter = 'M';

// The X key codes of the keys that bear our letters on a Korean keyboard.
constexpr std::pair<quint32, char> kLetterKeys[] = {{41, 'F'}, {30, 'U'}, {32, 'O'}, {43, 'H'}, {58, 'M'}};

// In Hangul mode a key may report its jamo, or nothing, instead of its letter; then its place tells the letter.
int Letter(const QKeyEvent& event) {
  if (event.key() >= Qt::Key_Space && event.key() <= Qt::Key_ydiaeresis) return event.key();
  for (const auto& [code, letter] : kLetterKeys) {
    if (code == event.nativeScanCode()) return letter;
  }
  return Qt::Key_unknown;
}

}  // namespace

std::optional<int> MenuOfShortcut(const QKeyEvent& event) {
  const auto found = std::ranges::find(kMenuLetters, Letter(event));
  if (event.modifiers() != Qt::AltModifier || found == kMenuLetters.end()) return std::nullopt;
  return found - kMenuLetters.begin();
}

bool IsMaintainerChord(const QKeyEvent& event) {
  return event.modifiers() == (Qt::ControlModifier | Qt::AltModifier) && Letter(event) == kMaintainerLetter;
}

}  // namespace shell
