// The table view of the game screen, read as pixels of an offscreen render,
// and the player's presses delivered through the window as a user's would be.
#include "game/ScreenGameControls.h"
#include "picture_match.h"
#include "screens/Pictures.h"
#include "test_game_fixture.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

// The card area begins right of the side panel.
constexpr int CardAreaX = 65;

// Each card picture a plain colour of its own inside the transparent ring
// of the real ones, so that a wrong card cannot pass for the right one.
QPixmap DistinctCard(int index) {
  QImage image(50, 70, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.fillRect(1, 1, 48, 68, QColor::fromHsv(index * 14, 255, 190));
  return QPixmap::fromImage(image);
}

struct ViewTest : GameFixture {
  void SetUp() override {
    GameFixture::SetUp();
    for (int index = 0; index < TFrameGame::CardPictureCount; ++index)
      screen->ImagesDeck[index] = TLazyPicture(DistinctCard(index));
    screen->Activate();
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
  }

  QImage Shot() const { return screen->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Whether the opaque pixels of a part of a picture are on the shot, with
  // the part's top-left corner at a point of the screen.
  static testing::AssertionResult Shows(const QImage& shot, const QPixmap& picture, QPoint at,
                                        QRect part = {}) {
    return ShowsPicture(shot, picture.toImage(), at, part);
  }

  // Card-area point of a card's top-left corner.
  static QPoint Card(int x, int y) { return {CardAreaX + x, y}; }

  testing::AssertionResult ShowsCard(const QImage& shot, int index, int x, int y) const {
    return Shows(shot, screen->ImagesDeck[index].Pixmap(), Card(x, y));
  }

  // The empty place of a column: what the slot picture has there.
  testing::AssertionResult ShowsEmptyPlace(const QImage& shot, TSide row, int column) const {
    const QPoint origin = row == TSide::Player ? QPoint(32, 168) : QPoint(32, 22);
    const QRect cell(2 + 56 * column, 2, 50, 70);
    return Shows(shot, Picture("slots"), Card(origin.x() + cell.x(), origin.y() + cell.y()), cell);
  }

  // The ten rows of a place that its marked card has left, toward the edge
  // of the table: the table and the slot outline show there.
  testing::AssertionResult ShowsLeftStrip(const QImage& shot, TSide row, int column) const {
    const QPoint origin = row == TSide::Player ? QPoint(32, 168) : QPoint(32, 22);
    const QRect strip(2 + 56 * column, row == TSide::Player ? 2 + 60 : 2, 50, 10);
    return Shows(shot, Picture("slots"), Card(origin.x() + strip.x(), origin.y() + strip.y()), strip);
  }

  static int FaceOf(const TCard& card) { return (card.Suit - 1) * 6 + card.Value; }

  // Both hands where they belong: marked cards shifted toward the middle,
  // the dealer's face down until it exchanges.
  void ExpectHands(TFace dealerFace) {
    const QImage shot = Shot();
    for (int slot = 1; slot <= HandSize; ++slot) {
      const int x = 34 + 56 * (slot - 1);
      const TCard& dealer = screen->FRules.FDealerHand[slot];
      const TCard& player = screen->FRules.FPlayerHand[slot];
      EXPECT_TRUE(ShowsCard(shot, dealerFace == TFace::Up ? FaceOf(dealer) : 0, x, dealer.Selected ? 34 : 24))
          << "dealer's slot " << slot << " in phase " << int(screen->FPhase);
      EXPECT_TRUE(ShowsCard(shot, FaceOf(player), x, player.Selected ? 160 : 170))
          << "player's slot " << slot << " in phase " << int(screen->FPhase);
      if (dealer.Selected) {
        EXPECT_TRUE(ShowsLeftStrip(shot, TSide::Dealer, slot - 1)) << "dealer's slot " << slot;
      }
      if (player.Selected) {
        EXPECT_TRUE(ShowsLeftStrip(shot, TSide::Player, slot - 1)) << "player's slot " << slot;
      }
    }
  }

  // How far right of a rectangle's left edge its white pixels reach.
  static int WhiteReach(const QImage& shot, QRect area) {
    int reach = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const QRgb pixel = shot.pixel(x, y);
        if (qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200)
          reach = std::max(reach, x - area.left() + 1);
      }
    return reach;
  }

  static int WhitePixels(const QImage& shot, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const QRgb pixel = shot.pixel(x, y);
        count += qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
      }
    return count;
  }

  // Presses and releases through the window, so that they reach whatever
  // control lies on top at that point, as the user's would.
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(screen->windowHandle(), button, Qt::NoModifier, at);
  }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(screen->windowHandle(), button, Qt::NoModifier, at);
  }
  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(screen->windowHandle(), button, Qt::NoModifier, at);
  }
};

const QPoint AcceptButton(96 + 40, 256 + 14);
const QPoint BetButton(198 + 20, 256 + 14);

TEST_F(ViewTest, TheCardsByPhase) {
  Deal();
  SetHands(Straight, Rubbish);
  screen->FRules.ToggleCard(TSide::Player, 2);
  screen->FRules.ToggleCard(TSide::Player, 4);
  // The raised cards leave their places' bottom strips to the table.
  ExpectHands(TFace::Down);

  screen->ImageAcceptClick();
  Tick(50);
  screen->ImageAcceptClick();
  ASSERT_EQ(screen->FPhase, 5);
  Tick(); // the dealer marks its three single cards: they move down, still backs
  ASSERT_EQ(screen->FRules.FDealerHand[1].Selected, true);
  ExpectHands(TFace::Down);
  Tick(49);
  ASSERT_EQ(screen->FPhase, 6);
  ExpectHands(TFace::Up);
  Tick(50);
  ASSERT_EQ(screen->FPhase, 7);
  ExpectHands(TFace::Up);
  Tick(10);
  ASSERT_EQ(screen->FPhase, 8);
  ExpectHands(TFace::Up);
}

TEST_F(ViewTest, TheSelectedShift) {
  Deal();
  screen->FRules.ToggleCard(TSide::Player, 3);
  const QImage shot = Shot();
  const int index = FaceOf(screen->FRules.FPlayerHand[3]);
  EXPECT_TRUE(ShowsCard(shot, index, 34 + 112, 160));
  EXPECT_TRUE(ShowsLeftStrip(shot, TSide::Player, 2));
}

TEST_F(ViewTest, TheDealingAnimation) {
  // Tick 0: five backs stacked on the first place, the dealer's row empty.
  QImage shot = Shot();
  EXPECT_TRUE(ShowsCard(shot, 0, 34, 170));
  EXPECT_TRUE(ShowsEmptyPlace(shot, TSide::Player, 1));
  EXPECT_TRUE(ShowsEmptyPlace(shot, TSide::Dealer, 0));

  // Tick 14: the player's backs halfway, each lying over the one before.
  Tick(14);
  shot = Shot();
  for (int k = 0; k < 4; ++k)
    EXPECT_TRUE(Shows(shot, screen->ImagesDeck[0].Pixmap(), Card(34 + 28 * k, 170), QRect(0, 0, 28, 70)))
        << k;
  EXPECT_TRUE(ShowsCard(shot, 0, 146, 170));
  EXPECT_TRUE(ShowsEmptyPlace(shot, TSide::Dealer, 0));

  // Tick 28: the player's backs in their places, the dealer's stacked.
  Tick(14);
  shot = Shot();
  for (int k = 0; k < 5; ++k)
    EXPECT_TRUE(ShowsCard(shot, 0, 34 + 56 * k, 170)) << k;
  EXPECT_TRUE(ShowsCard(shot, 0, 34, 24));
  EXPECT_TRUE(ShowsEmptyPlace(shot, TSide::Dealer, 1));
}

TEST_F(ViewTest, TheRealCardBackIsDealt) {
  screen->ImagesDeck[0] = TLazyPicture(Picture("card00"));
  Tick(56);
  const QImage shot = Shot();
  for (int k = 0; k < 5; ++k) {
    EXPECT_TRUE(Shows(shot, Picture("card00"), Card(34 + 56 * k, 170))) << k;
    EXPECT_TRUE(Shows(shot, Picture("card00"), Card(34 + 56 * k, 24))) << k;
  }
}

TEST_F(ViewTest, NamesAndResultOnlyAtTheShowdown) {
  const QRect playerName(CardAreaX + 38, 152, 80, 13);
  const QRect dealerName(CardAreaX + 38, 98, 80, 13);
  const QRect result(72, 120, 313, 25);
  Deal();
  SetHands(Straight, FullHouse);
  screen->ImageAcceptClick();
  Tick(50);
  screen->ImageAcceptClick();
  Tick(50 + 50 + 9);
  ASSERT_EQ(screen->FPhase, 7);
  EXPECT_TRUE(screen->LabelWinLose->isHidden());
  QImage shot = Shot();
  EXPECT_EQ(WhitePixels(shot, playerName), 0);
  EXPECT_EQ(WhitePixels(shot, dealerName), 0);

  Tick(); // phase 8, tick 0: the label shown but empty, no names yet
  ASSERT_EQ(screen->FPhase, 8);
  EXPECT_FALSE(screen->LabelWinLose->isHidden());
  shot = Shot();
  EXPECT_EQ(WhitePixels(shot, playerName), 0);
  EXPECT_EQ(WhitePixels(shot, result), 0);

  Tick(2);
  shot = Shot();
  EXPECT_GT(WhitePixels(shot, result), 0);
  // Each side's name at its own place: the names differ in length, and each
  // text reaches as far as its own name does.
  const QFontMetrics metrics(screen->PaintBoxScreen->font());
  EXPECT_NEAR(WhiteReach(shot, playerName), metrics.horizontalAdvance("Straight"), 3);
  EXPECT_NEAR(WhiteReach(shot, dealerName), metrics.horizontalAdvance("Full House"), 3);

  // The next dealing leaves the label as it was, emptied.
  Tick(98);
  ASSERT_EQ(screen->FPhase, 1);
  EXPECT_EQ(WhitePixels(Shot(), result), 0);
  Tick(60);
  EXPECT_TRUE(screen->LabelWinLose->isHidden());
}

TEST_F(ViewTest, ChipsOfTheBet) {
  const QPixmap chip = TransparentPicture("chip");
  const QPoint box(251, 258);
  Deal();
  screen->FRules.FBet = 0;
  screen->repaint();
  EXPECT_TRUE(Shows(Shot(), Picture("tools"), box, QRect(box.x() - 96, box.y() - 256, 117, 25)));

  screen->FRules.FBet = 5;
  const QImage shot = Shot();
  for (int k = 0; k < 4; ++k)
    EXPECT_TRUE(Shows(shot, chip, box + QPoint(24 * k, 0))) << k;
  // The fifth loses its two rightmost columns to the edge of the box.
  EXPECT_TRUE(Shows(shot, chip, box + QPoint(96, 0), QRect(0, 0, 21, 23)));
  EXPECT_TRUE(Shows(shot, Picture("tools"), box + QPoint(117, 0), QRect(box.x() + 117 - 96, 2, 2, 23)));
}

TEST_F(ViewTest, AButtonLooksPressedWhileHeld) {
  Deal();
  const QPoint accept(96, 256);
  const QRect acceptInStrip(0, 0, 84, 29);
  ClearRecords();

  // Any button presses; only the left one clicks.
  Press(AcceptButton, Qt::RightButton);
  EXPECT_TRUE(screen->FAcceptDown);
  EXPECT_TRUE(Shows(Shot(), Picture("accept_pressed"), accept));
  Release(AcceptButton, Qt::RightButton);
  EXPECT_FALSE(screen->FAcceptDown);
  EXPECT_TRUE(Shows(Shot(), Picture("tools"), accept, acceptInStrip));
  EXPECT_EQ(screen->FPhase, 2);
  EXPECT_TRUE(sounds.empty());

  // Pressed, moved off and released outside: no action.
  Press(AcceptButton);
  EXPECT_TRUE(Shows(Shot(), Picture("accept_pressed"), accept));
  Release(QPoint(300, 40));
  EXPECT_FALSE(screen->FAcceptDown);
  EXPECT_EQ(screen->FPhase, 2);
  EXPECT_TRUE(sounds.empty());

  // A click acts, and the button stays pressed through the action's pause.
  bool pressedDuringPause = false;
  screen->FPause = [&](int) { pressedDuringPause = Shows(Shot(), Picture("accept_pressed"), accept); };
  Click(AcceptButton);
  EXPECT_TRUE(pressedDuringPause);
  EXPECT_EQ(screen->FPhase, 3);
  EXPECT_FALSE(screen->FAcceptDown);
  EXPECT_TRUE(Shows(Shot(), Picture("tools"), accept, acceptInStrip));
}

TEST_F(ViewTest, TheBetButtonClicksOncePerClickNotPerDoubleClick) {
  Deal();
  bool pressedDuringPause = false;
  screen->FPause = [&](int) { pressedDuringPause = Shows(Shot(), Picture("bet_pressed"), QPoint(198, 256)); };
  Click(BetButton);
  EXPECT_TRUE(pressedDuringPause);
  EXPECT_EQ(screen->FRules.FBet, 2);
  // The second press of a double click is a press, not a click.
  QTest::mouseDClick(screen->windowHandle(), Qt::LeftButton, Qt::NoModifier, BetButton);
  EXPECT_EQ(screen->FRules.FBet, 3);
  EXPECT_FALSE(screen->FBetDown);
  Click(BetButton, Qt::MiddleButton);
  EXPECT_EQ(screen->FRules.FBet, 3);
}

struct THitCase {
  int X, Y;
  int Slot; // 0: no card
  Qt::MouseButton Button;
};

TEST_F(ViewTest, TheHitRectanglesOfThePlayersCards) {
  const THitCase cases[] = {
      {34, 170, 1, Qt::LeftButton},  {84, 170, 0, Qt::LeftButton},   {34, 240, 0, Qt::LeftButton},
      {307, 239, 5, Qt::LeftButton}, {83, 239, 1, Qt::RightButton},  {33, 170, 0, Qt::LeftButton},
      {90, 169, 0, Qt::LeftButton},  {90, 170, 2, Qt::MiddleButton}, {40, 50, 0, Qt::LeftButton},
  };
  for (const THitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
    SetUp();
    Deal();
    ClearRecords();
    Click(Card(c.X, c.Y), c.Button);
    EXPECT_EQ(Marked(), c.Slot ? std::vector<int>{c.Slot} : std::vector<int>{});
    EXPECT_EQ(sounds, (std::vector<TSoundStart>{{1, "select.wav", 0}}));
  }
}

TEST_F(ViewTest, TheRaisedCardsTopMissesAndTheTableBelowItHits) {
  Deal();
  Click(Card(40, 200));
  EXPECT_EQ(Marked(), std::vector<int>{1});
  Click(Card(40, 165));
  EXPECT_EQ(Marked(), std::vector<int>{1});
  Click(Card(40, 235));
  EXPECT_EQ(Marked(), std::vector<int>{});
  // A quick double click toggles twice, with a sound each time.
  ClearRecords();
  QTest::mouseDClick(screen->windowHandle(), Qt::LeftButton, Qt::NoModifier, Card(100, 200));
  EXPECT_EQ(Marked(), std::vector<int>{});
  EXPECT_EQ(sounds.size(), 2u);
  // A fourth mark is refused, but the press still sounds.
  for (int x : {40, 100, 160, 220})
    Click(Card(x, 200));
  EXPECT_EQ(Marked(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(sounds.size(), 6u);
}

TEST_F(ViewTest, PressesOutsidePhaseTwoOrOffTheCardAreaDoNothing) {
  ClearRecords();
  Click(Card(40, 200)); // dealing
  Deal();
  for (QPoint control : {AcceptButton + QPoint(60, 0) /* tool strip */, QPoint(300, 270) /* bet box */,
                         QPoint(30, 200) /* side panel */}) {
    ClearRecords();
    Press(control);
    Release(control);
    EXPECT_TRUE(sounds.empty()) << control.x() << "," << control.y();
  }
  screen->ImageAcceptClick();
  ClearRecords();
  Click(Card(40, 200)); // phase 3
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(Marked(), std::vector<int>{});
}

TEST_F(ViewTest, TheScreenFillsItsPage) {
  screen->resize(408, 308);
  EXPECT_EQ(screen->PanelScreen->geometry(), QRect(0, 0, 408, 308));
  EXPECT_EQ(screen->PaintBoxScreen->geometry(), QRect(65, 0, 343, 308));
  EXPECT_EQ(screen->PanelSide->geometry(), QRect(0, 0, 65, 308));
  EXPECT_EQ(screen->PaintBoxAcceptButton->geometry(), QRect(96, 256, 84, 29));
  EXPECT_EQ(screen->LabelScore->geometry(), QRect(16, 218, 33, 19));
  const QImage shot = Shot();
  EXPECT_EQ(shot.pixelColor(404, 304), QColor(82, 119, 88));
  EXPECT_EQ(shot.pixelColor(2, 304), QColor(62, 90, 65));
}

} // namespace

// What each tick repaints must reach the window itself, not only a fresh
// render: the window's own pixels after the deal and after a mark.
TEST_F(ViewTest, EachTickReachesTheWindow) {
  const auto onScreen = [this] {
    return screen->screen()->grabWindow(screen->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  };
  Tick(30);
  EXPECT_EQ(onScreen(), Shot()) << "while dealing";
  Deal();
  Tick();
  EXPECT_EQ(onScreen(), Shot()) << "after the deal";
  screen->FRules.ToggleCard(TSide::Player, 2);
  Tick();
  EXPECT_EQ(onScreen(), Shot()) << "after a mark";
}
