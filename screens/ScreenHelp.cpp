#include "screens/ScreenHelp.h"

#include "screens/ScreenControls.h"

#include <QAbstractSlider>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

const QStringList TFrameHelp::HelpLines = {
    QStringLiteral("Druvelo is a simple gambling game loosely following rules of "),
    QStringLiteral("Poker and Yathzee. The dealer deals 5 cards each from a"),
    QStringLiteral("deck of 24. Cards have values from 1 to 6 and there are 4"),
    QStringLiteral("of each. The player has to beat the bank's set of cards"),
    QStringLiteral("to win. Card sets are as follows in order of value:"),
    QString(),
    QStringLiteral("Straight: Values in order (1-5 or 2-6)"),
    QStringLiteral("Four of a kind: 4 same values"),
    QStringLiteral("Full house: 3 same values and another 2 same values"),
    QStringLiteral("Three of a kind: 3 same values"),
    QStringLiteral("Double pair: 2 sets of same values"),
    QStringLiteral("Pair: 1 set of same values"),
    QString(),
    QStringLiteral("The player is allowed 1 draw by selecting any unwanted "),
    QStringLiteral("cards up to a maximum of 3. During selection the player"),
    QStringLiteral("can increase the bet up to 5 if he/she thinks chances of"),
    QStringLiteral("winning are high. After a draw, selected cards will be"),
    QStringLiteral("replaced by new cards from the deck. The dealer will do"),
    QStringLiteral("the same after which the best set will win. If both player"),
    QStringLiteral("and dealer have a similar set, the turn will end in a draw,"),
    QStringLiteral("causing the bet to return to the player."),
    QString(),
    QStringLiteral("The game will end if the player has cleared out the bank"),
    QStringLiteral("or if the player is out of money."),
};

TFrameHelp::TFrameHelp(QWidget* parent)
    : TFrameScreen(parent), ImageTitle(PictureControl(this, QStringLiteral("title"), 104, 0)),
      LabelTitle(TitleControl(this, QStringLiteral("How to play"), QRect(8, 88, 385, 25), Qt::AlignHCenter)),
      MemoText(MemoControl(this, HelpLines.join(QLatin1Char('\n')), QRect(48, 112, 289, 177))),
      ImageScrollUp(PictureControl(this, QStringLiteral("arrow_up"), 336, 112)),
      ImageScrollDown(PictureControl(this, QStringLiteral("arrow_down"), 336, 264)) {
  ImageTitle->setAccessibleName(QStringLiteral("Druvelo"));
  // The screen hands the keyboard to its text, which is named by its title.
  setFocusProxy(MemoText);
  MemoText->setAccessibleName(LabelTitle->text());
  ImageScrollUp->setAccessibleName(QStringLiteral("Page up"));
  ImageScrollDown->setAccessibleName(QStringLiteral("Page down"));
  ImageScrollUp->installEventFilter(this);
  ImageScrollDown->installEventFilter(this);
}

void TFrameHelp::ImageScrollUpClick() {
  MemoText->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
}

void TFrameHelp::ImageScrollDownClick() {
  MemoText->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
}

// A click is a left-button release over the arrow that was pressed.
bool TFrameHelp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto* arrow = static_cast<QLabel*>(watched);
    if (mouse->button() == Qt::LeftButton && arrow->rect().contains(mouse->position().toPoint())) {
      if (watched == ImageScrollUp)
        ImageScrollUpClick();
      else if (watched == ImageScrollDown)
        ImageScrollDownClick();
      return true;
    }
  }
  return TFrameScreen::eventFilter(watched, event);
}
