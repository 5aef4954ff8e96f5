#pragma once

#include <QApplication>
#include <QFont>
#include <QWidget>

namespace shell {

// Gives the program its language, style, font and icon. They are the same on every desktop, since the windows' places
// are fixed and their pictures are light.
void SetUpAppearance(QApplication& application);

// 굴림 9 points and bold 돋움 9.75 points, or Nanum's where they are absent.
QFont TextFont();
QFont ScoreFont();

// The font, made smaller until the text's widest line fits.
QFont FitFont(QFont font, const QString& text, int width);

void SetTextColor(QWidget& widget, const QColor& color);

// For the whole program, also over the controls that have a pointer of their own.
void SetHourglass(bool shown);

// Before the window is shown: puts it in the middle of its screen.
void CenterOnScreen(QWidget& window);

}  // namespace shell
