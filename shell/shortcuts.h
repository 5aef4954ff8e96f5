#pragma once

#include <QKeyEvent>
#include <optional>

namespace shell {

// Alt with F, U, O or H gives the index of a menu. Like the chord, it holds in any input mode.
std::optional<int> MenuOfShortcut(const QKeyEvent& event);

// Ctrl+Alt+M.
bool IsMaintainerChord(const QKeyEvent& event);

}  // namespace shell
