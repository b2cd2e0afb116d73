/*
 * Builds a fixed list of child objects for the painted table and answers lookups by index, by
 * object and by point from it. The constructor creates and registers the items, and the destructor
 * releases them by id.
 */
#include "game/AccessibleTable.h"

#include "game/AccessibleCard.h"
#include "game/AccessibleHandName.h"
#include "game/GameAnnouncer.h"
#include <QCoreApplication>

TAccessibleTable::TAccessibleTable(QWidget* area, TFrameGame* game)
    : QAccessibleWidget(area, QAccessible::Pane), FGame(game) {
  // With five cards to a hand, indexes 0 to 4 are the dealer's slots 1 to 5, 5 and 6 are the
  // dealer's and player's hand names, and 7 is the player's slot 1 (7 - 7 + 1).
  for (int index = 0; index < TableChildren; ++index) {
    QAccessibleInterface* item = nullptr;
    if (index < DealerNameChild)
      item = new TCardItem(this, game, TSide::Dealer, index + 1);
    else if (index == DealerNameChild)
      item = new THandNameItem(this, game, TSide::Dealer);
    else if (index == PlayerNameChild)
      item = new THandNameItem(this, game, TSide::Player);
    else
      item = new TCardItem(this, game, TSide::Player, index - FirstPlayerCard + 1);
    FItems[index] = item;
    FIds[index] = QAccessible::registerAccessibleInterface(item);
  }
}

TAccessibleTable::~TAccessibleTable() {
  // Deleting by id also frees the item, so FItems must not be deleted as well.
  for (QAccessible::Id id : FIds)
    QAccessible::deleteAccessibleInterface(id);
}

QString TAccessibleTable::text(QAccessible::Text t) const {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  if (t == QAccessible::Description && FGame && FGame->FAnnouncer)
    return FGame->FAnnouncer->WhereAmI();
#endif
  //: The screen reader's name of the card table.
  return t == QAccessible::Name ? QCoreApplication::translate("TGameAccessibility", "Table")
                                : QAccessibleWidget::text(t);
}

QAccessibleInterface* TAccessibleTable::child(int index) const {
  return index >= 0 && index < TableChildren ? FItems[index] : nullptr;
}

int TAccessibleTable::indexOfChild(const QAccessibleInterface* child) const {
  for (int index = 0; index < TableChildren; ++index)
    if (FItems[index] == child)
      return index;
  return -1;
}

QAccessibleInterface* TAccessibleTable::childAt(int x, int y) const {
  // The first match in child order wins, so the lower index is returned where places overlap.
  for (QAccessibleInterface* item : FItems)
    if (!item->state().invisible && item->rect().contains(x, y))
      return item;
  return nullptr;
}
