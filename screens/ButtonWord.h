#pragma once

// How the table's buttons letter their words: white bold capitals a pixel
// apart, at the largest size up to the pictures' own at which the word fits
// inside the button, down to a floor.

#include <QFont>
#include <QString>

constexpr int ButtonWordPx = 11;
constexpr int SmallestButtonWordPx = 6;
constexpr int ButtonWordSpacing = 1;

// Whether the text is written in a script whose letters join one another
// (Arabic and its kin, and the scripts hung from a headline): space set
// between its letters would break every join.
bool LettersJoin(const QString& text);

// The font the word is drawn in to fit a width: spaced unless its letters
// join, and at the floor a word that is still too wide.
QFont ButtonWordFont(const QString& word, int width);

// The word's width as drawn: the spacing after its last letter falls into
// the margin and is not counted.
int ButtonWordWidth(const QString& word, const QFont& font);
