#pragma once

// The rules of the game as text, with two arrows that turn its pages. Nothing
// resets the text's position, so a second visit finds it where the last one
// left it.

#include "screens/ScreenControls.h"
#include "screens/ScreenFrame.h"

class QLabel;

class TFrameHelp : public TFrameScreen {
  Q_OBJECT

public:
  explicit TFrameHelp(QWidget* parent = nullptr);

  // The arrows turn the text one page of the whole lines it shows, so that
  // the line the box's edge cut opens the next page, and stop where the
  // text cannot go further.
  void ImageScrollUpClick();
  void ImageScrollDownClick();

  QLabel* ImageTitle;
  QLabel* LabelTitle;
  TMemo* MemoText;
  QLabel* ImageScrollUp;
  QLabel* ImageScrollDown;

  // The rules as the player reads them.
  static QString HelpText();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void FollowDirection();
};
