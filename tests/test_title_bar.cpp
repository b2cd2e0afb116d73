// The title bar the window draws for itself on a Wayland compositor that draws
// none: a fixed window offers minimise and close, never maximise, and the bar
// follows the window's title.

#include "app/Platform.h"
#include "app/TitleBar.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QToolButton* Button(TTitleBar& bar, const QString& name) {
  for (QToolButton* button : bar.findChildren<QToolButton*>())
    if (button->accessibleName() == name)
      return button;
  return nullptr;
}

QStringList Texts(TTitleBar& bar) {
  QStringList texts;
  for (QLabel* label : bar.findChildren<QLabel*>())
    texts << label->text();
  return texts;
}

} // namespace

TEST(TitleBar, OffersMinimiseAndCloseOnly) {
  QWidget window;
  TTitleBar bar(&window);
  QStringList names;
  for (QToolButton* button : bar.findChildren<QToolButton*>())
    names << button->accessibleName();
  EXPECT_EQ(names, QStringList({QStringLiteral("Minimise"), QStringLiteral("Close")}));
}

TEST(TitleBar, ButtonsActOnTheWindow) {
  QWidget window;
  window.resize(410, 100);
  TTitleBar bar(&window);
  bar.resize(410, TTitleBar::Height);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  QTest::mouseClick(Button(bar, QStringLiteral("Minimise")), Qt::LeftButton);
  EXPECT_TRUE(window.windowState() & Qt::WindowMinimized);
  window.showNormal();
  QTest::mouseClick(Button(bar, QStringLiteral("Close")), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
}

TEST(TitleBar, FollowsTheWindowsTitle) {
  QWidget window;
  window.setWindowTitle(QStringLiteral("Druvelo"));
  TTitleBar bar(&window);
  EXPECT_TRUE(Texts(bar).contains(QStringLiteral("Druvelo")));
  window.setWindowTitle(QStringLiteral("Druvelo 2"));
  EXPECT_TRUE(Texts(bar).contains(QStringLiteral("Druvelo 2")));
}

// Where no compositor answers the question, none is taken to draw the bar,
// and the window keeps its own.
TEST(TitleBar, NoCompositorDrawsItWhereNoneAnswers) {
  qputenv("WAYLAND_DISPLAY", "druvelo-no-compositor");
  EXPECT_FALSE(CompositorDrawsTitleBars());
}
