// What the program does before its first frame, in a process of its own so
// that no other test has filled the picture cache: the window is built with
// no picture decoded, each screen decodes what it shows when it shows it,
// and the window icon hands out the size asked for.

#include "app/Screen.h"
#include "game/ScreenGame.h"
#include "screens/Pictures.h"
#include "screens/ProgramIcon.h"
#include "screens/ScreenIntro.h"

#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void Tick(TFrameScreen& screen, int events) {
  for (int i = 0; i < events; ++i)
    screen.TimerTimer();
}

TEST(Startup, EachPictureIsDecodedWhenItsScreenFirstShowsIt) {
  TFormScreen window;
  for (TFrameScreen* screen :
       {static_cast<TFrameScreen*>(window.FrameIntro), static_cast<TFrameScreen*>(window.FrameGame)})
    screen->Timer->stop();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.grab();
  EXPECT_EQ(PicturesDecoded(), 0) << "the intro's first frame shows no picture";

  Tick(*window.FrameIntro, TFrameIntro::TickShowLogo + 1);
  window.grab();
  EXPECT_EQ(PicturesDecoded(), 1) << "the logo";
  Tick(*window.FrameIntro, TFrameIntro::TickShowTitle - TFrameIntro::TickShowLogo);
  window.grab();
  EXPECT_EQ(PicturesDecoded(), 2) << "the title";

  // The table while the cards are dealt: the slots, the strip of buttons,
  // the bank, the chip and the back of a card; no face yet, no pressed button.
  window.ShowScreen(window.TabGame);
  window.FrameGame->TimerTimer();
  window.grab();
  EXPECT_EQ(PicturesDecoded(), 7);
}

struct TIconCase {
  int Asked;
  int Given;
  int File; // the drawn size it comes from
};

TEST(Startup, TheIconGivesTheSizeAskedForFromTheNearestLargerDrawing) {
  const QIcon icon = ProgramIcon();
  EXPECT_EQ(icon.availableSizes().size(), 6);
  for (const TIconCase& size : {TIconCase{16, 16, 16}, TIconCase{48, 48, 48}, TIconCase{256, 256, 256},
                                TIconCase{24, 24, 32}, TIconCase{300, 256, 256}}) {
    SCOPED_TRACE(size.Asked);
    const QImage given = icon.pixmap(QSize(size.Asked, size.Asked), 1.0).toImage();
    EXPECT_EQ(given.size(), QSize(size.Given, size.Given));
    const QPixmap file(QStringLiteral(":/icons/druvelo-%1.png").arg(size.File));
    const QImage expected =
        file.scaled(size.Given, size.Given, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
    EXPECT_EQ(given.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
  }
}

} // namespace
