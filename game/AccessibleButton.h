/*
 * Presents a painted button as one accessible object with a single action, holding the fixed name
 * and key text it was constructed with and leaving whatever changes to the game.
 */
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

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override;

private:
  // Turns null by itself when the game is destroyed, so it is tested before each use.
  QPointer<TFrameGame> FGame;
  int FTarget;
  QString FName;
  QString FKey;
};
