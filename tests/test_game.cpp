// The turn sequencer of the game screen, driven tick by tick.
#include "test_game_fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <map>

namespace {

using Names = std::vector<QString>;

struct SequencerTest : GameFixture {
  // Runs the current phase to its end and answers how many ticks it took.
  int TicksToNextPhase(int limit = 1000) {
    const int phase = screen->FPhase;
    int ticks = 0;
    while (screen->FPhase == phase && ticks < limit) {
      Tick();
      ++ticks;
    }
    return ticks;
  }

  // One turn from the start of the dealing to the showdown's first tick,
  // not yet run, with known hands and a number of raises in phase 2.
  void PlayToShowdown(const std::vector<int>& player, const std::vector<int>& dealer, int raises = 0) {
    Deal();
    SetHands(player, dealer);
    for (int i = 0; i < raises; ++i)
      screen->ImageBetClick();
    screen->ImageAcceptClick();
    Tick(50);
    screen->ImageAcceptClick();
    Tick(50 + 50 + 10);
  }
  // The same turn on to its result.
  void PlayTurn(const std::vector<int>& player, const std::vector<int>& dealer, int raises = 0) {
    PlayToShowdown(player, dealer, raises);
    Tick(2);
  }
};

TEST_F(SequencerTest, TicksBeforeTheFirstActivationDoNothing) {
  Tick(500);
  EXPECT_EQ(screen->FPhase, 0);
  EXPECT_EQ(screen->FPhaseTicks, 0);
  EXPECT_FALSE(screen->FReady);
  EXPECT_TRUE(sounds.empty());
  EXPECT_TRUE(statuses.empty());
}

TEST_F(SequencerTest, FirstActivationStartsTheMusicAndTheFirstGame) {
  screen->Activate();
  EXPECT_TRUE(screen->FReady);
  EXPECT_EQ(screen->FPhase, 1);
  EXPECT_EQ(screen->FPhaseTicks, 0);
  EXPECT_EQ(sounds, (std::vector<TSoundStart>{{0, "music.ogg", -1}}));
  EXPECT_EQ(screen->FRules.FMoney, StartMoney);
  EXPECT_EQ(screen->FRules.FBank, StartBank);
  EXPECT_EQ(screen->LabelScore->text(), QString::number(StartMoney));
  EXPECT_EQ(screen->LabelBank->text(), QString::number(StartBank));
  EXPECT_EQ(screen->LabelWinLose->text(), "");
  EXPECT_TRUE(messages.empty());
  // The game screen keeps its own time; the base count never moves.
  Tick(5);
  EXPECT_EQ(screen->FTicks, 0);
  EXPECT_EQ(screen->FPhaseTicks, 5);
}

TEST_F(SequencerTest, AWholeTurnTickByTick) {
  screen->Activate();
  ClearRecords();

  Tick();
  EXPECT_EQ(SoundNames(), Names{"shuffle.wav"});
  EXPECT_EQ(sounds[0], (TSoundStart{1, "shuffle.wav", 0}));
  Tick(58);
  EXPECT_EQ(screen->FPhase, 1);
  EXPECT_EQ(screen->FRules.FMoney, StartMoney);

  // Tick 60: the deal and the minimum bet, through the Bet operation.
  Tick();
  EXPECT_EQ(screen->FPhase, 2);
  EXPECT_EQ(screen->FPhaseTicks, 0);
  EXPECT_EQ(screen->FRules.CardsInDeck(), 14);
  EXPECT_EQ(screen->FRules.FBet, 1);
  EXPECT_EQ(screen->FRules.FMoney, StartMoney - 1);
  EXPECT_EQ(screen->LabelScore->text(), QString::number(StartMoney - 1));
  EXPECT_EQ(SoundNames(), (Names{"shuffle.wav", "bet.wav"}));
  EXPECT_EQ(pauses, std::vector<int>{100});
  EXPECT_EQ(statuses, Names{"Select cards and/or accept"});

  // The player takes as long as they like.
  Tick(1000);
  EXPECT_EQ(screen->FPhase, 2);

  ClearRecords();
  screen->ImageAcceptClick();
  EXPECT_EQ(screen->FPhase, 3);
  EXPECT_EQ(SoundNames(), Names{"accept.wav"}); // nothing marked, nothing exchanged
  EXPECT_EQ(pauses, std::vector<int>{500});
  EXPECT_EQ(statuses, Names{""});
  EXPECT_EQ(TicksToNextPhase(), 50);
  EXPECT_EQ(screen->FPhase, 4);
  EXPECT_EQ(statuses.back(), "Increase bet and/or accept");
  Tick(300);
  EXPECT_EQ(screen->FPhase, 4);

  SetHands(Straight, FullHouse);
  ClearRecords();
  screen->ImageAcceptClick();
  EXPECT_EQ(screen->FPhase, 5);
  EXPECT_EQ(SoundNames(), Names{"accept.wav"});
  EXPECT_EQ(statuses, Names{""});

  // The dealer chooses at tick 1, even a Full House, which it keeps.
  Tick();
  EXPECT_EQ(SoundNames(), (Names{"accept.wav", "select.wav"}));
  EXPECT_EQ(TicksToNextPhase(), 49);
  EXPECT_EQ(screen->FPhase, 6);
  EXPECT_EQ(TicksToNextPhase(), 50);
  EXPECT_EQ(screen->FPhase, 7);
  EXPECT_EQ(TicksToNextPhase(), 10);
  EXPECT_EQ(screen->FPhase, 8);
  EXPECT_EQ(SoundNames(), (Names{"accept.wav", "select.wav"})); // the dealer exchanged nothing

  Tick();
  EXPECT_EQ(screen->FRules.FPlayerRank, RankStraight);
  EXPECT_EQ(screen->FRules.FDealerRank, RankFullHouse);
  EXPECT_EQ(screen->FRules.FMoney, StartMoney + 1);
  EXPECT_EQ(screen->FRules.FBank, StartBank - 1);
  EXPECT_EQ(screen->LabelScore->text(), QString::number(StartMoney + 1));
  EXPECT_EQ(screen->LabelBank->text(), QString::number(StartBank - 1));
  EXPECT_EQ(screen->LabelWinLose->text(), "");
  Tick();
  EXPECT_EQ(screen->LabelWinLose->text(), "You win!");
  EXPECT_EQ(sounds.back(), (TSoundStart{1, "player_wins.wav", 0}));
  EXPECT_EQ(TicksToNextPhase(), 98);
  EXPECT_EQ(screen->FPhase, 1);
  EXPECT_EQ(screen->LabelWinLose->text(), "");
  EXPECT_EQ(statuses.back(), "");

  // The next turn deals again and takes the minimum bet again.
  EXPECT_EQ(TicksToNextPhase(), 60);
  EXPECT_EQ(screen->FRules.FMoney, StartMoney);
  EXPECT_EQ(screen->FRules.FBet, 1);
  EXPECT_TRUE(messages.empty());
}

TEST_F(SequencerTest, AcceptInPhaseTwoExchangesTheMarkedCards) {
  screen->Activate();
  Deal();
  const TCard given = screen->FRules.FPlayerHand[2];
  screen->FRules.ToggleCard(TSide::Player, 2);
  ClearRecords();
  screen->ImageAcceptClick();
  EXPECT_EQ(SoundNames(), (Names{"accept.wav", "select.wav"}));
  const TCard taken = screen->FRules.FPlayerHand[2];
  EXPECT_FALSE(taken.Selected);
  EXPECT_FALSE(taken.Suit == given.Suit && taken.Value == given.Value);
  EXPECT_EQ(screen->FRules.CardsInDeck(), 13);
}

TEST_F(SequencerTest, BetAndAcceptDoNothingOutsideTheirPhases) {
  screen->Activate();
  std::map<int, bool> tried;
  // Walk a whole turn and try both buttons at a tick of every other phase.
  for (int guard = 0; guard < 2000 && tried.size() < 6; ++guard) {
    const int phase = screen->FPhase;
    if (phase == 2 || phase == 4) {
      screen->ImageAcceptClick();
      continue;
    }
    if (screen->FPhaseTicks == 5 && !tried[phase]) {
      tried[phase] = true;
      ClearRecords();
      const std::int32_t money = screen->FRules.FMoney, bet = screen->FRules.FBet;
      screen->LabelScore->setText("unchanged");
      screen->ImageBetClick();
      screen->ImageAcceptClick();
      EXPECT_EQ(screen->FPhase, phase);
      EXPECT_EQ(screen->FPhaseTicks, 5);
      EXPECT_EQ(screen->FRules.FMoney, money);
      EXPECT_EQ(screen->FRules.FBet, bet);
      EXPECT_EQ(screen->LabelScore->text(), "unchanged");
      EXPECT_TRUE(sounds.empty()) << "phase " << phase;
      EXPECT_TRUE(pauses.empty()) << "phase " << phase;
      EXPECT_TRUE(statuses.empty()) << "phase " << phase;
    }
    Tick();
  }
  EXPECT_EQ(tried.size(), 6u); // phases 1, 3, 5, 6, 7 and 8
}

TEST_F(SequencerTest, TheBetRisesToFiveOverBothChances) {
  screen->Activate();
  Deal();
  screen->ImageBetClick();
  screen->ImageBetClick();
  EXPECT_EQ(screen->FRules.FBet, 3);
  EXPECT_EQ(screen->FRules.FMoney, StartMoney - 3);
  EXPECT_EQ(screen->LabelScore->text(), QString::number(StartMoney - 3));
  screen->ImageAcceptClick();
  Tick(50);
  ASSERT_EQ(screen->FPhase, 4);
  screen->ImageBetClick();
  screen->ImageBetClick();
  EXPECT_EQ(screen->FRules.FBet, 5);
  EXPECT_EQ(screen->FRules.FMoney, StartMoney - 5);

  // At five nothing changes, nothing sounds and nothing waits, but the money
  // is shown again.
  ClearRecords();
  screen->LabelScore->setText("stale");
  screen->ImageBetClick();
  EXPECT_EQ(screen->FRules.FBet, 5);
  EXPECT_EQ(screen->FRules.FMoney, StartMoney - 5);
  EXPECT_TRUE(sounds.empty());
  EXPECT_TRUE(pauses.empty());
  EXPECT_EQ(screen->LabelScore->text(), QString::number(StartMoney - 5));
}

struct TResultCase {
  std::vector<int> Player, Dealer;
  const char* Text;
  const char* Sound;
  std::int32_t Money, Bank;
};

TEST_F(SequencerTest, ResultTextsAndSounds) {
  const TResultCase cases[] = {
      {Straight, FullHouse, "You win!", "player_wins.wav", StartMoney + 1, StartBank - 1},
      {Rubbish, FullHouse, "Dealer wins!", "dealer_wins.wav", StartMoney - 1, StartBank + 1},
      {FullHouse, OtherFullHouse, "It's a draw!", "draw.wav", StartMoney, StartBank},
  };
  for (const TResultCase& c : cases) {
    SetUp();
    screen->Activate();
    PlayTurn(c.Player, c.Dealer);
    EXPECT_EQ(screen->LabelWinLose->text(), c.Text);
    EXPECT_EQ(sounds.back(), (TSoundStart{1, c.Sound, 0}));
    EXPECT_EQ(screen->FRules.FMoney, c.Money);
    EXPECT_EQ(screen->FRules.FBank, c.Bank);
  }
}

struct TEndCase {
  const char* Name;
  std::int32_t Money, Bank; // before the minimum bet
  int Raises;
  std::vector<int> Player, Dealer;
  const char* Message; // empty: the game goes on
  std::int32_t MoneyAfter, BankAfter;
};

TEST_F(SequencerTest, AGameEndsAtExactlyZero) {
  const TEndCase cases[] = {
      {"money 1, lost", 1, 100, 0, Rubbish, FullHouse, "You lost all your money", StartMoney, StartBank},
      {"bank 2, bet 2 won", 10, 2, 1, Straight, FullHouse, "You beat the bank!", StartMoney, StartBank},
      {"both zero: money first", 1, -1, 0, Rubbish, FullHouse, "You lost all your money", StartMoney,
       StartBank},
      {"bank 2, bet 3 won: below zero", 10, 2, 2, Straight, FullHouse, "", 13, -1},
      {"money 0, bet 5 lost: below zero", 1, 100, 4, Rubbish, FullHouse, "", -4, 105},
      {"money 1, won", 1, 100, 0, Straight, FullHouse, "", 2, 99},
      {"money 1, draw", 1, 100, 0, FullHouse, OtherFullHouse, "", 1, 100},
  };
  for (const TEndCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    screen->Activate();
    screen->FRules.FMoney = c.Money;
    screen->FRules.FBank = c.Bank;
    PlayToShowdown(c.Player, c.Dealer, c.Raises);
    ClearRecords();
    Tick(); // the showdown
    Tick(); // the result step, unless the game has ended
    EXPECT_EQ(screen->FRules.FMoney, c.MoneyAfter);
    EXPECT_EQ(screen->FRules.FBank, c.BankAfter);
    EXPECT_EQ(screen->LabelScore->text(), QString::number(c.MoneyAfter));
    EXPECT_EQ(screen->LabelBank->text(), QString::number(c.BankAfter));
    if (*c.Message) {
      EXPECT_EQ(messages, Names{c.Message});
      // The ended turn shows and sounds no result; the new game's dealing
      // began with this tick.
      EXPECT_EQ(screen->LabelWinLose->text(), "");
      EXPECT_EQ(screen->FPhase, 1);
      EXPECT_EQ(screen->FPhaseTicks, 1);
      EXPECT_EQ(SoundNames(), (Names{"music.ogg", "shuffle.wav"}));
    } else {
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(screen->FPhase, 8);
      EXPECT_FALSE(screen->LabelWinLose->text().isEmpty());
    }
  }
}

// The end-of-game message opens inside the game's own tick, and Qt does not
// deliver a timer's event again while its handler is still running: under
// the message the turn stands still in phase 0, with the settled money on
// show, however long the message stays open. This one test runs the real
// timer, since that is the behaviour in question.
TEST_F(SequencerTest, TheTurnStandsStillUnderTheEndOfGameMessage) {
  screen->Activate();
  screen->FRules.FMoney = 1;
  PlayToShowdown(Rubbish, FullHouse);
  ASSERT_EQ(screen->FPhase, 8);
  bool opened = false;
  std::uint8_t phase = 255;
  std::int32_t ticksAtOpen = -1, ticksAtClose = -1;
  QString money;
  screen->FMessage = [&](const QString&) {
    opened = true;
    phase = screen->FPhase;
    money = screen->LabelScore->text();
    ticksAtOpen = screen->FPhaseTicks;
    QTest::qWait(10 * TFrameScreen::TickMs); // an event loop of its own, as the message box runs
    ticksAtClose = screen->FPhaseTicks;
  };
  screen->Timer->start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened; }, 5000));
  screen->Timer->stop();
  EXPECT_EQ(phase, 0);
  EXPECT_EQ(money, "0");
  EXPECT_EQ(ticksAtClose, ticksAtOpen) << "a tick ran under the message";
  // Closed, the message leaves a new game at the start of its dealing.
  EXPECT_EQ(screen->FPhase, 1);
  EXPECT_EQ(screen->FRules.FMoney, StartMoney);
}

TEST_F(SequencerTest, NewGameInTheMiddleOfATurn) {
  screen->Activate();
  Deal();
  screen->ImageBetClick();
  screen->ImageBetClick();
  ClearRecords();
  screen->NewGame();
  EXPECT_EQ(screen->FPhase, 1);
  EXPECT_EQ(screen->FPhaseTicks, 0);
  EXPECT_EQ(screen->FRules.FMoney, StartMoney);
  EXPECT_EQ(screen->FRules.FBank, StartBank);
  EXPECT_EQ(screen->FRules.FBet, 0);
  EXPECT_EQ(screen->LabelScore->text(), QString::number(StartMoney));
  // The music starts again; the prompt stays until the next phase change.
  EXPECT_EQ(sounds, (std::vector<TSoundStart>{{0, "music.ogg", -1}}));
  EXPECT_TRUE(statuses.empty());
  Tick();
  EXPECT_EQ(SoundNames(), (Names{"music.ogg", "shuffle.wav"}));
  Tick(59);
  EXPECT_EQ(screen->FPhase, 2);
  EXPECT_EQ(screen->FRules.FMoney, StartMoney - 1);
}

TEST_F(SequencerTest, TheGameGoesOnWhileAnotherScreenIsCurrent) {
  screen->Activate();
  screen->Deactivate();
  Deal();
  screen->ImageAcceptClick();
  Tick(50);
  screen->ImageAcceptClick();
  Tick(50 + 50 + 10 + 100);
  EXPECT_EQ(screen->FPhase, 1);
  Tick(60);
  EXPECT_EQ(screen->FPhase, 2);
  EXPECT_EQ(screen->FPhaseTicks, 0);

  // Coming back leaves the turn exactly where it was.
  ClearRecords();
  const std::int32_t money = screen->FRules.FMoney;
  screen->Activate();
  EXPECT_EQ(screen->FPhase, 2);
  EXPECT_EQ(screen->FPhaseTicks, 0);
  EXPECT_EQ(screen->FRules.FMoney, money);
  EXPECT_TRUE(sounds.empty());
}

// With its archive every sound of the game is decoded and kept.
TEST_F(SequencerTest, TheDataFileGivesEverySound) {
  UseDataFile();
  screen->Activate();
  for (Mix_Chunk* sound :
       {screen->FSoundBet, screen->FSoundSelect, screen->FSoundShuffle, screen->FSoundPlayerWins,
        screen->FSoundDealerWins, screen->FSoundDraw, screen->FSoundAccept, screen->FMusic})
    EXPECT_NE(sound, nullptr);
}

// Without its archive the game runs silently and says why on stderr.
TEST_F(SequencerTest, WithoutDataFileTheGamePlaysSilently) {
  screen->FFindData = [] { return QString(); };
  testing::internal::CaptureStderr();
  screen->Activate();
  const std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_NE(warning.find("data.dat"), std::string::npos) << warning;
  for (Mix_Chunk* sound :
       {screen->FSoundBet, screen->FSoundSelect, screen->FSoundShuffle, screen->FSoundPlayerWins,
        screen->FSoundDealerWins, screen->FSoundDraw, screen->FSoundAccept, screen->FMusic})
    EXPECT_EQ(sound, nullptr);
  PlayTurn(Straight, FullHouse, 2);
  EXPECT_EQ(screen->LabelWinLose->text(), "You win!");
  EXPECT_TRUE(messages.empty());
}

TEST_F(SequencerTest, ABrokenDataFileIsNamedInTheWarning) {
  QTemporaryDir folder;
  const QString path = folder.filePath("data.dat");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not an archive at all");
  file.close();
  screen->FFindData = [path] { return path; };
  testing::internal::CaptureStderr();
  screen->Activate();
  const std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_NE(warning.find(path.toStdString()), std::string::npos) << warning;
  EXPECT_EQ(screen->FMusic, nullptr);
  Tick(60);
  EXPECT_EQ(screen->FPhase, 2);
}

// SDL would otherwise take over Ctrl+C and SIGTERM once the device is open,
// and the program would no longer end on them. Windows has no such signals.
#if !defined(_WIN32)
TEST_F(SequencerTest, SigtermStillEndsTheProgramWithTheSoundOpen) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        screen->Activate();
        std::raise(SIGTERM);
        std::exit(0);
      },
      testing::KilledBySignal(SIGTERM), "");
}
#endif

TEST(DataFile, TheWorkingDirectoryComesFirst) {
  QTemporaryDir folder;
  QFile file(folder.filePath("data.dat"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  const QString found = TFrameGame::FindDataFile();
  QDir::setCurrent(before);
  EXPECT_EQ(QFileInfo(found).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
}

} // namespace
