#pragma once

#include <QIcon>

#include "resources/pictures/picture.h"

// Small square pictures without words, each of which fills its box.
namespace resources {

Picture ProgramSymbol();
// A sheet of paper under a magnifying glass.
Picture DeductionSymbol();

Picture PrintSymbol(const QColor& color);
Picture UpdateSymbol(const QColor& color);
Picture HelpSymbol(const QColor& color);
Picture ExitSymbol(const QColor& color);

// White, for the title band.
Picture MinimiseSymbol();
Picture CloseSymbol();

// For message boxes, whose question has the help symbol.
Picture InformationSymbol();
Picture FailureSymbol();

// The symbol in the sizes that lists and task bars ask for.
QIcon ToIcon(const Picture& symbol);

}  // namespace resources
