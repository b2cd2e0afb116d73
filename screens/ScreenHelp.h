#pragma once

// The rules of the game as text, with two arrows that turn its pages. Nothing
// resets the text's position, so a second visit finds it where the last one
// left it.

#include "screens/ScreenFrame.h"

class QLabel;
class QPlainTextEdit;

class TFrameHelp : public TFrameScreen {
  Q_OBJECT

public:
  explicit TFrameHelp(QWidget* parent = nullptr);

  // The arrows turn the text one page, as its own scroll bar would for a
  // click beside the thumb, and stop where the text cannot go further.
  void ImageScrollUpClick();
  void ImageScrollDownClick();

  QLabel* ImageTitle;
  QLabel* LabelTitle;
  QPlainTextEdit* MemoText;
  QLabel* ImageScrollUp;
  QLabel* ImageScrollDown;

  // The rules as the player reads them.
  static QString HelpText();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
