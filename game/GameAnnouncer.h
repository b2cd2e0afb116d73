#pragma once

// What a screen reader says as the turn goes on: short sentences composed
// from what the table shows at the moments the sequencer starts a sound, the
// most important words first, gathered while the game handles one tick or
// one input and then said as one utterance, so that nothing is cut off or
// said twice.

#include "engine/Rules.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>

class TFrameGame;

class TGameAnnouncer {
  Q_DECLARE_TR_FUNCTIONS(TGameAnnouncer)

public:
  explicit TGameAnnouncer(const TFrameGame& game);

  // The moments of a turn, told by the game as they happen.
  void NewGame();
  void Dealt();
  void Marked(int slot, bool wasMarked);
  void BetRaised();
  void BetAtMost();
  // The hand as it was before the exchange, its given-up cards marked.
  void Exchanged(const THand& dealt);
  void DealerExchanges();
  void Result(const QString& result);
  // A prompt or any other text of the status bar; an empty text or one
  // that is already there says nothing.
  void Status(const QString& text);
  // The status bar shows again a text the player has already heard there,
  // such as the prompt after a hint: nothing is said.
  void StatusBack(const QString& text);

  // Where the player is: the prompt, the bet, the money and the bank.
  QString WhereAmI() const;

  // Says what was gathered since the last time, as one utterance.
  void Flush();
  // Whether anything is gathered and not yet said.
  bool Pending() const { return !FPending.isEmpty() || !FPendingStatus.isEmpty(); }

  // Where the utterances go: the screen reader's notifications; tests
  // record them.
  std::function<void(const QString&)> FSay;

private:
  static QString AsSentence(const QString& text);
  void Add(const QString& sentence);
  QString Cards(TSide row) const;

  const TFrameGame& FGame;
  QStringList FPending;
  // The prompt is said last, after what has just happened.
  QString FPendingStatus;
  QString FStatus;
};
