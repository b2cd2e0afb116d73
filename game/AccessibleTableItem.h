#pragma once

#include "engine/Rules.h"
#include "game/ScreenGame.h"

#include <QAccessible>
#include <QPointer>
#include <QRect>
#include <QWidget>

// A place in a widget's coordinates, on the screen.
QRect OnScreen(const QWidget* widget, const QRect& local);

// Something painted on the table that has no widget of its own: a card or a
// hand name. The table owns it for as long as the table is there.
class TTableItem : public QAccessibleInterface {
public:
  TTableItem(QAccessibleInterface* table, TFrameGame* game, TSide row)
      : FTable(table), FGame(game), FRow(row) {}

  bool isValid() const override { return FGame && FTable->isValid(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return FTable->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return FTable; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

protected:
  QAccessibleInterface* FTable;
  QPointer<TFrameGame> FGame;
  TSide FRow;
};
