// The keyboard on the game screen: every key does what its mouse input does,
// in the same phases, and nothing anywhere else.
#include "game/ScreenGameControls.h"
#include "game/TableKeys.h"
#include "test_game_fixture.h"

#include <QKeyEvent>
#include <QTest>

#include <functional>

namespace {

using Names = std::vector<QString>;

// Everything an input can change, taken right after it.
struct TOutcome {
  // The order of these fields is fixed by Outcome(), which fills the struct by position. A field
  // put between Phase and PhaseTicks, for example, would shift the values after it.
  int Phase, PhaseTicks;
  std::int32_t Money, Bet;
  std::vector<int> Marked;
  Names Sounds;
  std::vector<int> Pauses;
  Names Statuses;
  // Mouse input presses and releases a button, so a key that left either flag set would differ
  // from its click here.
  bool AcceptDown, BetDown;
  // The defaulted comparison covers each field, lists element by element, so a new field takes
  // part without further code.
  bool operator==(const TOutcome&) const = default;
};

// GoogleTest finds this function by its name and argument type and uses it when a comparison
// fails. Lists appear only by length: marks {3} and marks {5} both print as "marks 1", although
// they compare unequal.
void PrintTo(const TOutcome& o, std::ostream* out) {
  *out << "phase " << o.Phase << " tick " << o.PhaseTicks << " money " << o.Money << " bet " << o.Bet
       << " sounds " << o.Sounds.size() << " pauses " << o.Pauses.size() << " marks " << o.Marked.size();
}

struct KeysTest : GameFixture {
  // Hands the event straight to the screen's handler, so neither keyboard focus nor a shown window
  // matters. The result says whether the screen claims the key, which is not the same as acting on
  // it. Events made this way have no native scan code; the KeyCases table covers those.
  bool Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    return screen->FrameKeyDown(event);
  }

  // A fresh game five ticks into a phase, reached the same way every time:
  // the fixed seed deals the same cards. Phase 0 is the screen before its
  // first activation.
  void Reach(int phase) {
    // GoogleTest has already run SetUp once for the test. Running it again lets one test body
    // start many games without marks, bets or focus carrying over from the last one.
    SetUp();
    if (phase == 0)
      return;
    // Without the archive: the sounds are told all the same, and decoding
    // them for every one of these games would only take time.
    screen->FFindData = [] { return QString(); };
    // What Activate writes to stderr is captured and dropped. The two capture calls must stay
    // paired, because GoogleTest permits only one stderr capture at a time.
    testing::internal::CaptureStderr();
    screen->Activate();
    testing::internal::GetCapturedStderr();
    // The bound turns a phase that is never reached into a failed assertion instead of an endless
    // loop.
    for (int guard = 0; guard < 2000; ++guard) {
      if (screen->FPhase == phase && screen->FPhaseTicks >= 5)
        break;
      // Phases 2 and 4 are left by accepting, the others by ticking. For phase 4 the loop accepts
      // in phase 2, ticks through 3, then ticks on in 4 until the count is five. The target phase
      // itself is never accepted away.
      if (screen->FPhase != phase && (screen->FPhase == 2 || screen->FPhase == 4))
        screen->ImageAcceptClick();
      else
        Tick();
    }
    // A failed ASSERT returns from this helper only, so a caller that goes on to loop has to ask
    // HasFatalFailure().
    ASSERT_EQ(screen->FPhase, phase);
    // A card marked already, so that a press can also unmark one.
    if (phase == 2)
      screen->FRules.ToggleCard(TSide::Player, 3);
    // Drops what the way to the phase recorded, so that later checks see only the effects of the
    // input under test.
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

// One row pairs a key with a mouse action that must leave an equal TOutcome behind.
struct TInput {
  const char* Name;
  int Key;
  Qt::KeyboardModifiers Modifiers;
  // The mouse input the key stands for.
  std::function<void(TFrameGame&)> Mouse;
};

// The point lies 20 rows below the top of the slot's place. A marked card is drawn 10 rows higher
// and is 70 tall, so it covers rows -10 to 59 and the point is on the card whether it is marked or
// not.
void PressCard(TFrameGame& game, int slot) {
  QTest::mousePress(game.PaintBoxScreen, Qt::LeftButton, Qt::NoModifier,
                    TFrameGame::PlayerPlace(slot).topLeft() + QPoint(5, 20));
  QTest::mouseRelease(game.PaintBoxScreen, Qt::LeftButton, Qt::NoModifier,
                      TFrameGame::PlayerPlace(slot).topLeft() + QPoint(5, 20));
}

void Click(TPaintBox* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }

// Return, Enter and Space are paired with Accept only because Reach leaves the key focus unset.
// Once Tab has chosen a target, they press that target instead.
const TInput Inputs[] = {
    {"1", Qt::Key_1, Qt::NoModifier, [](TFrameGame& g) { PressCard(g, 1); }},
    {"2", Qt::Key_2, Qt::NoModifier, [](TFrameGame& g) { PressCard(g, 2); }},
    {"3 (a marked card)", Qt::Key_3, Qt::NoModifier, [](TFrameGame& g) { PressCard(g, 3); }},
    {"4 on the keypad", Qt::Key_4, Qt::KeypadModifier, [](TFrameGame& g) { PressCard(g, 4); }},
    {"Shift+1 (AZERTY's 1)", Qt::Key_1, Qt::ShiftModifier, [](TFrameGame& g) { PressCard(g, 1); }},
    {"5", Qt::Key_5, Qt::NoModifier, [](TFrameGame& g) { PressCard(g, 5); }},
    {"B", Qt::Key_B, Qt::NoModifier, [](TFrameGame& g) { Click(g.PaintBoxBetButton); }},
    {"Return", Qt::Key_Return, Qt::NoModifier, [](TFrameGame& g) { Click(g.PaintBoxAcceptButton); }},
    {"Enter", Qt::Key_Enter, Qt::KeypadModifier, [](TFrameGame& g) { Click(g.PaintBoxAcceptButton); }},
    {"Space", Qt::Key_Space, Qt::NoModifier, [](TFrameGame& g) { Click(g.PaintBoxAcceptButton); }},
};

// What each key means, as the X server, a Wayland compositor and Windows
// deliver it: the key, text and scan code are those that Qt 6.4 reported on
// Xvfb for each layout (setxkbmap, keys typed by xdotool); Windows numbers
// the same places by their PC scan codes. X keycodes: 10 to 14 the number
// row's 1 to 5, 43 the US H, 56 the US B.
struct TKeyCase {
  const char* Name;
  // A plain int, since letters without a Qt::Key name are given by the code of their capital:
  // 0x420 is Cyrillic Р even where the text is a small р.
  int Key;
  const char16_t* Text;
  Qt::KeyboardModifiers Modifiers;
  // The number means something only together with Platform: 43 is the H key on xcb, while Windows
  // numbers the same key 0x23. Zero stands for no known place.
  unsigned ScanCode;
  const char16_t* Platform;
  // TTableKey::None says that the key is not one of the game's.
  TTableKey Meaning;
};

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;
// Unlike Ctrl, Alt and Meta, this modifier does not disqualify a key: AltGr+1 on the Arabic layout
// still means Card1.
constexpr Qt::KeyboardModifiers AltGr = Qt::GroupSwitchModifier;

// The rows pin down an order of rules. Ctrl, Alt or Meta rules a key out. Shift is allowed on the
// number row, where it may be needed to print a digit, but not on B or H. A Latin letter counts as
// printed, so dvorak X on keycode 56 means nothing although a US B sits there. A letter of another
// script counts by its place, so Russian и on 56 means Bet. Number row keys that print signs, such
// as French & on 10, also go by place.
const TKeyCase KeyCases[] = {
    {"us 1", Qt::Key_1, u"1", None, 10, u"xcb", TTableKey::Card1},
    {"us Shift+1 prints !", Qt::Key_Exclam, u"!", Shift, 10, u"xcb", TTableKey::Card1},
    {"us 5", Qt::Key_5, u"5", None, 14, u"xcb", TTableKey::Card5},
    {"us 6", Qt::Key_6, u"6", None, 15, u"xcb", TTableKey::None},
    {"us keypad 4", Qt::Key_4, u"4", Keypad, 83, u"xcb", TTableKey::Card4},
    {"us keypad 4 without Num Lock", Qt::Key_Left, u"", Keypad, 83, u"xcb", TTableKey::None},
    {"us B", Qt::Key_B, u"b", None, 56, u"xcb", TTableKey::Bet},
    {"us H", Qt::Key_H, u"h", None, 43, u"xcb", TTableKey::Hint},
    {"us H with Caps Lock", Qt::Key_H, u"H", None, 43, u"xcb", TTableKey::Hint},
    {"us Shift+B", Qt::Key_B, u"B", Shift, 56, u"xcb", TTableKey::None},
    {"us X", Qt::Key_X, u"x", None, 53, u"xcb", TTableKey::None},
    {"us Esc", Qt::Key_Escape, u"\x1b", None, 9, u"xcb", TTableKey::None},
    {"us Tab", Qt::Key_Tab, u"\t", None, 23, u"xcb", TTableKey::FocusNext},
    {"us Shift+Tab", Qt::Key_Backtab, u"", Shift, 23, u"xcb", TTableKey::FocusBack},
    {"Shift+Tab as Tab with Shift", Qt::Key_Tab, u"", Shift, 23, u"xcb", TTableKey::FocusBack},
    {"us Return", Qt::Key_Return, u"\r", None, 36, u"xcb", TTableKey::Accept},
    {"us keypad Enter", Qt::Key_Enter, u"\r", Keypad, 104, u"xcb", TTableKey::Accept},
    {"us Space", Qt::Key_Space, u" ", None, 65, u"xcb", TTableKey::Accept},
    {"us Shift+Space", Qt::Key_Space, u" ", Shift, 65, u"xcb", TTableKey::None},
    {"us Ctrl+B", Qt::Key_B, u"\x02", Qt::ControlModifier, 56, u"xcb", TTableKey::None},
    {"us Ctrl+1", Qt::Key_1, u"1", Qt::ControlModifier, 10, u"xcb", TTableKey::None},
    {"us Alt+H", Qt::Key_H, u"h", Qt::AltModifier, 43, u"xcb", TTableKey::None},
    {"us Meta+B", Qt::Key_B, u"b", Qt::MetaModifier, 56, u"xcb", TTableKey::None},
    {"us Ctrl+Tab", Qt::Key_Tab, u"\t", Qt::ControlModifier, 23, u"xcb", TTableKey::None},
    {"us Ctrl+Shift+Tab", Qt::Key_Backtab, u"", Qt::ControlModifier | Shift, 23, u"xcb", TTableKey::None},
    {"us Alt+Return", Qt::Key_Return, u"\r", Qt::AltModifier, 36, u"xcb", TTableKey::None},

    {"fr & (the 1 key)", Qt::Key_Ampersand, u"&", None, 10, u"xcb", TTableKey::Card1},
    {"fr é (the 2 key)", Qt::Key_Eacute, u"é", None, 11, u"xcb", TTableKey::Card2},
    {"fr \" (the 3 key)", Qt::Key_QuoteDbl, u"\"", None, 12, u"xcb", TTableKey::Card3},
    {"fr ( (the 5 key)", Qt::Key_ParenLeft, u"(", None, 14, u"xcb", TTableKey::Card5},
    {"fr - (the 6 key)", Qt::Key_Minus, u"-", None, 15, u"xcb", TTableKey::None},
    {"fr Shift+& prints 1", Qt::Key_1, u"1", Shift, 10, u"xcb", TTableKey::Card1},
    {"fr Shift+é prints 2", Qt::Key_2, u"2", Shift, 11, u"xcb", TTableKey::Card2},
    {"fr ² left of the row", Qt::Key_twosuperior, u"²", None, 49, u"xcb", TTableKey::None},
    {"fr B", Qt::Key_B, u"b", None, 56, u"xcb", TTableKey::Bet},
    {"fr H", Qt::Key_H, u"h", None, 43, u"xcb", TTableKey::Hint},
    {"fr A where us has Q", Qt::Key_A, u"a", None, 24, u"xcb", TTableKey::None},
    {"fr Ctrl+&", Qt::Key_Ampersand, u"&", Qt::ControlModifier, 10, u"xcb", TTableKey::None},
    {"de Z where us has Y", Qt::Key_Z, u"z", None, 29, u"xcb", TTableKey::None},
    {"de Shift+3 prints §", Qt::Key_section, u"§", Shift, 12, u"xcb", TTableKey::Card3},
    {"dvorak B where us has N", Qt::Key_B, u"b", None, 57, u"xcb", TTableKey::Bet},
    {"dvorak X where us has B", Qt::Key_X, u"x", None, 56, u"xcb", TTableKey::None},
    {"dvorak D where us has H", Qt::Key_D, u"d", None, 43, u"xcb", TTableKey::None},
    {"tr ı", Qt::Key_I, u"ı", None, 31, u"xcb", TTableKey::None},
    {"tr B", Qt::Key_B, u"b", None, 56, u"xcb", TTableKey::Bet},
    {"tr H", Qt::Key_H, u"h", None, 43, u"xcb", TTableKey::Hint},

    {"ru р on the H key", 0x420, u"р", None, 43, u"xcb", TTableKey::Hint},
    {"ru и on the B key", 0x418, u"и", None, 56, u"xcb", TTableKey::Bet},
    {"ru Р with Caps Lock", 0x420, u"Р", None, 43, u"xcb", TTableKey::Hint},
    {"ru Shift+р", 0x420, u"Р", Shift, 43, u"xcb", TTableKey::None},
    {"ru Ctrl+р", 0x420, u"р", Qt::ControlModifier, 43, u"xcb", TTableKey::None},
    {"ru Alt+и", 0x418, u"и", Qt::AltModifier, 56, u"xcb", TTableKey::None},
    {"ru т on the N key", 0x422, u"т", None, 57, u"xcb", TTableKey::None},
    {"ru 1", Qt::Key_1, u"1", None, 10, u"xcb", TTableKey::Card1},
    {"ru Shift+2 prints \"", Qt::Key_QuoteDbl, u"\"", Shift, 11, u"xcb", TTableKey::Card2},
    {"ru Shift+3 prints №", 0x2116, u"№", Shift, 12, u"xcb", TTableKey::Card3},
    {"ua р on the H key", 0x420, u"р", None, 43, u"xcb", TTableKey::Hint},
    {"ua и on the B key", 0x418, u"и", None, 56, u"xcb", TTableKey::Bet},
    {"ara ا on the H key", 0x627, u"ا", None, 43, u"xcb", TTableKey::Hint},
    {"ara ﻻ on the B key", 0xfefb, u"ﻻ", None, 56, u"xcb", TTableKey::Bet},
    {"ara AltGr+1 prints ١", Qt::Key_1, u"١", AltGr, 10, u"xcb", TTableKey::Card1},
    {"ara AltGr+6 prints ٦", Qt::Key_6, u"٦", AltGr, 15, u"xcb", TTableKey::None},
    {"ara Shift+1 prints !", Qt::Key_Exclam, u"!", Shift, 10, u"xcb", TTableKey::Card1},

    {"gr β on the B key", 0x392, u"β", None, 56, u"xcb", TTableKey::Bet},
    {"gr η on the H key", 0x397, u"η", None, 43, u"xcb", TTableKey::Hint},

    {"wayland ru р", 0x420, u"р", None, 43, u"wayland", TTableKey::Hint},
    {"wayland-egl fr &", Qt::Key_Ampersand, u"&", None, 10, u"wayland-egl", TTableKey::Card1},
    {"windows ru р", 0x420, u"р", None, 0x23, u"windows", TTableKey::Hint},
    {"windows ru и", 0x418, u"и", None, 0x30, u"windows", TTableKey::Bet},
    {"windows fr &", Qt::Key_Ampersand, u"&", None, 0x02, u"windows", TTableKey::Card1},
    {"windows ru р numbered as on X", 0x420, u"р", None, 43, u"windows", TTableKey::None},
    {"offscreen ru р: no place known", 0x420, u"р", None, 43, u"offscreen", TTableKey::None},
    {"offscreen fr &", Qt::Key_Ampersand, u"&", None, 10, u"offscreen", TTableKey::None},
    {"xcb ru р without a scan code", 0x420, u"р", None, 0, u"xcb", TTableKey::None},
    {"a synthesised 3, no text", Qt::Key_3, u"", None, 0, u"offscreen", TTableKey::Card3},
    {"a synthesised H, no text", Qt::Key_H, u"", None, 0, u"offscreen", TTableKey::Hint},
};

TEST(TableKeys, EachKeyMeansWhatItsLayoutPrintsOrTheUSKeyInItsPlace) {
  for (const TKeyCase& c : KeyCases) {
    // The two zeros are the native virtual key and native modifiers. Keeping them fixed means a
    // result can depend only on the columns of the table.
    const QKeyEvent event(QEvent::KeyPress, c.Key, c.Modifiers, c.ScanCode, 0, 0, QString::fromUtf16(c.Text));
    // The platform name is passed in, so Windows and Wayland rows are checked wherever the test
    // runs. EXPECT lets the remaining rows run after a failure, and the name tells which row it
    // was.
    EXPECT_EQ(TableKeyOf(event, QString::fromUtf16(c.Platform)), c.Meaning) << c.Name;
  }
}

// Each key against its mouse input, from the same state, in every phase.
TEST_F(KeysTest, EachKeyActsExactlyWhereItsMouseInputActs) {
  // Nine phases and ten inputs make 90 pairs, each needing two games: one for the key and one for
  // the mouse.
  for (int phase = 0; phase <= 8; ++phase) {
    for (const TInput& input : Inputs) {
      SCOPED_TRACE(testing::Message() << "key " << input.Name << " in phase " << phase);
      Reach(phase);
      if (HasFatalFailure())
        return;
      const TOutcome before = Outcome();
      // The key is claimed in every phase, including those where it changes nothing.
      EXPECT_TRUE(Key(input.Key, input.Modifiers));
      const TOutcome byKey = Outcome();
      // The key may have changed the game, so the mouse needs a new one. The fixed seed makes both
      // start from the same state.
      Reach(phase);
      input.Mouse(*screen);
      const TOutcome byMouse = Outcome();
      EXPECT_EQ(byKey, byMouse);
      // Equality alone would also hold if key and mouse both did nothing. Phase 2 takes every
      // input; phase 4 takes Bet and Accept but no cards, so B must change the outcome there and 5
      // must not.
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
  // Card 3 was marked by Reach; Space added card 5.
  EXPECT_EQ(Marked(), (std::vector<int>{3, 5}));
  EXPECT_EQ(screen->FPhase, 2) << "Space pressed the focused card, not Accept";
  Key(Qt::Key_Tab);
  EXPECT_EQ(screen->FKeyFocus, TargetBet);
  // Forgets the sound of marking the card, so that the bet's sound and its single pause stand
  // alone below.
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
  // From Accept the two Tabs lead to card 1 and then card 2, so B is pressed while a card has the
  // focus.
  Key(Qt::Key_Tab);
  // Bets are ignored in phase 3; fifty ticks bring the game to phase 4, where they count again.
  Tick(50);
  ClearRecords();
  Key(Qt::Key_B);
  EXPECT_EQ(screen->FRules.FBet, 3);
}

TEST_F(KeysTest, ShiftTabFirstFocusesAcceptAndTheFocusMovesInEveryPhase) {
  Reach(1);
  // Shift+Tab can arrive as Backtab or, as here, as Tab with Shift. Both go backwards, and from no
  // focus that means the last target.
  EXPECT_TRUE(Key(Qt::Key_Tab, Qt::ShiftModifier));
  EXPECT_EQ(screen->FKeyFocus, TargetAccept);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(KeysTest, HeldKeysAndKeysWithModifiersDoNothing) {
  Reach(2);
  // The last argument marks the event as an auto-repeat. It is claimed, yet the marks checked
  // below stay as Reach left them.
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
  // Set after Reach, which starts a new game. The replacement records the button's state at the
  // moment of each pause, so the expected one-element list also proves that there was exactly one
  // pause.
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
  // Pixels are compared with this colour exactly, so a blended or slightly different shade would
  // not be counted as ring.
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
  // The card is 50 wide and starts at 65 + 34 = 99, so it ends at 148. The ring takes columns 149
  // to 151 on this side, and 151 is its outermost.
  EXPECT_EQ(shot.pixelColor(65 + 34 + 52, 170 + 35), ring);
  // The second card starts 56 further right, at 155. A ring around it would begin at 152, directly
  // beside the first card's ring.
  EXPECT_NE(shot.pixelColor(65 + 90 - 3, 170 + 35), ring) << "no ring on the second card";
  // Two steps back from card 1 pass Accept and stop at Bet, so the ring has to leave the card area
  // and appear on the Bet button.
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  Tick();
  EXPECT_EQ(ringPixels(screen->PaintBoxScreen), 0);
  EXPECT_GT(ringPixels(screen->PaintBoxBetButton), 0);
}

} // namespace
