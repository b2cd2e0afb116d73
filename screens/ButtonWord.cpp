/*
 * Finds a button word's font by trial: letter spacing is settled first because it counts in the
 * width, then the size drops until the measured word fits.
 */
#include "screens/ButtonWord.h"

#include "screens/Fonts.h"

#include <QFontMetrics>
#include <QList>

bool LettersJoin(const QString& text) {
  // Whole code points are needed: Adlam or Sogdian letters take two UTF-16 units, and half of one
  // has no such script.
  for (const uint letter : text.toUcs4()) {
    switch (QChar::script(letter)) {
    case QChar::Script_Arabic:
    case QChar::Script_Syriac:
    case QChar::Script_Nko:
    case QChar::Script_Mongolian:
    case QChar::Script_Mandaic:
    case QChar::Script_Manichaean:
    case QChar::Script_PsalterPahlavi:
    case QChar::Script_Adlam:
    case QChar::Script_HanifiRohingya:
    case QChar::Script_Sogdian:
    case QChar::Script_PhagsPa:
    case QChar::Script_Devanagari:
    case QChar::Script_Bengali:
    case QChar::Script_Gurmukhi: return true;
    default: break;
    }
  }
  return false;
}

QFont ButtonWordFont(const QString& word, int width) {
  QFont font = UiFont(ButtonWordPx, TWeight::Bold);
  if (!LettersJoin(word))
    font.setLetterSpacing(QFont::AbsoluteSpacing, ButtonWordSpacing);
  // The last pass sets 6 without measuring it, so the floor is accepted whatever the width.
  for (int px = ButtonWordPx; px > SmallestButtonWordPx; --px) {
    if (ButtonWordWidth(word, font) <= width)
      break;
    font.setPixelSize(px - 1);
  }
  return font;
}

int ButtonWordWidth(const QString& word, const QFont& font) {
  // Under percentage spacing, the default, the value is no pixel count, so nothing is subtracted.
  const int trailing = font.letterSpacingType() == QFont::AbsoluteSpacing ? qRound(font.letterSpacing()) : 0;
  return QFontMetrics(font).horizontalAdvance(word) - trailing;
}
