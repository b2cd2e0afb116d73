#include "app/Screen.h"
#include "game/ScreenGame.h"
#include "game/ScreenGameControls.h"
#include "reference_image.h"
#include "screens/ScreenAbout.h"
#include "screens/ScreenHelp.h"
#include "screens/ScreenIntro.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

void Tick(TFrameScreen& screen, int events) {
  for (int i = 0; i < events; ++i)
    screen.TimerTimer();
}

// A main window whose screens' clocks are stopped, so that only the test
// moves time, and whose game plays without its data file: decoding the
// music is no part of switching screens.
struct WindowFixture : testing::Test {
  std::unique_ptr<TFormScreen> window = std::make_unique<TFormScreen>();

  void SetUp() override {
    for (TFrameScreen* screen : Screens())
      screen->Timer->stop();
    window->FrameGame->FFindData = [] { return QString(); };
  }
  std::vector<TFrameScreen*> Screens() const {
    return {window->FrameIntro, window->FrameGame, window->FrameHelp, window->FrameAbout1};
  }
  void ShowActive() {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // Keys as the user types them: through the window, to the focused control.
  void Key(Qt::Key key) { QTest::keyClick(window->windowHandle(), key); }
  QWidget* Page() const { return window->TabsScreens->currentWidget(); }
};

// --- The screen base ---------------------------------------------------------

TEST(ScreenBase, CountsOnlyWhileActiveAndRestartsOnEveryActivate) {
  TFrameScreen screen;
  screen.Timer->stop();
  EXPECT_FALSE(screen.FActive);
  Tick(screen, 5);
  EXPECT_EQ(screen.FTicks, 0) << "a screen never activated counts nothing";

  screen.Activate();
  Tick(screen, 1);
  EXPECT_EQ(screen.FTicks, 1) << "the first event after Activate leaves 1";
  Tick(screen, 2);
  screen.Deactivate();
  Tick(screen, 4);
  EXPECT_EQ(screen.FTicks, 3) << "Deactivate freezes the count";

  screen.Activate();
  EXPECT_EQ(screen.FTicks, 0);
  Tick(screen, 2);
  screen.Activate();
  EXPECT_EQ(screen.FTicks, 0) << "Activate on the current screen restarts the count";
}

// Every screen of the window has its clock running from creation on, one
// tick every 20 ms on a precise timer.
TEST(ScreenBase, EveryScreenTicksEvery20MsFromCreation) {
  TFormScreen window;
  const TFrameScreen* const screens[] = {window.FrameIntro, window.FrameGame, window.FrameHelp,
                                         window.FrameAbout1};
  for (const TFrameScreen* screen : screens) {
    SCOPED_TRACE(screen->metaObject()->className());
    EXPECT_TRUE(screen->Timer->isActive());
    EXPECT_EQ(screen->Timer->interval(), 20);
    EXPECT_EQ(screen->Timer->timerType(), Qt::PreciseTimer);
  }
}

TEST(ScreenBase, EmptyDoneReportIsNotInvoked) {
  TFrameIntro intro;
  intro.Timer->stop();
  intro.Activate();
  intro.FrameMouseDown(); // must not call an empty callback
  Tick(intro, TFrameIntro::TickDone + 1);
  EXPECT_EQ(intro.FTicks, TFrameIntro::TickDone + 1);
}

// --- The intro ---------------------------------------------------------------

struct TIntroStep {
  int events; // timer events handled since Activate
  bool logo, presents, title;
  int reports;
};

class IntroSequence : public testing::TestWithParam<TIntroStep> {};

// The intro acts on the count before the base step adds to it, so the action
// for count N comes with event N + 1.
TEST_P(IntroSequence, ShowsTheRightPicturesAfterEachEvent) {
  const TIntroStep step = GetParam();
  TFrameIntro intro;
  intro.Timer->stop();
  int reports = 0;
  intro.FOnDone = [&] {
    ++reports;
    intro.Deactivate();
  };
  intro.Activate();
  Tick(intro, step.events);
  EXPECT_EQ(!intro.ImageLogo->isHidden(), step.logo);
  EXPECT_EQ(!intro.LabelPresents->isHidden(), step.presents);
  EXPECT_EQ(!intro.ImageTitle->isHidden(), step.title);
  EXPECT_EQ(reports, step.reports);
  if (step.reports > 0)
    EXPECT_EQ(intro.FTicks, TFrameIntro::TickDone) << "the tick that reports done is not counted";
  else
    EXPECT_EQ(intro.FTicks, step.events);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, IntroSequence,
    testing::Values(TIntroStep{0, false, false, false, 0}, TIntroStep{1, false, false, false, 0},
                    TIntroStep{30, false, false, false, 0}, TIntroStep{31, true, false, false, 0},
                    TIntroStep{80, true, false, false, 0}, TIntroStep{81, true, true, false, 0},
                    TIntroStep{160, true, true, false, 0}, TIntroStep{161, false, false, true, 0},
                    TIntroStep{260, false, false, true, 0}, TIntroStep{261, false, false, true, 1},
                    TIntroStep{400, false, false, true, 1}));

TEST(Intro, ControlsStartHiddenAtTheirPlaces) {
  TFrameIntro intro;
  EXPECT_EQ(intro.size(), QSize(400, 300));
  EXPECT_EQ(intro.ImageLogo->geometry(), QRect(82, 94, 242, 100));
  EXPECT_EQ(intro.LabelPresents->geometry(), QRect(160, 216, 97, 13));
  EXPECT_EQ(intro.LabelPresents->text(), "Presents");
  EXPECT_EQ(intro.ImageTitle->geometry(), QRect(104, 104, 200, 76));
  for (QWidget* control : {static_cast<QWidget*>(intro.ImageLogo), static_cast<QWidget*>(intro.LabelPresents),
                           static_cast<QWidget*>(intro.ImageTitle)})
    EXPECT_TRUE(control->isHidden());
}

// A press of any button on the black screen or on whatever it shows ends the
// intro at once.
TEST_F(WindowFixture, MousePressAnywhereOnTheIntroSkipsIt) {
  struct TCase {
    const char* name;
    int events;
    std::function<QWidget*(TFrameIntro&)> target;
    Qt::MouseButton button;
  };
  const TCase cases[] = {
      {"black screen", 5, [](TFrameIntro& i) -> QWidget* { return &i; }, Qt::LeftButton},
      {"black screen, right button", 0, [](TFrameIntro& i) -> QWidget* { return &i; }, Qt::RightButton},
      {"logo", 31, [](TFrameIntro& i) -> QWidget* { return i.ImageLogo; }, Qt::LeftButton},
      {"presents", 81, [](TFrameIntro& i) -> QWidget* { return i.LabelPresents; }, Qt::MiddleButton},
      {"title", 161, [](TFrameIntro& i) -> QWidget* { return i.ImageTitle; }, Qt::LeftButton},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    window = std::make_unique<TFormScreen>();
    SetUp();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Tick(*window->FrameIntro, c.events);
    QWidget* target = c.target(*window->FrameIntro);
    ASSERT_TRUE(target->isVisible());
    QTest::mousePress(target, c.button, Qt::NoModifier, target->rect().center());
    EXPECT_EQ(Page(), window->TabGame);
    EXPECT_EQ(window->FCurrentScreen, window->FrameGame);
    EXPECT_FALSE(window->FrameIntro->FActive);
    QTest::mouseRelease(target, c.button, Qt::NoModifier, target->rect().center());
  }
}

TEST_F(WindowFixture, IntroEndsOnItsOwnAtCount260) {
  Tick(*window->FrameIntro, TFrameIntro::TickDone);
  EXPECT_EQ(Page(), window->TabIntro);
  Tick(*window->FrameIntro, 1);
  EXPECT_EQ(Page(), window->TabGame);
  EXPECT_EQ(window->FrameIntro->FTicks, TFrameIntro::TickDone);
  Tick(*window->FrameIntro, 50);
  EXPECT_EQ(window->FrameIntro->FTicks, TFrameIntro::TickDone) << "the intro is left for good";
}

// --- The main window ---------------------------------------------------------

TEST_F(WindowFixture, StartsOnTheIntroWithFixedLayout) {
  EXPECT_EQ(window->windowTitle(), "Druvelo");
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window cannot be resized";
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowIcon().isNull());
  EXPECT_EQ(FormScreen, window.get());
  // The menus and their commands as the user reads them; a keyboard mark
  // (&) is not part of the name.
  auto shown = [](QString text) { return text.remove(QLatin1Char('&')); };
  EXPECT_EQ(shown(window->MenuGame->title()), "Game");
  EXPECT_EQ(shown(window->MenuGameNew->text()), "New");
  EXPECT_EQ(shown(window->MenuGameExit->text()), "Exit");
  EXPECT_EQ(shown(window->MenuHelp->title()), "Help");
  EXPECT_EQ(shown(window->MenuHelpHowToPlay->text()), "How to play");
  EXPECT_EQ(shown(window->MenuHelpAbout->text()), "About");
  const QList<QAction*> menus = window->MainMenu->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0], window->MenuGame->menuAction());
  EXPECT_EQ(menus[1], window->MenuHelp->menuAction());
  EXPECT_EQ(window->MenuGame->actions(), (QList<QAction*>{window->MenuGameNew, window->MenuGameExit}));
  EXPECT_EQ(window->MenuHelp->actions(), (QList<QAction*>{window->MenuHelpHowToPlay, window->MenuHelpAbout}));

  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const int menuHeight = window->MainMenu->height();
  EXPECT_EQ(window->size(), QSize(410, menuHeight + 329));
  EXPECT_EQ(window->PanelScreen->geometry(), QRect(0, menuHeight, 410, 310));
  EXPECT_EQ(window->StatusBar->geometry(), QRect(0, menuHeight + 310, 410, 19));
  EXPECT_EQ(window->StatusPanel->text(), "");
  EXPECT_EQ(window->TabsScreens->geometry(), QRect(1, 1, 408, 308));
  EXPECT_EQ(window->FrameIntro->geometry(), QRect(0, -21, 400, 300));
  for (TFrameScreen* screen :
       {static_cast<TFrameScreen*>(window->FrameGame), static_cast<TFrameScreen*>(window->FrameHelp),
        static_cast<TFrameScreen*>(window->FrameAbout1)})
    EXPECT_EQ(screen->geometry(), QRect(0, 0, 408, 308));
  const QWidget* pages[] = {window->TabIntro, window->TabGame, window->TabHelp, window->TabAbout};
  for (int index = 0; index < 4; ++index)
    EXPECT_EQ(window->TabsScreens->widget(index), pages[index]);

  EXPECT_EQ(Page(), window->TabIntro);
  EXPECT_EQ(window->FCurrentScreen, window->FrameIntro);
  for (TFrameScreen* screen : Screens())
    EXPECT_EQ(screen->FActive, screen == window->FrameIntro);
  EXPECT_FALSE(window->MenuGame->menuAction()->isEnabled());
  EXPECT_FALSE(window->MenuHelp->menuAction()->isEnabled());
}

enum class TScreenId { Intro, Game, Help, About };
enum class TInput { IntroDone, Esc, F1, New, HowToPlay, About };

struct TSwitch {
  const char* name;
  TScreenId from;
  TInput input;
  TScreenId to;
  bool switched; // the window went through a switch, also to the same screen
};

// Every switch of screens the window knows, taken from a screen reached the
// way a user reaches it.
TEST_F(WindowFixture, SwitchesScreensAsTheMenusAndKeysAsk) {
  const TSwitch table[] = {
      {"intro done", TScreenId::Intro, TInput::IntroDone, TScreenId::Game, true},
      {"Esc during the intro", TScreenId::Intro, TInput::Esc, TScreenId::Intro, false},
      {"F1 during the intro", TScreenId::Intro, TInput::F1, TScreenId::Intro, false},
      {"New during the intro", TScreenId::Intro, TInput::New, TScreenId::Intro, false},
      {"How to play during the intro", TScreenId::Intro, TInput::HowToPlay, TScreenId::Intro, false},
      {"About during the intro", TScreenId::Intro, TInput::About, TScreenId::Intro, false},
      {"late intro report on the game", TScreenId::Game, TInput::IntroDone, TScreenId::Game, false},
      {"late intro report on help", TScreenId::Help, TInput::IntroDone, TScreenId::Help, false},
      {"Esc on the game", TScreenId::Game, TInput::Esc, TScreenId::Game, true},
      {"Esc on help", TScreenId::Help, TInput::Esc, TScreenId::Game, true},
      {"Esc on about", TScreenId::About, TInput::Esc, TScreenId::Game, true},
      {"New on the game", TScreenId::Game, TInput::New, TScreenId::Game, true},
      {"New on help", TScreenId::Help, TInput::New, TScreenId::Game, true},
      {"New on about", TScreenId::About, TInput::New, TScreenId::Game, true},
      {"F1 on the game", TScreenId::Game, TInput::F1, TScreenId::Help, true},
      {"F1 on help", TScreenId::Help, TInput::F1, TScreenId::Help, true},
      {"F1 on about", TScreenId::About, TInput::F1, TScreenId::Help, true},
      {"How to play on the game", TScreenId::Game, TInput::HowToPlay, TScreenId::Help, true},
      {"How to play on about", TScreenId::About, TInput::HowToPlay, TScreenId::Help, true},
      {"About on the game", TScreenId::Game, TInput::About, TScreenId::About, true},
      {"About on help", TScreenId::Help, TInput::About, TScreenId::About, true},
      {"About on about", TScreenId::About, TInput::About, TScreenId::About, true},
  };
  for (const TSwitch& row : table) {
    SCOPED_TRACE(row.name);
    window = std::make_unique<TFormScreen>();
    SetUp();
    ShowActive();
    TFrameScreen* const screens[] = {window->FrameIntro, window->FrameGame, window->FrameHelp,
                                     window->FrameAbout1};
    QWidget* const pages[] = {window->TabIntro, window->TabGame, window->TabHelp, window->TabAbout};
    QAction* const menuCommand[] = {nullptr, nullptr, window->MenuHelpHowToPlay, window->MenuHelpAbout};
    // Where the keyboard is on each screen: the table, the rules, the credits.
    QWidget* const keyboardOn[] = {nullptr, window->FrameGame->PaintBoxScreen, window->FrameHelp->MemoText,
                                   window->FrameAbout1->MemoText};

    if (row.from != TScreenId::Intro)
      window->IntroDone();
    if (menuCommand[int(row.from)])
      menuCommand[int(row.from)]->trigger();
    ASSERT_EQ(Page(), pages[int(row.from)]);
    // A screen's count shows whether it was activated again: Activate
    // restarts it, and the clocks are stopped. A game in the middle of a
    // turn shows whether a new one was started.
    for (TFrameScreen* screen : screens)
      screen->FTicks = 7;
    TFrameGame& game = *window->FrameGame;
    game.FPhase = 4;
    game.FPhaseTicks = 7;
    game.FRules.FMoney = 3;
    game.FRules.FBank = 50;
    game.FRules.FBet = 4;

    switch (row.input) {
    case TInput::IntroDone: window->FrameIntro->FrameMouseDown(); break;
    case TInput::Esc: Key(Qt::Key_Escape); break;
    case TInput::F1: Key(Qt::Key_F1); break;
    case TInput::New: window->MenuGameNew->trigger(); break;
    case TInput::HowToPlay: window->MenuHelpHowToPlay->trigger(); break;
    case TInput::About: window->MenuHelpAbout->trigger(); break;
    }

    EXPECT_EQ(Page(), pages[int(row.to)]);
    EXPECT_EQ(window->FCurrentScreen, screens[int(row.to)]);
    for (TFrameScreen* screen : screens)
      EXPECT_EQ(screen->FActive, screen == screens[int(row.to)]) << "exactly one screen is active";
    EXPECT_EQ(screens[int(row.to)]->FTicks, row.switched ? 0 : 7);
    // Game > New starts a new game, and so does the game screen's first
    // activation, when the intro ends.
    const bool newGame = row.input == TInput::New ? row.from != TScreenId::Intro
                                                  : row.from == TScreenId::Intro && row.to == TScreenId::Game;
    EXPECT_EQ(game.FPhase, newGame ? 1 : 4);
    EXPECT_EQ(game.FPhaseTicks, newGame ? 0 : 7);
    EXPECT_EQ(game.FRules.FMoney, newGame ? StartMoney : 3);
    EXPECT_EQ(game.FRules.FBank, newGame ? 100 : 50);
    EXPECT_EQ(game.FRules.FBet, newGame ? 0 : 4);
    const bool intro = row.to == TScreenId::Intro;
    EXPECT_EQ(window->MenuGame->menuAction()->isEnabled(), !intro);
    EXPECT_EQ(window->MenuHelp->menuAction()->isEnabled(), !intro);
    if (!intro) {
      EXPECT_EQ(QApplication::focusWidget(), keyboardOn[int(row.to)]);
    }
  }
}

// The screen a switch shows is activated, and the old one deactivated,
// before its page comes into view.
TEST_F(WindowFixture, ActivatesTheNewScreenBeforeShowingItsPage) {
  window->IntroDone();
  bool newActive = false, oldActive = true;
  QObject::connect(window->TabsScreens, &QStackedWidget::currentChanged, [&] {
    newActive = window->FrameAbout1->FActive;
    oldActive = window->FrameGame->FActive;
  });
  window->MenuHelpAbout->trigger();
  EXPECT_EQ(Page(), window->TabAbout);
  EXPECT_TRUE(newActive);
  EXPECT_FALSE(oldActive);
}

TEST_F(WindowFixture, EscReachesTheFocusedControlToo) {
  ShowActive();
  window->IntroDone();
  struct TKeys : QObject {
    int escapes = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        ++escapes;
      return false;
    }
  } keys;
  window->PanelScreen->setFocusPolicy(Qt::StrongFocus);
  window->PanelScreen->setFocus();
  window->PanelScreen->installEventFilter(&keys);
  window->MenuHelpAbout->trigger();
  Key(Qt::Key_Escape);
  EXPECT_EQ(Page(), window->TabGame);
  EXPECT_EQ(keys.escapes, 1);
}

TEST_F(WindowFixture, StatusTextIsTheGamesAndStaysAcrossScreens) {
  window->IntroDone();
  ASSERT_TRUE(window->FrameGame->FOnStatus);
  window->FrameGame->FOnStatus("Select cards and/or accept");
  window->MenuHelpHowToPlay->trigger();
  window->MenuHelpAbout->trigger();
  // An open menu sends the window the status tip of the command under the
  // pointer, an empty one here, through the menu bar.
  window->MenuGame->popup(QPoint(0, 0));
  QStatusTipEvent tip{QString()};
  QApplication::sendEvent(window->MainMenu, &tip);
  window->MenuGame->hide();
  EXPECT_EQ(window->StatusPanel->text(), "Select cards and/or accept");
}

TEST_F(WindowFixture, ExitClosesTheWindow) {
  ShowActive();
  window->IntroDone();
  window->MenuGameExit->trigger();
  EXPECT_FALSE(window->isVisible());
}

// --- Help and about ----------------------------------------------------------

TEST(Help, TextAndControls) {
  TFrameHelp help;
  const QStringList lines = help.MemoText->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 24);
  EXPECT_EQ(lines[0], "Druvelo is a simple gambling game loosely following rules of ");
  EXPECT_EQ(lines[13], "The player is allowed 1 draw by selecting any unwanted ");
  for (int empty : {5, 12, 21})
    EXPECT_TRUE(lines[empty].isEmpty());
  EXPECT_EQ(lines[23], "or if the player is out of money.");
  EXPECT_TRUE(help.MemoText->isReadOnly());
  EXPECT_EQ(help.MemoText->geometry(), QRect(48, 112, 289, 177));
  EXPECT_EQ(help.ImageTitle->geometry(), QRect(104, 0, 200, 76));
  EXPECT_EQ(help.LabelTitle->geometry(), QRect(8, 88, 385, 25));
  EXPECT_EQ(help.LabelTitle->text(), "How to play");
  EXPECT_EQ(help.ImageScrollUp->geometry(), QRect(336, 112, 15, 15));
  EXPECT_EQ(help.ImageScrollDown->geometry(), QRect(336, 264, 15, 15));
}

TEST_F(WindowFixture, HelpArrowsTurnPagesStopAtTheEndsAndKeepThePlace) {
  ShowActive();
  window->IntroDone();
  Key(Qt::Key_F1);
  ASSERT_EQ(Page(), window->TabHelp);
  TFrameHelp& help = *window->FrameHelp;
  QScrollBar& bar = *help.MemoText->verticalScrollBar();
  const int page = bar.pageStep();
  ASSERT_GT(bar.maximum(), 0) << "the help text is longer than its box";
  ASSERT_GT(page, 0);
  auto click = [](QLabel* arrow) { QTest::mouseClick(arrow, Qt::LeftButton, Qt::NoModifier, QPoint(7, 7)); };

  click(help.ImageScrollUp);
  EXPECT_EQ(bar.value(), 0) << "up at the start stays put";
  click(help.ImageScrollDown);
  EXPECT_EQ(bar.value(), std::min(page, bar.maximum()));
  for (int i = 0; i < 2 + bar.maximum() / page; ++i)
    click(help.ImageScrollDown);
  EXPECT_EQ(bar.value(), bar.maximum()) << "down stops at the end";
  click(help.ImageScrollUp);
  const int place = bar.value();
  EXPECT_EQ(place, std::max(0, bar.maximum() - page));

  Key(Qt::Key_Escape);
  window->MenuHelpAbout->trigger();
  Key(Qt::Key_F1);
  EXPECT_EQ(Page(), window->TabHelp);
  EXPECT_EQ(bar.value(), place) << "a second visit finds the text where it was left";
  click(help.ImageScrollUp);
  click(help.ImageScrollUp);
  EXPECT_EQ(bar.value(), 0);
}

// What a player sees of the rules and the credits, pixel for pixel: every
// page of the help text and the about screen.
TEST_F(WindowFixture, HelpAndAboutLookAsTheirReferences) {
  ShowActive();
  window->IntroDone();
  ExpectHelpAndAboutAsReferences(*window, QStringLiteral("1x"));
}

// Down reads the rules line by line as they were written, from the first
// line to the last, each from its start, never the tail of a line that wraps
// in the box; Up goes back a line. The cursor's place, the line at it and
// each move are what a screen reader reads.
TEST_F(WindowFixture, ArrowKeysMoveTheHelpCursorLineByLine) {
  ShowActive();
  window->IntroDone();
  Key(Qt::Key_F1);
  QPlainTextEdit* memo = window->FrameHelp->MemoText;
  ASSERT_EQ(QApplication::focusWidget(), memo);
  QAccessibleInterface* memoInterface = QAccessible::queryAccessibleInterface(memo);
  EXPECT_EQ(memoInterface->text(QAccessible::Name), "How to play");
  QAccessibleTextInterface* text = memoInterface->textInterface();
  ASSERT_NE(text, nullptr);
  const auto lineAtCursor = [text] {
    int start = 0, end = 0;
    return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
  };
  EXPECT_EQ(text->cursorPosition(), 0);
  QStringList read = {lineAtCursor()};

  // The moves of the text's cursor, which Qt's bridge hands to the screen
  // reader as caret moves. The event itself is not seen here: on the
  // offscreen platform no bridge is there to send it.
  std::vector<int> moves;
  QObject::connect(memo, &QPlainTextEdit::cursorPositionChanged,
                   [&] { moves.push_back(memo->textCursor().position()); });
  std::vector<int> places = {0};
  for (;;) {
    Key(Qt::Key_Down);
    if (text->cursorPosition() == places.back())
      break;
    places.push_back(text->cursorPosition());
    read << lineAtCursor();
  }
  Key(Qt::Key_Up);
  const int back = text->cursorPosition();

  // Every line of the rules, empty ones included, in order, each read from
  // its start: the first line wraps in the box, and its tail is passed over.
  ASSERT_GT(memo->document()->firstBlock().layout()->lineCount(), 1) << "no wrapped line to pass over";
  const QStringList helpLines = TFrameHelp::HelpText().split(QLatin1Char('\n'));
  ASSERT_EQ(read.size(), helpLines.size());
  for (qsizetype line = 0; line < read.size(); ++line) {
    EXPECT_EQ(places[line], memo->document()->findBlockByNumber(int(line)).position());
    EXPECT_TRUE(helpLines[line].startsWith(read[line].trimmed())) << read[line].toStdString();
    EXPECT_EQ(read[line].isEmpty(), helpLines[line].isEmpty()) << line;
  }
  EXPECT_EQ(back, places[places.size() - 2]) << "Up goes back to the line before";
  std::vector<int> expected(places.begin() + 1, places.end());
  expected.push_back(back);
  EXPECT_EQ(moves, expected);
}

TEST(About, TenLinesCreditingTheTeamAndTheNameWhole) {
  TFrameAbout about;
  const QStringList lines = about.MemoText->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 10);
  for (int empty : {2, 4, 7})
    EXPECT_TRUE(lines[empty].isEmpty());
  EXPECT_TRUE(lines[0].contains("the Druvelo team"));
  EXPECT_TRUE(lines[1].startsWith("Voice")) << "the second credit is for the voices";
  EXPECT_TRUE(lines[3].contains("2026"));
  EXPECT_EQ(about.LabelTitle->text(), "Druvelo");
  EXPECT_EQ(about.LabelTitle->pos(), QPoint(110, 90));
  EXPECT_GE(about.LabelTitle->width(), 57);
  EXPECT_GE(about.LabelTitle->width(), about.LabelTitle->sizeHint().width());
  EXPECT_EQ(about.ImageLogo->geometry(), QRect(6, 5, 242, 100));
  EXPECT_EQ(about.Image1->geometry(), QRect(25, 197, 63, 64));
  EXPECT_EQ(about.MemoText->geometry(), QRect(108, 120, 285, 145));

  // Shown, every line fits the box's width and the ten lines its height:
  // nothing wraps and nothing scrolls.
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  for (QTextBlock block = about.MemoText->document()->begin(); block.isValid(); block = block.next())
    EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
  EXPECT_EQ(about.MemoText->verticalScrollBar()->maximum(), 0);
}

// --- The keyboard --------------------------------------------------------------

TEST_F(WindowFixture, MenusHaveMnemonicsAndTheDesktopsKeysForNewAndExit) {
  struct TCaption {
    QAction* Action;
    const char* Text;
  };
  const TCaption captions[] = {{window->MenuGame->menuAction(), "Game"},
                               {window->MenuGameNew, "New"},
                               {window->MenuGameExit, "Exit"},
                               {window->MenuHelp->menuAction(), "Help"},
                               {window->MenuHelpHowToPlay, "How to play"},
                               {window->MenuHelpAbout, "About"}};
  for (const TCaption& caption : captions) {
    EXPECT_EQ(caption.Action->text().remove(QLatin1Char('&')), caption.Text);
    EXPECT_FALSE(QKeySequence::mnemonic(caption.Action->text()).isEmpty()) << caption.Text;
  }
  EXPECT_EQ(QKeySequence::mnemonic(window->MenuGame->menuAction()->text()),
            QKeySequence(Qt::ALT | Qt::Key_G));
  EXPECT_EQ(window->MenuGameNew->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(window->MenuGameExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

  ShowActive();
  // During the intro the menus and their keys do nothing.
  QTest::keyClick(window->windowHandle(), Qt::Key_N, Qt::ControlModifier);
  QTest::keyClick(window->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(Page(), window->TabIntro);
  EXPECT_TRUE(window->isVisible());

  window->IntroDone();
  window->MenuHelpAbout->trigger();
  window->FrameGame->FRules.FMoney = 3;
  QTest::keyClick(window->windowHandle(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Page(), window->TabGame);
  EXPECT_EQ(window->FrameGame->FRules.FMoney, StartMoney) << "Ctrl+N started a new game";
  QTest::keyClick(window->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(window->isVisible());
}

// The window's key preview hands the table's keys to the game only while the
// game is the current screen.
TEST_F(WindowFixture, TheTablesKeysWorkOnlyOnTheGameScreen) {
  ShowActive();
  TFrameGame& game = *window->FrameGame;
  std::vector<int> pauses;
  game.FPause = [&](int ms) { pauses.push_back(ms); };
  Key(Qt::Key_B);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Page(), window->TabIntro);
  EXPECT_EQ(game.FKeyFocus, TargetNone);

  window->IntroDone();
  Tick(game, 60);
  ASSERT_EQ(game.FPhase, 2);
  pauses.clear();
  Key(Qt::Key_B);
  EXPECT_EQ(game.FRules.FBet, 2);
  EXPECT_EQ(pauses, std::vector<int>{100});
  Key(Qt::Key_2);
  EXPECT_TRUE(game.FRules.FPlayerHand[2].Selected);

  Key(Qt::Key_F1);
  ASSERT_EQ(Page(), window->TabHelp);
  Key(Qt::Key_B);
  Key(Qt::Key_Return);
  EXPECT_EQ(game.FRules.FBet, 2);
  EXPECT_EQ(game.FPhase, 2);
  Key(Qt::Key_Escape);
  Key(Qt::Key_Return);
  EXPECT_EQ(game.FPhase, 3);
}

} // namespace

// A mouse player sees the menu bar of plain captions; the keyboard letters
// are underlined once Alt has been pressed in the window.
TEST_F(WindowFixture, MenuLettersAreUnderlinedOnlyOnceAltIsPressed) {
  ShowActive();
  window->IntroDone();
  QMenuBar plain;
  plain.setFont(window->MainMenu->font());
  plain.addMenu(QStringLiteral("Game"));
  plain.addMenu(QStringLiteral("Help"));
  plain.setFixedSize(window->MainMenu->size());
  const auto shot = [](QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  EXPECT_EQ(shot(window->MainMenu), shot(&plain));

  QTest::keyClick(window->windowHandle(), Qt::Key_Alt);
  EXPECT_NE(shot(window->MainMenu), shot(&plain));
}
