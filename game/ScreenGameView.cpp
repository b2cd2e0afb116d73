// The table view of the game screen: its controls and the player's presses
// on cards and buttons. The table painter paints what they show.

#include "game/GameAnnouncer.h"
#include "game/GameWords.h"
#include "game/ScreenGame.h"
#include "game/ScreenGameAccessible.h"
#include "game/ScreenGameControls.h"
#include "game/TablePainter.h"
#include "screens/ButtonWord.h"
#include "screens/FittedLabel.h"
#include "screens/Fonts.h"
#include "screens/Pictures.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr QColor TableColour(82, 119, 88);
constexpr QColor SideColour(62, 90, 65);
constexpr QColor TextColour = TTablePainter::TextColour;

// The side panel's width; the card area begins where it ends.
constexpr int SideWidth = 65;
constexpr int LabelWinLosePx = 21;
constexpr int SmallestWinLosePx = 16;
constexpr int LabelMoneyPx = 16;
constexpr int CardAreaPx = 11;

constexpr QRect LabelWinLoseRect(72, 120, 313, 25);
constexpr QRect ImageToolsRect(96, 256, 278, 29);
constexpr QRect PaintBoxBetRect(251, 258, 117, 25);
constexpr QRect PaintBoxAcceptButtonRect(96, 256, 84, 29);
constexpr QRect PaintBoxBetButtonRect(198, 256, 46, 29);
constexpr QRect ImageBankRect(13, 11, 40, 30);
constexpr QRect LabelBankRect(16, 46, 33, 19);
constexpr QRect LabelScoreRect(16, 218, 33, 19);
constexpr QRect ImageScoreRect(10, 242, 23, 23);
constexpr QRect Image1Rect(18, 266, 23, 23);
constexpr QRect Image2Rect(34, 250, 23, 23);

// The buttons' outlines in the tool strip's picture and in their pressed
// pictures, and how their words are set: white bold capitals a pixel apart,
// a pressed word sunk by a pixel over its shadow.
constexpr QRect AcceptInTools(1, 1, 81, 27);
constexpr QRect BetInTools(103, 1, 44, 27);
constexpr QRect AcceptPressed(1, 1, 81, 27);
constexpr QRect BetPressed(1, 1, 44, 27);
// The word keeps clear of the outline and its rounded corners.
constexpr int WordMargin = 3;
constexpr QPoint Sunk(1, 1);
constexpr QPoint Shadow(1, 2);

// A button's word painted over the one its picture shows: the inside of the
// outline filled with the button's own colour, then the word, at the
// largest size up to the pictures' own at which it fits.
QPixmap WithWord(const QPixmap& picture, const QRect& outline, const QString& word, bool pressed) {
  QPixmap worded = picture;
  const QRect inside = outline.adjusted(WordMargin, WordMargin - 1, -WordMargin, -WordMargin + 1);
  const qreal ratio = picture.devicePixelRatio();
  const QColor fill = picture.toImage().pixelColor(
      (QPointF(outline.topLeft() + QPoint(WordMargin, WordMargin)) * ratio).toPoint());
  QPainter painter(&worded);
  painter.fillRect(inside, fill);
  painter.setFont(ButtonWordFont(word, inside.width()));
  if (pressed) {
    painter.setPen(TableColour);
    painter.drawText(inside.translated(Shadow), Qt::AlignCenter, word);
    painter.setPen(TextColour);
    painter.drawText(inside.translated(Sunk), Qt::AlignCenter, word);
  } else {
    painter.setPen(TextColour);
    painter.drawText(inside, Qt::AlignCenter, word);
  }
  return worded;
}

// The turn's result over the table and the two sums of money beside it.
// Named before its text is set: a screen reader's interface for the label
// is chosen by its name.
QLabel* BoldLabel(QLabel* label, const char* name, const QRect& place, int pixelSize, const QString& text) {
  label->setObjectName(QLatin1String(name));
  label->setText(text);
  label->setGeometry(place);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setFont(UiFont(pixelSize, TWeight::Bold));
  label->setAutoFillBackground(true);
  return label;
}

TImage* SidePicture(QWidget* parent, const QString& name, const QRect& place) {
  auto* image = new TImage(parent, TLazyPicture(name, TBackground::Removed));
  image->setGeometry(place);
  return image;
}

TImage* Holder(QWidget* parent, const QString& name) {
  auto* image = new TImage(parent, TLazyPicture(name, TBackground::Kept));
  image->hide();
  return image;
}

QPalette WhiteText(QPalette palette) {
  palette.setColor(QPalette::WindowText, TextColour);
  return palette;
}

} // namespace

// The controls are created in their stacking order: a later one is drawn over
// an earlier one and gets a press first where they overlap. The side panel
// comes last, over the table.
void TFrameGame::CreateControls() {
  PanelScreen = new QWidget(this);
  PanelScreen->setGeometry(0, 0, Width, Height);
  PanelScreen->setAutoFillBackground(true);
  PanelScreen->setPalette(WhiteText(PanelScreen->palette()));

  PaintBoxScreen = new TPaintBox(PanelScreen);
  PaintBoxScreen->setObjectName(QStringLiteral("PaintBoxScreen"));
  PaintBoxScreen->setGeometry(SideWidth, 0, Width - SideWidth, Height);
  PaintBoxScreen->setFont(UiFont(CardAreaPx));
  // The keyboard reaches the table through the window's key preview; the
  // focus only tells a screen reader where the player is, and a click never
  // takes it.
  PaintBoxScreen->setFocusPolicy(Qt::TabFocus);
  setFocusProxy(PaintBoxScreen);
  PaintBoxScreen->FOnPaint = [this](QPainter& canvas) { PaintBoxScreenPaint(canvas); };
  PaintBoxScreen->FOnMouseDown = [this](const QMouseEvent& event) {
    const QPoint at = PixelAt(event);
    PaintBoxScreenMouseDown(at.x(), at.y());
  };

  LabelWinLose = BoldLabel(new TFittedLabel(PanelScreen, SmallestWinLosePx), "LabelWinLose", LabelWinLoseRect,
                           LabelWinLosePx, QStringLiteral("..."));
  ImageSlots = Holder(PanelScreen, QStringLiteral("slots"));
  ImageTools = new TImage(PanelScreen, TLazyPicture(QStringLiteral("tools"), TBackground::Kept));
  ImageTools->setGeometry(ImageToolsRect);
  ImageAccept = Holder(PanelScreen, QStringLiteral("accept_pressed"));
  ImageBet = Holder(PanelScreen, QStringLiteral("bet_pressed"));

  PaintBoxBet = new TPaintBox(PanelScreen);
  PaintBoxBet->setObjectName(QStringLiteral("PaintBoxBet"));
  PaintBoxBet->setGeometry(PaintBoxBetRect);
  PaintBoxBet->FOnPaint = [this](QPainter& canvas) { PaintBoxBetPaint(canvas); };

  for (auto [button, name] : {std::pair{&PaintBoxAcceptButton, "PaintBoxAcceptButton"},
                              std::pair{&PaintBoxBetButton, "PaintBoxBetButton"}}) {
    auto* box = new TPaintBox(PanelScreen);
    box->setObjectName(QLatin1String(name));
    *button = box;
    box->FOnMouseDown = [this, box](const QMouseEvent&) { PaintBoxAcceptButtonMouseDown(box); };
    box->FOnMouseUp = [this, box](const QMouseEvent&) { PaintBoxAcceptButtonMouseUp(box); };
  }
  PaintBoxAcceptButton->setGeometry(PaintBoxAcceptButtonRect);
  PaintBoxAcceptButton->FOnPaint = [this](QPainter& canvas) { PaintBoxAcceptButtonPaint(canvas); };
  PaintBoxAcceptButton->FOnClick = [this] { ImageAcceptClick(); };
  PaintBoxBetButton->setGeometry(PaintBoxBetButtonRect);
  PaintBoxBetButton->FOnPaint = [this](QPainter& canvas) { PaintBoxBetButtonPaint(canvas); };
  PaintBoxBetButton->FOnClick = [this] { ImageBetClick(); };

  PanelSide = new QWidget(PanelScreen);
  PanelSide->setGeometry(0, 0, SideWidth, Height);
  PanelSide->setAutoFillBackground(true);
  PanelSide->setPalette(WhiteText(PanelSide->palette()));
  ImageBank = SidePicture(PanelSide, QStringLiteral("bank"), ImageBankRect);
  LabelBank = BoldLabel(new QLabel(PanelSide), "LabelBank", LabelBankRect, LabelMoneyPx, QStringLiteral("0"));
  LabelScore =
      BoldLabel(new QLabel(PanelSide), "LabelScore", LabelScoreRect, LabelMoneyPx, QStringLiteral("0"));
  ImageScore = SidePicture(PanelSide, QStringLiteral("chip"), ImageScoreRect);
  Image1 = SidePicture(PanelSide, QStringLiteral("chip"), Image1Rect);
  Image2 = SidePicture(PanelSide, QStringLiteral("chip"), Image2Rect);

  for (int index = 0; index < CardPictureCount; ++index)
    ImagesDeck[index] =
        TLazyPicture(QStringLiteral("card%1").arg(index, 2, 10, QLatin1Char('0')), TBackground::Kept);
}

void TFrameGame::showEvent(QShowEvent* event) {
  TFrameScreen::showEvent(event);
  if (FAccessibility)
    FAccessibility->ScreenShown(TShown::Yes);
  PaintBoxScreen->setFocus(Qt::OtherFocusReason);
}

void TFrameGame::hideEvent(QHideEvent* event) {
  TFrameScreen::hideEvent(event);
  if (FAccessibility)
    FAccessibility->ScreenShown(TShown::No);
}

// Only the two panels and the card area grow with the page; every other
// control keeps its place from the top-left corner.
void TFrameGame::resizeEvent(QResizeEvent* event) {
  TFrameScreen::resizeEvent(event);
  const int height = std::max(this->height(), int(Height));
  const int width = std::max(this->width(), int(Width));
  PanelScreen->setGeometry(0, 0, width, height);
  PaintBoxScreen->setGeometry(SideWidth, 0, width - SideWidth, height);
  PanelSide->setGeometry(0, 0, SideWidth, height);
}

// Qt composes every widget off-screen and shows it in one step, so the
// table is double-buffered already; only the colours are set here. The card
// area and the labels take their panel's colour.
void TFrameGame::SetUpPanels() {
  QPalette table = PanelScreen->palette();
  table.setColor(QPalette::Window, TableColour);
  PanelScreen->setPalette(table);
  QPalette side = PanelSide->palette();
  side.setColor(QPalette::Window, SideColour);
  PanelSide->setPalette(side);
  WordButtons();
}

// The pictures carry the English words; another language paints its own
// over them, so that English keeps its pictures exactly.
void TFrameGame::WordButtons() {
  //: The word on the Accept button, in capitals where the script has them. The button is
  //: 75 pixels wide inside; a longer word is drawn smaller, down to 6 pixels high.
  const QString accept = tr("ACCEPT");
  //: The word on the Bet button, in capitals where the script has them. The button is
  //: 38 pixels wide inside; a longer word is drawn smaller, down to 6 pixels high.
  const QString bet = tr("BET");
  if (accept != QLatin1String("ACCEPT")) {
    ImageAccept->FPicture =
        TLazyPicture(WithWord(ImageAccept->FPicture.Pixmap(), AcceptPressed, accept, true));
    ImageTools->FPicture =
        TLazyPicture(WithWord(ImageTools->FPicture.Pixmap(), AcceptInTools, accept, false));
  }
  if (bet != QLatin1String("BET")) {
    ImageBet->FPicture = TLazyPicture(WithWord(ImageBet->FPicture.Pixmap(), BetPressed, bet, true));
    ImageTools->FPicture = TLazyPicture(WithWord(ImageTools->FPicture.Pixmap(), BetInTools, bet, false));
  }
}

// The result shows only at the showdown; during the dealing it keeps
// whatever it had, which is nothing by then.
void TFrameGame::ShowLabelWinLose() {
  if (HandsOnTable())
    LabelWinLose->setVisible(FPhase == PhaseShowdown);
}

// Repaints the card area of the table, and with it the result label, the
// buttons and the bet box that lie over it, before returning. The side panel
// shows only the money, which changes with its labels.
void TFrameGame::RepaintTable() { PanelScreen->repaint(PaintBoxScreen->geometry()); }

bool TFrameGame::HandsOnTable() const { return FPhase >= PhasePlayerChooses && FPhase <= PhaseShowdown; }

TFace TFrameGame::FaceOf(TSide row) const {
  return row == TSide::Player || FPhase >= PhaseDealerDraws ? TFace::Up : TFace::Down;
}

QString TFrameGame::CardText(TSide row, int slot) const {
  // The dealing shows the player's backs at once and the dealer's later.
  const bool dealt =
      HandsOnTable() || (FPhase == PhaseDealing && (row == TSide::Player || FPhaseTicks >= DealSpreadTicks));
  if (!dealt)
    //: Spoken by the screen reader for a place on the table where no card lies yet.
    return tr("Empty place");
  if (!HandsOnTable() || FaceOf(row) == TFace::Down)
    //: Spoken by the screen reader for a card that lies face down.
    return tr("Face-down card");
  const TCard& card = row == TSide::Player ? FRules.FPlayerHand[slot] : FRules.FDealerHand[slot];
  return TGameWords::Card(card);
}

// The table's painting is the painter's; the handlers hand it their canvas.
void TFrameGame::PaintBoxScreenPaint(QPainter& canvas) { FPainter.PaintTable(canvas); }
void TFrameGame::DrawCard(QPainter& canvas, TSide row, TFace face, const TCard& card, int column) {
  FPainter.DrawCard(canvas, row, face, card, column);
}
void TFrameGame::PaintBoxBetPaint(QPainter& canvas) { FPainter.PaintBet(canvas); }
void TFrameGame::PaintBoxAcceptButtonPaint(QPainter& canvas) { FPainter.PaintAcceptButton(canvas); }
void TFrameGame::PaintBoxBetButtonPaint(QPainter& canvas) { FPainter.PaintBetButton(canvas); }
QRect TFrameGame::CardRect(TSide row, int slot) const { return FPainter.CardRect(row, slot); }
QRect TFrameGame::HandNameRect(TSide row) const { return FPainter.HandNameRect(row); }
QRect TFrameGame::PlayerPlace(int slot) { return TTablePainter::PlayerPlace(slot); }

// The places of unmarked cards count, not where a marked card is drawn: the
// top of a raised card misses, and the table just below it hits.
void TFrameGame::PaintBoxScreenMouseDown(int x, int y) {
  if (FPhase != PhasePlayerChooses)
    return;
  for (int slot = 1; slot <= HandSize; ++slot) {
    if (!PlayerPlace(slot).contains(x, y))
      continue;
    const bool wasMarked = FRules.FPlayerHand[slot].Selected;
    FRules.ToggleCard(TSide::Player, slot);
    FAnnouncer->Marked(slot, wasMarked);
  }
  StartSound(&TFrameGame::FSoundSelect);
}

// A button looks pressed from any press on it until its release.
void TFrameGame::PaintBoxAcceptButtonMouseDown(TPaintBox* sender) {
  if (sender == PaintBoxAcceptButton)
    FAcceptDown = true;
  if (sender == PaintBoxBetButton)
    FBetDown = true;
  PaintBoxAcceptButton->update();
  PaintBoxBetButton->update();
}

void TFrameGame::PaintBoxAcceptButtonMouseUp(TPaintBox* sender) {
  if (sender == PaintBoxAcceptButton)
    FAcceptDown = false;
  if (sender == PaintBoxBetButton)
    FBetDown = false;
  PaintBoxAcceptButton->update();
  PaintBoxBetButton->update();
}
