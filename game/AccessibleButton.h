#pragma once

#include "game/ScreenGame.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QString>
#include <QStringList>

// Bet and Accept: push buttons whose press is a left-button click.
class TAccessibleButton : public QAccessibleWidget {
public:
  TAccessibleButton(QWidget* box, TFrameGame* game, int target, const QString& name, const QString& key)
      : QAccessibleWidget(box, QAccessible::Button), FGame(game), FTarget(target), FName(name), FKey(key) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? FName : QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (!FGame)
      return state;
    state.focusable = true;
    state.focused = FGame->FKeyFocus == FTarget;
    state.pressed = FTarget == TargetBet ? FGame->FBetDown : FGame->FAcceptDown;
    return state;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && FGame)
      FGame->PressTarget(FTarget);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    return action == pressAction() ? QStringList{FKey} : QStringList{};
  }

private:
  QPointer<TFrameGame> FGame;
  int FTarget;
  QString FName;
  QString FKey;
};
