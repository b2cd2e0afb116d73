#pragma once

// The base of the four screens: a 400 x 300 black page with a 20 ms clock of
// its own. A screen counts its ticks only while it is the current screen.

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

class TFrameScreen : public QWidget {
  Q_OBJECT

public:
  static constexpr int Width = 400;
  static constexpr int Height = 300;
  static constexpr int TickMs = 20;

  explicit TFrameScreen(QWidget* parent = nullptr);

  virtual void Activate();
  virtual void Deactivate();
  // One tick of the screen's clock. The clock runs from creation on (the
  // window restarts the four clocks together once it is built) and nothing
  // stops it, but Qt holds back a tick while the one before it still runs,
  // as it does under a message box opened from a tick. A derived screen
  // replaces this step with its own.
  virtual void TimerTimer();

  QTimer* Timer;
  // Tells the owner that this screen has finished; empty until it is set.
  std::function<void()> FOnDone;
  bool FActive = false;
  std::int32_t FTicks = 0;

protected:
  void Done();
};
