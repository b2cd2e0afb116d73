#include "game/TableKeys.h"

#include <QKeyEvent>

#include <optional>

namespace {

// The keys of the table as a US keyboard prints them, each with its place:
// the Linux input code of the key there, which is also its PC scan code.
struct TPlacedKey {
  int Key;
  unsigned Place;
  TTableKey Meaning;
  bool NumberRow;
};

const TPlacedKey PlacedKeys[] = {
    {Qt::Key_1, 2, TTableKey::Card1, true},  {Qt::Key_2, 3, TTableKey::Card2, true},
    {Qt::Key_3, 4, TTableKey::Card3, true},  {Qt::Key_4, 5, TTableKey::Card4, true},
    {Qt::Key_5, 6, TTableKey::Card5, true},  {Qt::Key_B, 48, TTableKey::Bet, false},
    {Qt::Key_H, 35, TTableKey::Hint, false},
};

// X servers and Wayland compositors number a key by its Linux input code
// plus 8; Windows gives the PC scan code itself. Elsewhere (the offscreen
// platform, a synthesised event) the place is unknown.
std::optional<unsigned> PlaceOf(const QKeyEvent& event, QStringView platform) {
  const unsigned scanCode = event.nativeScanCode();
  if (scanCode == 0)
    return std::nullopt;
  if (platform == u"xcb" || platform.startsWith(u"wayland"))
    return scanCode >= 8 ? std::optional(scanCode - 8) : std::nullopt;
  if (platform == u"windows")
    return scanCode;
  return std::nullopt;
}

const TPlacedKey* AtPlace(std::optional<unsigned> place) {
  for (const TPlacedKey& key : PlacedKeys)
    if (place == key.Place)
      return &key;
  return nullptr;
}

// What the key prints: its text, or where an event carries none (a key
// synthesised by a test or an assistive tool), the character of Qt's key.
// The text comes first because Qt's key is the character's capital, and a
// capital can stand for two letters (Turkish ı and i are both Key_I).
std::optional<QChar> Printed(const QKeyEvent& event) {
  const QString text = event.text();
  if (!text.isEmpty() && text.front().isPrint())
    return text.front();
  const int key = event.key();
  if (key > 0 && key <= 0xffff && QChar(key).isPrint())
    return QChar(key);
  return std::nullopt;
}

// Scripts other than Latin: the layout's letters are not ours to read, and
// its keys stand for the US keys in their places.
bool NonLatin(QChar c) {
  const QChar::Script script = c.script();
  return script != QChar::Script_Latin && script != QChar::Script_Common && script != QChar::Script_Inherited;
}

TTableKey PrintedOrPlaced(const QKeyEvent& event, QStringView platform, bool shifted) {
  const std::optional<QChar> printed = Printed(event);
  const TPlacedKey* placed = AtPlace(PlaceOf(event, platform));
  // A decimal digit in any script, on the number row, the keypad or a level
  // of its own (Arabic ١ to ٥), with or without Shift; AZERTY's ² key prints
  // no decimal digit.
  if (printed && printed->isDigit()) {
    const int digit = printed->digitValue();
    return digit >= 1 && digit <= 5 ? TTableKey(int(TTableKey::Card1) + digit - 1) : TTableKey::None;
  }
  if (placed && placed->NumberRow)
    return placed->Meaning;
  if (shifted || !printed)
    return TTableKey::None;
  if (NonLatin(*printed))
    return placed ? placed->Meaning : TTableKey::None;
  for (const TPlacedKey& key : PlacedKeys)
    if (!key.NumberRow && printed->toUpper() == QChar(key.Key))
      return key.Meaning;
  return TTableKey::None;
}

} // namespace

TTableKey TableKeyOf(const QKeyEvent& event, QStringView platform) {
  // The keypad's keys and a layout's own level switch (AltGr on X) change
  // what a key prints, not what it commands.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return TTableKey::None;
  const bool shifted = modifiers.testFlag(Qt::ShiftModifier);
  switch (event.key()) {
  case Qt::Key_Backtab: return TTableKey::FocusBack;
  case Qt::Key_Tab: return shifted ? TTableKey::FocusBack : TTableKey::FocusNext;
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Space: return shifted ? TTableKey::None : TTableKey::Accept;
  default: return PrintedOrPlaced(event, platform, shifted);
  }
}

int CardOf(TTableKey key) {
  const int card = int(key) - int(TTableKey::Card1) + 1;
  return card >= 1 && card <= 5 ? card : 0;
}
