#pragma once

// The game screen: the table, the turn sequencer and the sound calls.
// (A stand-in until the table is built: it ticks and starts nothing.)

#include "screens/ScreenFrame.h"

#include <QString>
#include <functional>

class TFrameGame : public TFrameScreen {
  Q_OBJECT

public:
  explicit TFrameGame(QWidget* parent = nullptr);

  void TimerTimer() override;
  void NewGame();

  // Writes the prompt into the main window's status bar.
  std::function<void(const QString&)> FOnStatus;
};
