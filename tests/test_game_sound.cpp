// The game on a machine whose audio device does not open: this program runs
// with an audio driver that does not exist.
#include "test_game_fixture.h"

#include <QLabel>

namespace {

TEST_F(GameFixture, NoSoundIsSaidOnceAndTheGamePlays) {
  screen->Activate();
  EXPECT_EQ(messages, std::vector<QString>{"No sound"});
  EXPECT_EQ(screen->FMusic, nullptr);
  EXPECT_EQ(screen->FPhase, 1);
  EXPECT_TRUE(screen->FReady);
  // A device that never opened is not tried again during the run.
  int asked = 0;
  screen->FAudio.FStopped = [&asked] { return ++asked > 0; };
  screen->FAudio.FRunAside = [&asked](std::function<void()>) { return ++asked > 0; };

  screen->Deactivate();
  screen->Activate();
  Deal();
  SetHands(Straight, FullHouse);
  screen->ImageBetClick();
  screen->ImageAcceptClick();
  Tick(50);
  screen->ImageAcceptClick();
  Tick(50 + 50 + 10 + 2);
  EXPECT_EQ(screen->LabelWinLose->text(), "You win!");
  EXPECT_EQ(screen->FRules.FMoney, StartMoney + 2);
  Tick(98 + 60);
  EXPECT_EQ(screen->FPhase, 2);
  EXPECT_EQ(messages, std::vector<QString>{"No sound"});
  EXPECT_EQ(asked, 0);
}

} // namespace
