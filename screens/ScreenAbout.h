#pragma once

// The logos, the game's name and the credits.

#include "screens/ScreenControls.h"
#include "screens/ScreenFrame.h"

class QLabel;

class TFrameAbout : public TFrameScreen {
  Q_OBJECT

public:
  explicit TFrameAbout(QWidget* parent = nullptr);

  // The credits are fitted to their box when the screen is first shown, not
  // at start-up, which most players never leave for this screen.
  void Activate() override;

  QLabel* ImageLogo;
  QLabel* LabelTitle;
  QLabel* Image1;
  TMemo* MemoText;

  // The credits as the player reads them.
  static QString AboutText();

private:
  bool FFitted = false;
};
