#include "screens/ScreenHelp.h"

#include "screens/ScreenControls.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>

#include <utility>

namespace {

// The rules in paragraphs, each one text for the translators. The English
// keeps the line breaks it has always been shown with.
const char* const HelpParagraphs[] = {
    //: The help screen's first paragraph. The English breaks its lines where they have always been
    //: broken; a translation may write the paragraph as one line: the text box (289 pixels wide)
    //: wraps it. \n is a line break.
    QT_TRANSLATE_NOOP("TFrameHelp", "Druvelo is a simple gambling game loosely following rules of \n"
                                    "Poker and Yathzee. The dealer deals 5 cards each from a\n"
                                    "deck of 24. Cards have values from 1 to 6 and there are 4\n"
                                    "of each. The player has to beat the bank's set of cards\n"
                                    "to win. Card sets are as follows in order of value:"),
    //: The help screen's list of the hand categories, best first, one a line (\n).
    QT_TRANSLATE_NOOP("TFrameHelp", "Straight: Values in order (1-5 or 2-6)\n"
                                    "Four of a kind: 4 same values\n"
                                    "Full house: 3 same values and another 2 same values\n"
                                    "Three of a kind: 3 same values\n"
                                    "Double pair: 2 sets of same values\n"
                                    "Pair: 1 set of same values"),
    //: The help screen's paragraph on a turn; write it as one line or break it as you like.
    QT_TRANSLATE_NOOP("TFrameHelp", "The player is allowed 1 draw by selecting any unwanted \n"
                                    "cards up to a maximum of 3. During selection the player\n"
                                    "can increase the bet up to 5 if he/she thinks chances of\n"
                                    "winning are high. After a draw, selected cards will be\n"
                                    "replaced by new cards from the deck. The dealer will do\n"
                                    "the same after which the best set will win. If both player\n"
                                    "and dealer have a similar set, the turn will end in a draw,\n"
                                    "causing the bet to return to the player."),
    //: The help screen's last paragraph; write it as one line or break it as you like.
    QT_TRANSLATE_NOOP("TFrameHelp", "The game will end if the player has cleared out the bank\n"
                                    "or if the player is out of money."),
};

// The text and its arrows where a window read from the left has them; one
// read from the right has them mirrored, as Qt mirrors a scroll bar, so
// that the lines start away from the arrows either way.
constexpr QRect MemoPlace(48, 112, 289, 177);
constexpr QPoint ArrowUpAt(336, 112);
constexpr QPoint ArrowDownAt(336, 264);

} // namespace

QString TFrameHelp::HelpText() { return TranslatedParagraphs("TFrameHelp", HelpParagraphs); }

TFrameHelp::TFrameHelp(QWidget* parent)
    : TFrameScreen(parent), ImageTitle(PictureControl(this, QStringLiteral("title"), 104, 0)),
      //: The help screen's title, centred above the text (385 pixels wide).
      LabelTitle(TitleControl(this, tr("How to play"), QRect(8, 88, 385, 25), Qt::AlignHCenter)),
      MemoText(MemoControl(this, HelpText(), MemoPlace)),
      ImageScrollUp(PictureControl(this, QStringLiteral("arrow_up"), ArrowUpAt.x(), ArrowUpAt.y())),
      ImageScrollDown(PictureControl(this, QStringLiteral("arrow_down"), ArrowDownAt.x(), ArrowDownAt.y())) {
  ImageTitle->setAccessibleName(QStringLiteral("Druvelo"));
  // The screen hands the keyboard to its text, which is named by its title.
  setFocusProxy(MemoText);
  MemoText->setAccessibleName(LabelTitle->text());
  //: The screen reader's name of the arrow that scrolls the help text up a page.
  ImageScrollUp->setAccessibleName(tr("Page up"));
  //: The screen reader's name of the arrow that scrolls the help text down a page.
  ImageScrollDown->setAccessibleName(tr("Page down"));
  ImageScrollUp->installEventFilter(this);
  ImageScrollDown->installEventFilter(this);
  FollowDirection();
}

// The window takes its direction from the translation, which may come after
// the screen was made.
void TFrameHelp::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LayoutDirectionChange)
    FollowDirection();
  TFrameScreen::changeEvent(event);
}

void TFrameHelp::FollowDirection() {
  const QRect page(0, 0, Width, Height);
  MemoText->setGeometry(QStyle::visualRect(layoutDirection(), page, MemoPlace));
  for (const auto& [arrow, at] :
       {std::pair{ImageScrollUp, ArrowUpAt}, std::pair{ImageScrollDown, ArrowDownAt}})
    arrow->setGeometry(QStyle::visualRect(layoutDirection(), page, QRect(at, arrow->size())));
}

void TFrameHelp::ImageScrollUpClick() {
  MemoText->verticalScrollBar()->setValue(MemoText->PreviousPageLine());
}

void TFrameHelp::ImageScrollDownClick() { MemoText->verticalScrollBar()->setValue(MemoText->NextPageLine()); }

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
