#pragma once

// What a key means on the table, whatever the player's keyboard layout. A
// key means what the layout prints on it: a Latin layout's own B and H, the
// digits wherever the layout puts them, with or without Shift. Where the
// layout prints no Latin letter or digit (Cyrillic, Arabic, Greek...), the
// key stands for the US key in its place, and so does any key of the number
// row that prints no digit (AZERTY's unshifted row). Ctrl, Alt and Meta
// belong to the menus and the desktop: no combination with them is the
// table's.

#include <QStringView>

class QKeyEvent;

enum class TTableKey { None, Card1, Card2, Card3, Card4, Card5, Bet, Accept, Hint, FocusNext, FocusBack };

// The platform is Qt's name for it (QGuiApplication::platformName()): it
// says what the event's native scan code counts.
TTableKey TableKeyOf(const QKeyEvent& event, QStringView platform);

// The place of a card key's card, 1 to 5; 0 for any other key.
int CardOf(TTableKey key);
