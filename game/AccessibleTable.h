#pragma once

#include "game/ScreenGame.h"
#include "game/ScreenGameAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <array>

constexpr int TableChildren = TGameAccessibility::TableChildren;
constexpr int DealerNameChild = HandSize;
constexpr int PlayerNameChild = HandSize + 1;
constexpr int FirstPlayerCard = HandSize + 2;

// The card area: both rows of cards and the hand names between them.
class TAccessibleTable : public QAccessibleWidget {
public:
  TAccessibleTable(QWidget* area, TFrameGame* game);
  ~TAccessibleTable() override;

  // Where the player is, said when the table takes the focus. With Qt's
  // announcements it is said as one of them instead: a screen reader that
  // reads a panel's description as its text says it a second time after the
  // role.
  QString text(QAccessible::Text t) const override;
  int childCount() const override { return TableChildren; }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

private:
  QPointer<TFrameGame> FGame;
  std::array<QAccessibleInterface*, TableChildren> FItems{};
  std::array<QAccessible::Id, TableChildren> FIds{};
};
