// The screens on a display of pixel ratio 2: this program runs with
// QT_SCALE_FACTOR=2, so every render is read in physical pixels and compared
// with the pictures drawn at double size, and presses are given in logical
// pixels as the window system hands them on.
#include "app/Screen.h"
#include "game/ScreenGameControls.h"
#include "picture_match.h"
#include "reference_image.h"
#include "screens/Pictures.h"
#include "screens/ScreenAbout.h"
#include "screens/ScreenHelp.h"
#include "screens/ScreenIntro.h"
#include "test_game_fixture.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

namespace {

constexpr int Scale = 2;
constexpr int CardAreaX = 65;

QImage File2x(const QString& name) {
  return QImage(QStringLiteral(":/pictures/%1@2x.png").arg(name)).convertToFormat(QImage::Format_ARGB32);
}

// The 1x picture blown up to double size, as a screen that upscaled it would
// show it.
QImage Upscaled1x(const QString& name) {
  return QImage(QStringLiteral(":/pictures/%1.png").arg(name))
      .convertToFormat(QImage::Format_ARGB32)
      .scaled(QImage(QStringLiteral(":/pictures/%1.png").arg(name)).size() * Scale);
}

// Whether the opaque pixels of a part of a picture (physical pixels) are on
// the shot with the part's top-left corner at a logical point.
testing::AssertionResult Shows(const QImage& shot, const QImage& picture, QPoint logicalAt, QRect part = {}) {
  return ShowsPicture(shot, picture, logicalAt * Scale, part);
}

// A comparison proves the double-size file is drawn only where that file
// differs from its 1x picture blown up.
bool DiffersFromUpscaled(const QString& name, QRect part = {}) {
  const QImage high = File2x(name);
  const QImage low = Upscaled1x(name);
  if (part.isNull())
    part = high.rect();
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x)
      if (qAlpha(high.pixel(x, y)) == 255 && high.pixel(x, y) != low.pixel(x, y))
        return true;
  return false;
}

// Text drawn at the device's resolution has edges inside the 2x2 blocks of
// physical pixels; text drawn at 1x and blown up has none.
int SplitBlocks(const QImage& shot, QRect logical) {
  int split = 0;
  for (int y = logical.top(); y <= logical.bottom(); ++y)
    for (int x = logical.left(); x <= logical.right(); ++x) {
      const QRgb corner = shot.pixel(x * Scale, y * Scale);
      split += shot.pixel(x * Scale + 1, y * Scale) != corner ||
               shot.pixel(x * Scale, y * Scale + 1) != corner ||
               shot.pixel(x * Scale + 1, y * Scale + 1) != corner;
    }
  return split;
}

TEST(HighDpi, TheProgramRunsAtRatio2AndTakesTheDoubleSizePictures) {
  ASSERT_EQ(qGuiApp->devicePixelRatio(), 2.0);
  EXPECT_EQ(PictureScale(), 2);
  for (const char* name : {"card00", "card13", "slots", "tools", "accept_pressed", "title"}) {
    const QPixmap picture = Picture(name);
    EXPECT_EQ(picture.devicePixelRatio(), 2.0) << name;
    EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_ARGB32), File2x(name)) << name;
  }
  // The key colour is taken from the double-size file, and the picture keeps
  // its logical size.
  for (const char* name : {"chip", "bank"}) {
    const QPixmap picture = TransparentPicture(name);
    EXPECT_EQ(picture.devicePixelRatio(), 2.0) << name;
    EXPECT_EQ(picture.deviceIndependentSize().toSize() * Scale, File2x(name).size()) << name;
    const QImage image = picture.toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0) << name;
    EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255) << name;
  }
}

struct HighDpiGame : GameFixture {
  void SetUp() override {
    GameFixture::SetUp();
    screen->Activate();
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
  }

  QImage Shot() const {
    const QPixmap shot = screen->grab();
    EXPECT_EQ(shot.devicePixelRatio(), 2.0);
    EXPECT_EQ(shot.size(), QSize(800, 600));
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
  }

  static QString CardName(int index) { return QStringLiteral("card%1").arg(index, 2, 10, QLatin1Char('0')); }
  static int FaceOf(const TCard& card) { return (card.Suit - 1) * 6 + card.Value; }
  static QPoint Card(int x, int y) { return {CardAreaX + x, y}; }

  void Click(QPoint at) { QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, Qt::NoModifier, at); }

  // A click where the window system puts it: a physical pixel of a screen
  // of ratio 2 lies half a logical pixel from the next.
  static void ClickAt(QWidget* control, QPointF logical) {
    const QPointF global = control->mapToGlobal(logical);
    QMouseEvent press(QEvent::MouseButtonPress, logical, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, logical, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(control, &release);
  }
};

TEST_F(HighDpiGame, TheDealtCardsAreTheDoubleSizePictures) {
  // The backs of the dealing, then the table with both hands.
  Tick(56);
  QImage shot = Shot();
  for (int k = 0; k < HandSize; ++k) {
    EXPECT_TRUE(Shows(shot, File2x("card00"), Card(34 + 56 * k, 170))) << k;
    EXPECT_TRUE(Shows(shot, File2x("card00"), Card(34 + 56 * k, 24))) << k;
  }
  Tick(4);
  ASSERT_EQ(screen->FPhase, 2);
  screen->FRules.ToggleCard(TSide::Player, 2);
  shot = Shot();
  for (int slot = 1; slot <= HandSize; ++slot) {
    const TCard& card = screen->FRules.FPlayerHand[slot];
    const QString name = CardName(FaceOf(card));
    EXPECT_TRUE(DiffersFromUpscaled(name)) << name.toStdString();
    EXPECT_TRUE(Shows(shot, File2x(name), Card(34 + 56 * (slot - 1), card.Selected ? 160 : 170)))
        << "slot " << slot;
  }
}

TEST_F(HighDpiGame, TheSlotOutlinesAreTheDoubleSizePicture) {
  Deal();
  screen->FRules.ToggleCard(TSide::Player, 1);
  // The bottom of the raised card's place: the table and the outline.
  const QRect bottom(2 * 2, 2 * 62, 2 * 54, 2 * 10);
  ASSERT_TRUE(DiffersFromUpscaled("slots", bottom));
  EXPECT_TRUE(Shows(Shot(), File2x("slots"), Card(32 + 2, 168 + 62), bottom));
  // The dealer's empty places while the player's backs are dealt.
  SetUp();
  EXPECT_TRUE(Shows(Shot(), File2x("slots"), Card(32, 22)));
}

TEST_F(HighDpiGame, ChipsButtonsAndTheSidePanel) {
  Deal();
  const QImage chip = TransparentPicture("chip").toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(chip.size(), QSize(46, 46));
  ASSERT_TRUE(DiffersFromUpscaled("chip"));
  screen->FRules.FBet = 3;
  QImage shot = Shot();
  for (int k = 0; k < 3; ++k)
    EXPECT_TRUE(Shows(shot, chip, QPoint(251 + 24 * k, 258))) << k;
  EXPECT_TRUE(Shows(shot, chip, QPoint(10, 242)));
  // The second side chip lies over the right of the first.
  EXPECT_TRUE(Shows(shot, chip, QPoint(18, 266), QRect(0, 0, 2 * 16, 46)));
  EXPECT_TRUE(Shows(shot, chip, QPoint(34, 250)));
  EXPECT_TRUE(Shows(shot, TransparentPicture("bank").toImage().convertToFormat(QImage::Format_ARGB32),
                    QPoint(13, 11)));
  EXPECT_TRUE(Shows(shot, File2x("tools"), QPoint(96, 256), QRect(0, 0, 2 * 84, 2 * 29)));

  bool pressedDuringPause = false;
  screen->FPause = [&](int) {
    pressedDuringPause = Shows(Shot(), File2x("accept_pressed"), QPoint(96, 256));
  };
  Click(QPoint(96 + 42, 256 + 14));
  EXPECT_TRUE(pressedDuringPause);
}

TEST_F(HighDpiGame, TheHandNamesAndTheResultAreDrawnAtTheDevicesResolution) {
  Deal();
  SetHands(Straight, FullHouse);
  screen->ImageAcceptClick();
  Tick(50);
  screen->ImageAcceptClick();
  Tick(50 + 50 + 10 + 2);
  ASSERT_EQ(screen->FPhase, 8);
  const QImage shot = Shot();
  EXPECT_GT(SplitBlocks(shot, QRect(CardAreaX + 38, 152, 80, 13)), 10);
  EXPECT_GT(SplitBlocks(shot, QRect(CardAreaX + 38, 98, 80, 13)), 10);
  EXPECT_GT(SplitBlocks(shot, QRect(72, 120, 313, 25)), 10);
  EXPECT_GT(SplitBlocks(shot, QRect(16, 46, 33, 19)), 5);
}

// The same places hit as on a screen of ratio 1, presses given in logical
// pixels through the window.
TEST_F(HighDpiGame, PressesHitTheSameCardsAndButtons) {
  for (int slot = 1; slot <= HandSize; ++slot) {
    SCOPED_TRACE(slot);
    SetUp();
    Deal();
    Click(Card(34 + 56 * (slot - 1) + 25, 170 + 35));
    EXPECT_EQ(Marked(), std::vector<int>{slot});
  }
  SetUp();
  Deal();
  const int bet = screen->FRules.FBet;
  Click(QPoint(198 + 23, 256 + 14));
  EXPECT_EQ(screen->FRules.FBet, bet + 1);
  Click(QPoint(96 + 42, 256 + 14));
  EXPECT_EQ(screen->FPhase, 3);
}

// A physical pixel belongs to a card exactly when the card is drawn on it:
// the card of slot 1 covers logical 34 to 84, physical 68 to 168.
TEST_F(HighDpiGame, HalfPixelPressesAtTheEdgesOfACard) {
  struct TCase {
    qreal X, Y;
    bool Hits;
  };
  const TCase cases[] = {
      {33.5, 200, false}, {34.0, 200, true}, {83.5, 200, true}, {84.0, 200, false},
      {50, 169.5, false}, {50, 170.0, true}, {50, 239.5, true}, {50, 240.0, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
    SetUp();
    Deal();
    ClickAt(screen->PaintBoxScreen, QPointF(c.X, c.Y));
    EXPECT_EQ(Marked(), c.Hits ? std::vector<int>{1} : std::vector<int>{});
  }
  // A button clicks when released over its last physical column, 84 pixels
  // wide from its left edge, and not beyond it.
  for (const auto& [x, clicks] : {std::pair{83.5, true}, std::pair{84.0, false}}) {
    SCOPED_TRACE(x);
    SetUp();
    Deal();
    ClickAt(screen->PaintBoxAcceptButton, QPointF(x, 14));
    EXPECT_EQ(screen->FPhase, clicks ? 3 : 2);
  }
}

// The pictures of the other screens, each control grabbed on its own.
TEST(HighDpi, TheOtherScreensShowTheDoubleSizePictures) {
  TFrameIntro intro;
  TFrameHelp help;
  TFrameAbout about;
  const std::pair<QLabel*, const char*> pictures[] = {
      {intro.ImageLogo, "logo"},        {intro.ImageTitle, "title"},          {help.ImageTitle, "title"},
      {help.ImageScrollUp, "arrow_up"}, {help.ImageScrollDown, "arrow_down"}, {about.ImageLogo, "logo"},
      {about.Image1, "logo2"},
  };
  for (const auto& [label, name] : pictures) {
    SCOPED_TRACE(name);
    const QImage file = File2x(name);
    EXPECT_EQ(label->size() * Scale, file.size());
    const QPixmap shot = label->grab();
    EXPECT_EQ(shot.devicePixelRatio(), 2.0);
    EXPECT_TRUE(Shows(shot.toImage().convertToFormat(QImage::Format_RGB32), file, QPoint(0, 0)));
  }
}

// The help and about screens at double resolution, pixel for pixel, in a
// window whose clocks only the test moves.
TEST(HighDpi, HelpAndAboutLookAsTheirReferences) {
  TFormScreen window;
  for (TFrameScreen* screen :
       {static_cast<TFrameScreen*>(window.FrameIntro), static_cast<TFrameScreen*>(window.FrameGame),
        static_cast<TFrameScreen*>(window.FrameHelp), static_cast<TFrameScreen*>(window.FrameAbout1)})
    screen->Timer->stop();
  window.FrameGame->FFindData = [] { return QString(); };
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.IntroDone();
  ExpectHelpAndAboutAsReferences(window, QStringLiteral("2x"));
}

TEST(HighDpi, TheWindowIconHasItsDoubleSizeImage) {
  TFormScreen window;
  const QPixmap icon = window.windowIcon().pixmap(QSize(32, 32), 2.0);
  EXPECT_EQ(icon.size(), QSize(64, 64));
  EXPECT_EQ(icon.toImage().convertToFormat(QImage::Format_ARGB32),
            QImage(QStringLiteral(":/icons/druvelo-64.png")).convertToFormat(QImage::Format_ARGB32));
}

} // namespace
