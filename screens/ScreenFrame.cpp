#include "screens/ScreenFrame.h"

// Qt composes every widget off-screen and copies it to the window in one
// step, so a screen is double-buffered from its creation on and showing or
// hiding its pictures never flickers.
TFrameScreen::TFrameScreen(QWidget* parent) : QWidget(parent), Timer(new QTimer(this)) {
  resize(Width, Height);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  Timer->setTimerType(Qt::PreciseTimer);
  Timer->setInterval(TickMs);
  connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
  Timer->start();
}

void TFrameScreen::Activate() {
  FTicks = 0;
  FActive = true;
}

void TFrameScreen::Deactivate() { FActive = false; }

void TFrameScreen::TimerTimer() {
  if (FActive)
    ++FTicks;
}

void TFrameScreen::Done() {
  if (FOnDone)
    FOnDone();
}
