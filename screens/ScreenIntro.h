#pragma once

// The title sequence shown once at start-up: a black screen, the logo, the
// logo with "Presents" under it, the title picture, then the game. A press of
// any mouse button anywhere on it ends it at once.

#include "screens/ScreenFrame.h"

class QLabel;

class TFrameIntro : public TFrameScreen {
  Q_OBJECT

public:
  // The ticks after activation at which the sequence moves on.
  static constexpr int TickShowLogo = 30;
  static constexpr int TickShowPresents = 80;
  static constexpr int TickShowTitle = 160;
  static constexpr int TickDone = 260;

  explicit TFrameIntro(QWidget* parent = nullptr);

  void TimerTimer() override;
  void FrameMouseDown();

  QLabel* ImageLogo;
  QLabel* LabelPresents;
  QLabel* ImageTitle;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
