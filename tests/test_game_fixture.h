#pragma once

// A game screen for tests: every seam replaced by a recorder, the real timer
// stopped so that only the test moves time, a fixed seed for the deals, and
// no data file: decoding the minute of music would cost every activation a
// moment and megabytes, and only the tests of the sound itself need it.

#include "game/ScreenGame.h"

#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

struct TSoundStart {
  int Channel;
  QString Name;
  int Loops;
  bool operator==(const TSoundStart&) const = default;
};

struct GameFixture : testing::Test {
  std::unique_ptr<TFrameGame> screen;
  std::vector<int> pauses;
  std::vector<QString> messages;
  std::vector<QString> statuses;
  std::vector<TSoundStart> sounds;

  void SetUp() override {
    ClearRecords();
    screen = std::make_unique<TFrameGame>(nullptr);
    screen->Timer->stop();
    screen->FRules.FSeedSource = [seed = std::uint64_t{4711}]() mutable { return seed++; };
    screen->FPause = [this](int ms) { pauses.push_back(ms); };
    screen->FMessage = [this](const QString& text) { messages.push_back(text); };
    screen->FOnStatus = [this](const QString& text) { statuses.push_back(text); };
    screen->FOnSound = [this](int channel, const QString& name, int loops) {
      sounds.push_back({channel, name, loops});
    };
    screen->FFindData = [] { return QString(); };
  }

  // The data file where the game finds it, for a test whose subject is the
  // sound; before the first activation.
  void UseDataFile() { screen->FFindData = &TFrameGame::FindDataFile; }

  // The player's marked slots, left to right.
  std::vector<int> Marked() const {
    std::vector<int> places;
    for (int slot = 1; slot <= HandSize; ++slot)
      if (screen->FRules.FPlayerHand[slot].Selected)
        places.push_back(slot);
    return places;
  }

  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i)
      screen->TimerTimer();
  }

  // From the start of the dealing to the player's choice.
  void Deal() {
    ASSERT_EQ(screen->FPhase, 1);
    Tick(60 - screen->FPhaseTicks);
    ASSERT_EQ(screen->FPhase, 2);
  }

  void ClearRecords() {
    pauses.clear();
    messages.clear();
    statuses.clear();
    sounds.clear();
  }

  std::vector<QString> SoundNames() const {
    std::vector<QString> names;
    for (const TSoundStart& start : sounds)
      names.push_back(start.Name);
    return names;
  }

  // Puts known hands on the table, every card a different one: the values
  // are read left to right, the suits handed out in turn per value.
  void SetHands(const std::vector<int>& player, const std::vector<int>& dealer) {
    int used[ValueCount + 1] = {};
    auto fill = [&used](THand& hand, const std::vector<int>& values) {
      for (int slot = 1; slot <= HandSize; ++slot) {
        const int value = values[slot - 1];
        hand[slot] = TCard{static_cast<std::uint8_t>(++used[value]), static_cast<std::uint8_t>(value), false};
      }
    };
    fill(screen->FRules.FPlayerHand, player);
    fill(screen->FRules.FDealerHand, dealer);
  }
};

// Hands by category, chosen so that the dealer's rule exchanges nothing.
inline const std::vector<int> Straight = {1, 2, 3, 4, 5};
inline const std::vector<int> FullHouse = {3, 3, 5, 5, 5};
inline const std::vector<int> OtherFullHouse = {2, 2, 6, 6, 6};
inline const std::vector<int> Rubbish = {1, 2, 3, 4, 6};
