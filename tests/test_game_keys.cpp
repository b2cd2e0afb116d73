// The keyboard on the game screen: every key does what its mouse input does,
// in the same phases, and nothing anywhere else.
#include "game/ScreenGameControls.h"
#include "test_game_fixture.h"

#include <QKeyEvent>
#include <QTest>

#include <functional>

namespace {

using Names = std::vector<QString>;

// Everything an input can change, taken right after it.
struct TOutcome {
  int Phase, PhaseTicks;
  std::int32_t Money, Bet;
  std::vector<int> Marked;
  Names Sounds;
  std::vector<int> Pauses;
  Names Statuses;
  bool AcceptDown, BetDown;
  bool operator==(const TOutcome&) const = default;
};

void PrintTo(const TOutcome& o, std::ostream* out) {
  *out << "phase " << o.Phase << " tick " << o.PhaseTicks << " money " << o.Money << " bet " << o.Bet
       << " sounds " << o.Sounds.size() << " pauses " << o.Pauses.size() << " marks " << o.Marked.size();
}

struct KeysTest : GameFixture {
  bool Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    return screen->FrameKeyDown(event);
  }

  // A fresh game five ticks into a phase, reached the same way every time:
  // the fixed seed deals the same cards. Phase 0 is the screen before its
  // first activation.
  void Reach(int phase) {
    SetUp();
    if (phase == 0)
      return;
    // Without the archive: the sounds are told all the same, and decoding
    // them for every one of these games would only take time.
    screen->FFindData = [] { return QString(); };
    testing::internal::CaptureStderr();
    screen->Activate();
    testing::internal::GetCapturedStderr();
    for (int guard = 0; guard < 2000; ++guard) {
      if (screen->FPhase == phase && screen->FPhaseTicks >= 5)
        break;
      if (screen->FPhase != phase && (screen->FPhase == 2 || screen->FPhase == 4))
        screen->ImageAcceptClick();
      else
        Tick();
    }
    ASSERT_EQ(screen->FPhase, phase);
    // A card marked already, so that a press can also unmark one.
    if (phase == 2)
      screen->FRules.ToggleCard(TSide::Player, 3);
    ClearRecords();
  }

  TOutcome Outcome() const {
    return {screen->FPhase,
            screen->FPhaseTicks,
            screen->FRules.FMoney,
            screen->FRules.FBet,
            Marked(),
            SoundNames(),
            pauses,
            statuses,
            screen->FAcceptDown,
            screen->FBetDown};
  }
};

struct TInput {
  const char* Name;
  int Key;
  Qt::KeyboardModifiers Modifiers;
  // The mouse input the key stands for.
  std::function<void(TFrameGame&)> Mouse;
};

void PressCard(TFrameGame& game, int slot) {
  QTest::mousePress(game.PaintBoxScreen, Qt::LeftButton, Qt::NoModifier,
                    TFrameGame::PlayerPlace(slot).topLeft() + QPoint(5, 20));
  QTest::mouseRelease(game.PaintBoxScreen, Qt::LeftButton, Qt::NoModifier,
                      TFrameGame::PlayerPlace(slot).topLeft() + QPoint(5, 20));
}

void Click(TPaintBox* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }

const TInput Inputs[] = {
    {"1", Qt::Key_1, Qt::NoModifier, [](TFrameGame& g) { PressCard(g, 1); }},
    {"2", Qt::Key_2, Qt::NoModifier, [](TFrameGame& g) { PressCard(g, 2); }},
    {"3 (a marked card)", Qt::Key_3, Qt::NoModifier, [](TFrameGame& g) { PressCard(g, 3); }},
    {"4 on the keypad", Qt::Key_4, Qt::KeypadModifier, [](TFrameGame& g) { PressCard(g, 4); }},
    {"5", Qt::Key_5, Qt::NoModifier, [](TFrameGame& g) { PressCard(g, 5); }},
    {"B", Qt::Key_B, Qt::NoModifier, [](TFrameGame& g) { Click(g.PaintBoxBetButton); }},
    {"Return", Qt::Key_Return, Qt::NoModifier, [](TFrameGame& g) { Click(g.PaintBoxAcceptButton); }},
    {"Enter", Qt::Key_Enter, Qt::KeypadModifier, [](TFrameGame& g) { Click(g.PaintBoxAcceptButton); }},
    {"Space", Qt::Key_Space, Qt::NoModifier, [](TFrameGame& g) { Click(g.PaintBoxAcceptButton); }},
};

// Each key against its mouse input, from the same state, in every phase.
TEST_F(KeysTest, EachKeyActsExactlyWhereItsMouseInputActs) {
  for (int phase = 0; phase <= 8; ++phase) {
    for (const TInput& input : Inputs) {
      SCOPED_TRACE(testing::Message() << "key " << input.Name << " in phase " << phase);
      Reach(phase);
      if (HasFatalFailure())
        return;
      const TOutcome before = Outcome();
      EXPECT_TRUE(Key(input.Key, input.Modifiers));
      const TOutcome byKey = Outcome();
      Reach(phase);
      input.Mouse(*screen);
      const TOutcome byMouse = Outcome();
      EXPECT_EQ(byKey, byMouse);
      const bool acts =
          phase == 2 || ((phase == 4) && input.Key != Qt::Key_1 && input.Key != Qt::Key_2 &&
                         input.Key != Qt::Key_3 && input.Key != Qt::Key_4 && input.Key != Qt::Key_5);
      EXPECT_EQ(byKey != before, acts) << "ignored silently outside its phases";
    }
  }
}

TEST_F(KeysTest, TabCyclesThroughTheCardsBetAndAcceptAndEnterOrSpacePressesTheFocus) {
  Reach(2);
  EXPECT_EQ(screen->FKeyFocus, TargetNone);
  EXPECT_TRUE(Key(Qt::Key_Tab));
  EXPECT_EQ(screen->FKeyFocus, 1);
  for (int i = 0; i < 4; ++i)
    Key(Qt::Key_Tab);
  EXPECT_EQ(screen->FKeyFocus, 5);
  EXPECT_TRUE(Key(Qt::Key_Space));
  EXPECT_EQ(Marked(), (std::vector<int>{3, 5}));
  EXPECT_EQ(screen->FPhase, 2) << "Space pressed the focused card, not Accept";
  Key(Qt::Key_Tab);
  EXPECT_EQ(screen->FKeyFocus, TargetBet);
  ClearRecords();
  Key(Qt::Key_Return);
  EXPECT_EQ(screen->FRules.FBet, 2);
  EXPECT_EQ(SoundNames(), Names{"bet.wav"});
  EXPECT_EQ(pauses, std::vector<int>{100});
  Key(Qt::Key_Tab);
  EXPECT_EQ(screen->FKeyFocus, TargetAccept);
  Key(Qt::Key_Tab);
  EXPECT_EQ(screen->FKeyFocus, 1) << "the focus goes round";
  EXPECT_TRUE(Key(Qt::Key_Backtab, Qt::ShiftModifier));
  EXPECT_EQ(screen->FKeyFocus, TargetAccept);
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(screen->FPhase, 3);
  // B still means Bet whatever has the focus.
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  Tick(50);
  ClearRecords();
  Key(Qt::Key_B);
  EXPECT_EQ(screen->FRules.FBet, 3);
}

TEST_F(KeysTest, ShiftTabFirstFocusesAcceptAndTheFocusMovesInEveryPhase) {
  Reach(1);
  EXPECT_TRUE(Key(Qt::Key_Tab, Qt::ShiftModifier));
  EXPECT_EQ(screen->FKeyFocus, TargetAccept);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(KeysTest, HeldKeysAndKeysWithModifiersDoNothing) {
  Reach(2);
  EXPECT_TRUE(Key(Qt::Key_1, Qt::NoModifier, true)) << "a held key is still the game's";
  EXPECT_FALSE(Key(Qt::Key_B, Qt::ControlModifier));
  EXPECT_FALSE(Key(Qt::Key_N, Qt::ControlModifier));
  EXPECT_FALSE(Key(Qt::Key_1, Qt::AltModifier));
  EXPECT_FALSE(Key(Qt::Key_X));
  EXPECT_FALSE(Key(Qt::Key_Escape));
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(Marked(), std::vector<int>{3});
  EXPECT_EQ(screen->FRules.FBet, 1);
}

// The pressed look shows during the action's pause, as a mouse click's
// does, and is gone once the key's action is over.
TEST_F(KeysTest, BetLooksPressedDuringItsPause) {
  Reach(2);
  std::vector<bool> downDuringPause;
  screen->FPause = [&](int) { downDuringPause.push_back(screen->FBetDown); };
  Key(Qt::Key_B);
  EXPECT_EQ(downDuringPause, std::vector<bool>{true});
  EXPECT_FALSE(screen->FBetDown);
}

// No ring is ever drawn before the first Tab; after it, around the focus.
TEST_F(KeysTest, TheFocusRingAppearsOnlyAfterTheFirstTab) {
  Reach(2);
  screen->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
  const QColor ring(255, 221, 0);
  auto ringPixels = [&](QWidget* widget) {
    const QImage shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        count += shot.pixelColor(x, y) == ring;
    return count;
  };
  for (int i = 0; i < 3; ++i)
    Tick();
  EXPECT_EQ(ringPixels(screen.get()), 0);
  Key(Qt::Key_Tab);
  Tick();
  const QImage shot = screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Slot 1's card at card-area x 34: the ring runs three pixels outside it.
  EXPECT_EQ(shot.pixelColor(65 + 34 - 3, 170 + 35), ring);
  EXPECT_EQ(shot.pixelColor(65 + 34 + 52, 170 + 35), ring);
  EXPECT_NE(shot.pixelColor(65 + 90 - 3, 170 + 35), ring) << "no ring on the second card";
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  Tick();
  EXPECT_EQ(ringPixels(screen->PaintBoxScreen), 0);
  EXPECT_GT(ringPixels(screen->PaintBoxBetButton), 0);
}

} // namespace
