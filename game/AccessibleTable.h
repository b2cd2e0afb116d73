#pragma once

#include "game/AccessibleCard.h"
#include "game/AccessibleHandName.h"
#include "game/GameAnnouncer.h"
#include "game/ScreenGame.h"
#include "game/ScreenGameAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <array>

constexpr int TableChildren = TGameAccessibility::TableChildren;
constexpr int DealerNameChild = HandSize;
constexpr int PlayerNameChild = HandSize + 1;
constexpr int FirstPlayerCard = HandSize + 2;

// The card area: both rows of cards and the hand names between them.
class TAccessibleTable : public QAccessibleWidget {
public:
  TAccessibleTable(QWidget* area, TFrameGame* game)
      : QAccessibleWidget(area, QAccessible::Pane), FGame(game) {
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
  ~TAccessibleTable() override {
    for (QAccessible::Id id : FIds)
      QAccessible::deleteAccessibleInterface(id);
  }

  // Where the player is, said when the table takes the focus. With Qt's
  // announcements it is said as one of them instead: a screen reader that
  // reads a panel's description as its text says it a second time after the
  // role.
  QString text(QAccessible::Text t) const override {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (t == QAccessible::Description && FGame && FGame->FAnnouncer)
      return FGame->FAnnouncer->WhereAmI();
#endif
    //: The screen reader's name of the card table.
    return t == QAccessible::Name ? QCoreApplication::translate("TGameAccessibility", "Table")
                                  : QAccessibleWidget::text(t);
  }
  int childCount() const override { return TableChildren; }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < TableChildren ? FItems[index] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int index = 0; index < TableChildren; ++index)
      if (FItems[index] == child)
        return index;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (QAccessibleInterface* item : FItems)
      if (!item->state().invisible && item->rect().contains(x, y))
        return item;
    return nullptr;
  }

private:
  QPointer<TFrameGame> FGame;
  std::array<QAccessibleInterface*, TableChildren> FItems{};
  std::array<QAccessible::Id, TableChildren> FIds{};
};
