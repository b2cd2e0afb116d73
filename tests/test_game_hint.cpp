// The hint key: its advice against the odds tool's for the same cards, in
// the two phases where the player decides; nothing anywhere else; and the
// status bar back to the prompt afterwards.
#include "app/Screen.h"
#include "engine/CardNames.h"
#include "engine/Hint.h"
#include "game/GameAnnouncer.h"
#include "odds_tool.h"
#include "test_game_fixture.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <sys/wait.h>

namespace {

using Names = std::vector<QString>;

const QString PromptSelect = "Select cards and/or accept";
const QString PromptIncrease = "Increase bet and/or accept";
constexpr int LastPhase = 8;
constexpr int TicksToRaise = 50;

// A card as the tool writes it: "3h".
std::string CardText(const TCard& card) { return std::to_string(card.Value) + "dchs"[card.Suit - 1]; }

std::string CardsText(const std::vector<TCard>& cards) {
  std::string text;
  for (const TCard& card : cards)
    text += " " + CardText(card);
  return text;
}

// The gain as the hint writes it, from the tool's decimal.
std::string GainText(double gain) {
  char text[16];
  std::snprintf(text, sizeof text, "%+.2f", gain);
  return text == std::string("-0.00") ? "+0.00" : text;
}

struct HintTest : GameFixture {
  bool Key(int key) {
    const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    return screen->FrameKeyDown(event);
  }

  // The hint as the player sees it: asked, worked out, shown at the next tick.
  QString AskHint() {
    statuses.clear();
    EXPECT_TRUE(Key(Qt::Key_H));
    screen->WaitForHint();
    Tick();
    return statuses.empty() ? QString() : statuses.back();
  }

  // A fresh game a few ticks into a phase; phase 0 is before the first
  // activation.
  void Reach(int phase) {
    SetUp();
    if (phase == 0)
      return;
    testing::internal::CaptureStderr();
    screen->Activate();
    testing::internal::GetCapturedStderr();
    for (int guard = 0; guard < 2000 && !(screen->FPhase == phase && screen->FPhaseTicks >= 2); ++guard) {
      if (screen->FPhase != phase && (screen->FPhase == 2 || screen->FPhase == 4))
        screen->ImageAcceptClick();
      else
        Tick();
    }
    ASSERT_EQ(screen->FPhase, phase);
    ClearRecords();
  }

  // Known hands on the table, and the deck made of the other cards.
  void Table(const std::vector<int>& player, const std::vector<int>& dealer) {
    SetHands(player, dealer);
    for (int value = 1; value <= ValueCount; ++value)
      for (int suit = 1; suit <= SuitCount; ++suit)
        screen->FRules.FDeck[value - 1][suit - 1] = true;
    for (const THand* hand : {&screen->FRules.FPlayerHand, &screen->FRules.FDealerHand})
      for (const TCard& card : hand->Cards)
        screen->FRules.FDeck[card.Value - 1][card.Suit - 1] = false;
  }

  std::vector<TCard> PlayerCards() const {
    const auto& cards = screen->FRules.FPlayerHand.Cards;
    return {cards.begin(), cards.end()};
  }
};

// The values of the cards a phase-2 hint names, each found in the hand.
std::multiset<int> NamedValues(const QString& hint, const THand& hand) {
  std::multiset<int> values;
  const std::string text = hint.toStdString();
  for (int slot = 1; slot <= HandSize; ++slot)
    if (text.find(CardName(hand[slot].Value, hand[slot].Suit)) != std::string::npos)
      values.insert(hand[slot].Value);
  return values;
}

std::multiset<int> ToolValues(const std::string& cards) {
  std::multiset<int> values;
  const std::regex card("\"([1-6])[dchs]\"");
  for (auto it = std::sregex_iterator(cards.begin(), cards.end(), card); it != std::sregex_iterator(); ++it)
    values.insert(std::stoi((*it)[1]));
  return values;
}

// Hands of every kind, among them the surprises of the game: with 2 2 3 4 5
// one 2 goes for the Straight, and from Rubbish that holds both 1 and 6 the
// 1 goes alone for a player who raises afterwards. Cards of equal value are
// alike to the rules, so an exchange is compared by its values.
TEST_F(HintTest, ExchangeIsTheOneTheOddsToolRatesBestForAPlayerWhoRaises) {
  const std::vector<std::vector<int>> hands = {
      {2, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {6, 2, 3, 4, 1}, {1, 2, 3, 4, 5}, {3, 3, 5, 5, 5}, {4, 4, 4, 4, 1},
      {2, 2, 6, 6, 3}, {5, 5, 5, 1, 2}, {1, 1, 2, 3, 4}, {6, 6, 1, 3, 5}, {2, 3, 4, 5, 6}, {1, 1, 6, 6, 6},
  };
  for (const std::vector<int>& hand : hands) {
    SCOPED_TRACE(testing::Message() << "hand " << hand[0] << hand[1] << hand[2] << hand[3] << hand[4]);
    Reach(2);
    Table(hand, Rubbish);
    const QString hint = AskHint();
    const std::string tool = Advise(CardsText(PlayerCards()));
    const std::string best = Match(tool, "\"with_raise\": \\{\"exchange\": \\[([^\\]]*)\\]");
    const double gain = std::stod(Match(tool, "\"with_raise\": .*?\"value_decimal\": ([-0-9.]+)"));
    const std::string expected = ToolValues(best).empty() ? "Hint: keep all five, gain " : "Hint: exchange ";
    EXPECT_EQ(hint.toStdString().substr(0, expected.size()), expected) << hint.toStdString();
    EXPECT_EQ(NamedValues(hint, screen->FRules.FPlayerHand), ToolValues(best)) << hint.toStdString();
    EXPECT_TRUE(hint.endsWith(QString::fromStdString(", gain " + GainText(gain) + " on average.")))
        << hint.toStdString() << " against " << gain;
  }
}

TEST_F(HintTest, ExchangeNamesTheCardsInWordsAndIgnoresTheDealersHand) {
  Reach(2);
  Table({2, 2, 3, 4, 5}, Rubbish);
  EXPECT_EQ(AskHint(), "Hint: exchange Two of diamonds, gain +1.70 on average.");
  Reach(2);
  Table({2, 2, 3, 4, 5}, {6, 6, 6, 1, 1});
  EXPECT_EQ(AskHint(), "Hint: exchange Two of diamonds, gain +1.70 on average.");
}

// The bet raised before the exchange reaches the hint: with Rubbish holding
// the ace and the six, the ace goes alone at a bet of 1, and the ace, the two
// and the six at a bet of 5, as the odds tool advises for that bet.
TEST_F(HintTest, ExchangeCountsTheBetRaisedBeforeIt) {
  for (const int raises : {0, 4}) {
    SCOPED_TRACE(testing::Message() << raises << " raises");
    Reach(2);
    Table({1, 2, 3, 4, 6}, Rubbish);
    for (int raise = 0; raise < raises; ++raise)
      screen->ImageBetClick();
    const QString hint = AskHint();
    const std::string tool =
        Advise(CardsText(PlayerCards()) + " --bet " + std::to_string(screen->FRules.FBet));
    const std::string best = Match(tool, "\"with_raise\": \\{\"exchange\": \\[([^\\]]*)\\]");
    EXPECT_EQ(ToolValues(best), (raises == 0 ? std::multiset<int>{1} : std::multiset<int>{1, 2, 6}));
    EXPECT_EQ(NamedValues(hint, screen->FRules.FPlayerHand), ToolValues(best)) << hint.toStdString();
    const double gain = std::stod(Match(tool, "\"with_raise\": .*?\"value_decimal\": ([-0-9.]+)"));
    EXPECT_TRUE(hint.endsWith(QString::fromStdString(", gain " + GainText(gain) + " on average.")))
        << hint.toStdString();
  }
}

// After the exchange: the values dealt, the slots given up, the cards
// received (suit, value) and the raises before the exchange; the draws are
// steered to the cards of the row.
struct TRaiseCase {
  std::vector<int> Dealt;
  std::vector<int> Gave;
  std::vector<TCard> Got;
  int Raises;
};

TEST_F(HintTest, RaiseFollowsTheOddsToolAfterTheExchange) {
  const TRaiseCase cases[] = {
      {{3, 3, 3, 3, 4}, {5}, {{4, 2, false}}, 0},
      {{1, 1, 1, 1, 2}, {1, 2, 3}, {{4, 3, false}, {4, 4, false}, {4, 6, false}}, 0},
      {{1, 2, 3, 4, 6}, {5}, {{4, 5, false}}, 0},
      {{2, 2, 3, 4, 6}, {3, 4, 5}, {{4, 1, false}, {4, 5, false}, {4, 6, false}}, 0},
      {{2, 2, 5, 5, 6}, {}, {}, 0},
      {{2, 2, 5, 5, 6}, {5}, {{4, 3, false}}, 0},
      {{1, 2, 3, 4, 6}, {1}, {{4, 5, false}}, 0},
      // A bet at 5 already cannot be raised.
      {{3, 3, 3, 3, 4}, {5}, {{4, 2, false}}, 4},
  };
  std::set<std::string> answers;
  for (const TRaiseCase& row : cases) {
    SCOPED_TRACE(testing::Message() << "dealt " << row.Dealt[0] << row.Dealt[1] << row.Dealt[2]
                                    << row.Dealt[3] << row.Dealt[4] << " giving " << row.Gave.size());
    Reach(2);
    Table(row.Dealt, {5, 5, 6, 6, 2});
    const std::vector<TCard> dealt = PlayerCards();
    std::vector<TCard> gave;
    for (const int slot : row.Gave) {
      screen->FRules.ToggleCard(TSide::Player, slot);
      gave.push_back(dealt[slot - 1]);
    }
    for (int raise = 0; raise < row.Raises; ++raise)
      screen->ImageBetClick();
    std::deque<int> draws;
    for (const TCard& card : row.Got) {
      ASSERT_TRUE(screen->FRules.InDeck(card.Value, card.Suit));
      draws.insert(draws.end(), {card.Value - 1, card.Suit - 1});
    }
    screen->FRules.FRandomSource = [&draws](int) {
      const int next = draws.front();
      draws.pop_front();
      return next;
    };
    screen->ImageAcceptClick();
    Tick(TicksToRaise);
    ASSERT_EQ(screen->FPhase, 4);
    const QString hint = AskHint();
    std::string arguments = CardsText(dealt) + " --gave" + CardsText(gave) + " --got" + CardsText(row.Got);
    const std::string tool = Advise(arguments);
    const bool raise = Match(tool, "\"raise\": (true|false)") == "true" && screen->FRules.FBet < MaxBet;
    // The turn's gain: the tool's at a bet of 1 times the bet left on the table.
    const double gain =
        (raise ? MaxBet : screen->FRules.FBet) * std::stod(Match(tool, "\"ev_decimal\": ([-0-9.]+)"));
    EXPECT_EQ(hint.toStdString(), std::string(raise ? "Hint: raise to 5" : "Hint: keep the bet") + ", gain " +
                                      GainText(gain) + " on average.")
        << arguments;
    answers.insert(hint.toStdString().substr(0, hint.indexOf(',')));
  }
  EXPECT_EQ(answers, (std::set<std::string>{"Hint: keep the bet", "Hint: raise to 5"}))
      << "the table has hands of both answers";
}

TEST_F(HintTest, NothingInTheOtherPhases) {
  for (int phase = 0; phase <= LastPhase; ++phase) {
    if (phase == 2 || phase == 4)
      continue;
    SCOPED_TRACE(testing::Message() << "phase " << phase);
    Reach(phase);
    const int ticks = screen->FPhaseTicks;
    EXPECT_TRUE(Key(Qt::Key_H)) << "the game's key, like B";
    EXPECT_TRUE(screen->FHintJobs.empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(pauses.empty());
    EXPECT_TRUE(statuses.empty());
    EXPECT_EQ(screen->FPhaseTicks, ticks);
  }
}

// The window hands the game its keys only while the game is on screen.
TEST(HintWindow, NothingOnTheIntroHelpOrAboutScreens) {
  TFormScreen window;
  window.FrameGame->FFindData = [] { return QString(); };
  const QKeyEvent h(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier);
  EXPECT_FALSE(window.FormKeyDown(h)) << "the intro";
  testing::internal::CaptureStderr();
  window.IntroDone();
  testing::internal::GetCapturedStderr();
  window.FrameGame->Timer->stop();
  while (window.FrameGame->FPhase != PhasePlayerChooses)
    window.FrameGame->TimerTimer();
  ASSERT_EQ(window.StatusPanel->text(), PromptSelect);
  for (QAction* screen : {window.MenuHelpHowToPlay, window.MenuHelpAbout}) {
    screen->trigger();
    EXPECT_FALSE(window.FormKeyDown(h));
    EXPECT_TRUE(window.FrameGame->FHintJobs.empty());
    EXPECT_EQ(window.StatusPanel->text(), PromptSelect);
  }
}

// The hint stays while the phase lasts, for HintTicks at most; then the
// status bar reads what it would have read without it.
TEST_F(HintTest, PromptReturnsWhenTheHintsTimeIsUp) {
  for (const int phase : {2, 4}) {
    SCOPED_TRACE(testing::Message() << "phase " << phase);
    Reach(phase);
    ASSERT_TRUE(AskHint().startsWith("Hint: "));
    statuses.clear();
    Tick(TFrameGame::HintTicks - 1);
    EXPECT_TRUE(statuses.empty()) << "the hint is still shown";
    Tick();
    EXPECT_EQ(statuses, Names{phase == 2 ? PromptSelect : PromptIncrease});
    statuses.clear();
    Tick(TFrameGame::HintTicks);
    EXPECT_TRUE(statuses.empty()) << "the prompt stays";
  }
}

TEST_F(HintTest, PromptReturnsWhenThePhaseChanges) {
  Reach(2);
  ASSERT_TRUE(AskHint().startsWith("Hint: "));
  statuses.clear();
  screen->ImageAcceptClick();
  EXPECT_EQ(statuses, Names{""});
  Tick(TicksToRaise);
  EXPECT_EQ(statuses, (Names{"", PromptIncrease}));
  statuses.clear();
  Tick(TFrameGame::HintTicks);
  EXPECT_TRUE(statuses.empty()) << "the old hint's time ends nothing";
}

// The hint counts the bet: a raise puts the prompt back in place of a hint
// on show, and an answer still worked out for the lower bet never shows.
TEST_F(HintTest, ARaiseMakesTheHintOutOfDate) {
  for (const int phase : {2, 4}) {
    SCOPED_TRACE(testing::Message() << "phase " << phase);
    const QString prompt = phase == 2 ? PromptSelect : PromptIncrease;
    Reach(phase);
    ASSERT_TRUE(AskHint().startsWith("Hint: "));
    statuses.clear();
    screen->ImageBetClick();
    EXPECT_EQ(statuses, Names{prompt});
    Tick(TFrameGame::HintTicks);
    EXPECT_EQ(statuses, Names{prompt}) << "the old hint's time ends nothing";

    Reach(phase);
    EXPECT_TRUE(Key(Qt::Key_H));
    screen->ImageBetClick();
    screen->WaitForHint();
    statuses.clear();
    Tick();
    EXPECT_TRUE(statuses.empty()) << "the answer for the lower bet is dropped";
    EXPECT_TRUE(AskHint().startsWith("Hint: ")) << "asked again, it counts the new bet";
  }
}

// New Game keeps the prompt of the turn it cut short until the next phase;
// a hint on show gives way to that prompt.
TEST_F(HintTest, NewGameBringsBackThePromptTheHintCovered) {
  Reach(4);
  ASSERT_TRUE(AskHint().startsWith("Hint: "));
  statuses.clear();
  screen->NewGame();
  EXPECT_EQ(statuses, Names{PromptIncrease});
  Tick(TFrameGame::HintTicks);
  EXPECT_EQ(statuses, (Names{PromptIncrease, PromptSelect})) << "only the next deal's prompt";
}

// An answer worked out for a phase that is over is never shown.
TEST_F(HintTest, AnAnswerForAnEarlierPhaseIsDropped) {
  Reach(2);
  EXPECT_TRUE(Key(Qt::Key_H));
  screen->ImageAcceptClick();
  screen->WaitForHint();
  statuses.clear();
  Tick(TicksToRaise);
  EXPECT_EQ(statuses, Names{PromptIncrease});
  EXPECT_TRUE(screen->FHintJobs.empty());
  // Asked again in the new phase, while the earlier answer may still be
  // worked out: only the new one shows.
  Reach(2);
  EXPECT_TRUE(Key(Qt::Key_H));
  screen->ImageAcceptClick();
  Tick(TicksToRaise);
  const QString hint = AskHint();
  EXPECT_TRUE(hint.startsWith("Hint: raise to 5") || hint.startsWith("Hint: keep the bet"))
      << hint.toStdString();
}

// A machine that cannot start another thread still gets its hint: worked
// out at once, and shown by the next tick as any other.
TEST_F(HintTest, WithoutAThreadTheHintIsWorkedOutAtOnce) {
  Reach(2);
  Table({2, 2, 3, 4, 5}, Rubbish);
  int asked = 0;
  screen->FRunAside = [&asked](const std::function<void()>&) {
    ++asked;
    return false;
  };
  statuses.clear();
  EXPECT_TRUE(Key(Qt::Key_H));
  EXPECT_EQ(asked, 1);
  Tick();
  EXPECT_EQ(statuses, Names{"Hint: exchange Two of diamonds, gain +1.70 on average."});
  EXPECT_TRUE(screen->FHintJobs.empty());
}

// An engine that fails, on its thread or at once, costs the player the hint
// and nothing else: the failure is said in its place, and the prompt comes
// back as after any hint.
TEST_F(HintTest, AnEngineThatFailsLeavesTheGameGoingOn) {
  for (const bool threads : {true, false}) {
    SCOPED_TRACE(threads ? "on a thread" : "without a thread");
    Reach(2);
    if (!threads)
      screen->FRunAside = [](const std::function<void()>&) { return false; };
    screen->FWorkOutHint = [](const TFrameGame::THintQuestion&) -> THint {
      throw std::runtime_error("no memory left");
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(AskHint(), "Hint: it could not be worked out.");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no memory left"), std::string::npos);
    statuses.clear();
    Tick(TFrameGame::HintTicks);
    EXPECT_EQ(statuses, Names{PromptSelect});
    screen->ImageAcceptClick();
    Tick(TicksToRaise);
    EXPECT_EQ(screen->FPhase, 4);
  }
}

// The window closes while a hint is being worked out: the screen goes at
// once, and the answer that comes later goes nowhere. The engine here holds
// its answer until the screen is gone, or gives up after a long while if the
// screen waited for it.
TEST_F(HintTest, AScreenThatGoesDoesNotWaitForItsHint) {
  struct TGate {
    std::promise<void> Started, Released, Finished;
  };
  const auto gate = std::make_shared<TGate>();
  auto released = gate->Released.get_future().share();
  Reach(2);
  screen->FWorkOutHint = [gate, released](const TFrameGame::THintQuestion& question) {
    gate->Started.set_value();
    released.wait_for(std::chrono::seconds(30));
    const THint answer = ExchangeHint(question.Hand, question.Bet);
    gate->Finished.set_value();
    return answer;
  };
  EXPECT_TRUE(Key(Qt::Key_H));
  gate->Started.get_future().wait();
  auto finished = gate->Finished.get_future();
  screen.reset();
  EXPECT_NE(finished.wait_for(std::chrono::seconds(0)), std::future_status::ready)
      << "the screen waited for the hint's thread";
  gate->Released.set_value();
  finished.wait();
}

} // namespace

// A screen reader says the hint once as it appears and again when it is
// asked for again; the prompt coming back after it was said in this phase
// already and is not said twice.
TEST_F(HintTest, TheHintIsSaidAndThePromptAfterItIsNot) {
  Reach(2);
  Names said;
  screen->FAnnouncer->FSay = [&said](const QString& sentence) { said.push_back(sentence); };
  const QString hint = AskHint();
  ASSERT_TRUE(hint.startsWith("Hint: "));
  Tick();
  EXPECT_EQ(said, Names{hint});
  said.clear();
  Tick(TFrameGame::HintTicks);
  EXPECT_TRUE(said.empty()) << "the prompt after the hint was said again";
  EXPECT_EQ(AskHint(), hint);
  Tick();
  EXPECT_EQ(said, Names{hint});
}
