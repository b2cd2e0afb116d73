// The odds tool run as people run it: its JSON against exact counts and
// probabilities, its reproducibility and its usage errors.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <sys/wait.h>

namespace {

const char* const Names[] = {"Rubbish",    "Pair",           "Double pair", "Three of a kind",
                             "Full House", "Four of a kind", "Straight"};

struct TRun {
  int Status = -1;
  std::string Out;
};

TRun RunTool(const std::string& arguments) {
  TRun run;
  FILE* pipe = popen(("'" DRUVELO_ODDS_TOOL "' " + arguments + " 2>/dev/null").c_str(), "r");
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    run.Out.append(buffer, got);
  const int status = pclose(pipe);
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The counts of one JSON object of category names, e.g. "player_final".
std::map<std::string, long long> Categories(const std::string& json, const std::string& key) {
  std::map<std::string, long long> counts;
  const std::size_t start = json.find("\"" + key + "\": {");
  EXPECT_NE(start, std::string::npos) << key;
  const std::string object = json.substr(start, json.find('}', start) - start);
  const std::regex pair("\"([A-Za-z ]+)\": ([0-9]+)");
  for (auto it = std::sregex_iterator(object.begin(), object.end(), pair); it != std::sregex_iterator(); ++it)
    counts[(*it)[1]] = std::stoll((*it)[2]);
  return counts;
}

long long Number(const std::string& json, const std::string& key) {
  std::smatch match;
  EXPECT_TRUE(std::regex_search(json, match, std::regex("\"" + key + "\": ([0-9]+)"))) << key;
  return match.empty() ? -1 : std::stoll(match[1]);
}

// The 42 504 hands of five out of 24 cards, counted by hand: a pair is
// 6 values x C(4,2) suits x C(5,3) other values x 4^3 suits, and so on.
TEST(OddsTool, HandsMatchTheExactCounts) {
  const TRun run = RunTool("hands");
  ASSERT_EQ(run.Status, 0);
  EXPECT_EQ(Number(run.Out, "hands"), 42504);
  const std::map<std::string, long long> exact = {{"Rubbish", 4 * 1024},
                                                  {"Pair", 6 * 6 * 10 * 64},
                                                  {"Double pair", 15 * 36 * 4 * 4},
                                                  {"Three of a kind", 6 * 4 * 10 * 16},
                                                  {"Full House", 6 * 4 * 5 * 6},
                                                  {"Four of a kind", 6 * 5 * 4},
                                                  {"Straight", 2 * 1024}};
  EXPECT_EQ(Categories(run.Out, "categories"), exact);
}

// Standing, the player keeps the dealt hand, so its final category follows
// the exact distribution of all hands: a chi-square test over 200 000 turns.
TEST(OddsTool, StandingPlayerHandsFollowTheExactDistribution) {
  const TRun run = RunTool("simulate --turns 200000 --seed 31 --strategy stand");
  ASSERT_EQ(run.Status, 0);
  const auto player = Categories(run.Out, "player_final");
  const double exact[] = {4096, 23040, 8640, 3840, 720, 120, 2048};
  double chiSquare = 0;
  for (int i = 0; i < 7; ++i) {
    const double expected = 200000 * exact[i] / 42504;
    const double seen = double(player.at(Names[i]));
    chiSquare += (seen - expected) * (seen - expected) / expected;
  }
  // 6 degrees of freedom: 22.46 is the 0.1 % point.
  EXPECT_LT(chiSquare, 22.46) << run.Out;
}

TEST(OddsTool, SimulateCountsAddUpAndRepeatForASeed) {
  const TRun first = RunTool("simulate --turns 5000 --seed 7 --strategy dealer");
  const TRun second = RunTool("simulate --turns 5000 --seed 7 --strategy dealer");
  const TRun other = RunTool("simulate --turns 5000 --seed 8 --strategy dealer");
  ASSERT_EQ(first.Status, 0);
  EXPECT_EQ(first.Out, second.Out);
  EXPECT_NE(first.Out, other.Out);
  EXPECT_EQ(Number(first.Out, "turns"), 5000);
  EXPECT_EQ(Number(first.Out, "win") + Number(first.Out, "draw") + Number(first.Out, "loss"), 5000);
  for (const char* side : {"player_final", "dealer_final"}) {
    const auto counts = Categories(first.Out, side);
    ASSERT_EQ(counts.size(), 7u) << side;
    long long total = 0;
    for (const char* name : Names)
      total += counts.at(name);
    EXPECT_EQ(total, 5000) << side;
  }
}

TEST(OddsTool, BadArgumentsAreUsageErrors) {
  for (const char* arguments : {"", "deal", "hands extra", "simulate", "simulate --turns",
                                "simulate --turns x", "simulate --turns 10 --strategy fold",
                                "simulate --turns 10 --seed -1", "simulate --turns 10 --speed 3"}) {
    const TRun run = RunTool(arguments);
    EXPECT_EQ(run.Status, 2) << arguments;
    EXPECT_TRUE(run.Out.empty()) << arguments;
  }
}

} // namespace
