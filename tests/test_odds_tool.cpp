// The odds tool run as people run it: its JSON against exact counts and
// probabilities, its reproducibility and its usage errors; its exact odds
// against simulated turns, against facts that follow from the rules, and
// against a count of every dealer's hand and draw made with the rules' own
// operations.
#include "engine/Rules.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <vector>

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

TEST(OddsTool, HelpIsTheUsageOnStandardOutput) {
  for (const char* arguments : {"-h", "--help"}) {
    const TRun run = RunTool(arguments);
    EXPECT_EQ(run.Status, 0) << arguments;
    EXPECT_EQ(run.Out.rfind("usage: druvelo-odds hands\n", 0), 0u) << run.Out;
    for (const char* command : {"simulate", "exact", "advise", "strategy"})
      EXPECT_NE(run.Out.find(std::string("druvelo-odds ") + command), std::string::npos) << command;
  }
}

mpq_class Ratio(long numerator, long denominator) {
  mpq_class ratio(numerator, denominator);
  ratio.canonicalize();
  return ratio;
}

// A value written as a fraction string, such as "ev": "-3/7".
mpq_class Fraction(const std::string& json, const std::string& key) {
  std::smatch match;
  EXPECT_TRUE(std::regex_search(json, match, std::regex("\"" + key + "\": \"(-?[0-9]+(/[0-9]+)?)\""))) << key;
  return match.empty() ? mpq_class(-99) : mpq_class(match[1].str());
}

// The fractions of one JSON object of category names.
std::map<std::string, mpq_class> FractionCategories(const std::string& json, const std::string& key) {
  std::map<std::string, mpq_class> odds;
  const std::size_t start = json.find("\"" + key + "\": {");
  EXPECT_NE(start, std::string::npos) << key;
  const std::string object = json.substr(start, json.find('}', start) - start);
  const std::regex pair("\"([A-Za-z ]+)\": \"([0-9/]+)\"");
  for (auto it = std::sregex_iterator(object.begin(), object.end(), pair); it != std::sregex_iterator(); ++it)
    odds[(*it)[1]] = mpq_class((*it)[2].str());
  return odds;
}

mpq_class Sum(const std::map<std::string, mpq_class>& odds) {
  mpq_class sum;
  for (const auto& [name, p] : odds)
    sum += p;
  return sum;
}

// Each way of exchanging played exactly and played out by the game's own
// rules: 200 000 simulated turns land within 4.5 standard errors of the
// exact win, draw and loss probabilities, and both sides' final categories
// pass a chi-square test at the 0.1 % level.
TEST(OddsTool, SimulatedTurnsAgreeWithTheExactOdds) {
  constexpr long long Turns = 200000;
  for (const char* strategy : {"stand", "dealer", "best"}) {
    const TRun exact = RunTool(std::string("exact --strategy ") + strategy);
    const TRun simulated = RunTool(std::string("simulate --turns 200000 --seed 5 --strategy ") + strategy);
    ASSERT_EQ(exact.Status, 0) << strategy;
    ASSERT_EQ(simulated.Status, 0) << strategy;
    for (const char* key : {"win", "draw", "loss"}) {
      const double p = Fraction(exact.Out, key).get_d();
      const double seen = double(Number(simulated.Out, key)) / Turns;
      EXPECT_LT(std::abs(seen - p), 4.5 * std::sqrt(p * (1 - p) / Turns)) << strategy << " " << key;
    }
    for (const char* side : {"player_final", "dealer_final"}) {
      const auto odds = FractionCategories(exact.Out, side);
      const auto counts = Categories(simulated.Out, side);
      double chiSquare = 0;
      for (const char* name : Names) {
        const double expected = Turns * odds.at(name).get_d();
        if (expected == 0) {
          EXPECT_EQ(counts.at(name), 0) << strategy << " " << side << " " << name;
          continue;
        }
        chiSquare += (double(counts.at(name)) - expected) * (double(counts.at(name)) - expected) / expected;
      }
      EXPECT_LT(chiSquare, 22.46) << strategy << " " << side;
    }
  }
}

// Raising to 5 after the exchange whenever the exact odds of the cards seen
// favour the player, with the exchange that is best for such a player, the
// game's own turns gain what the strategy promises: a turn's gain lies
// within -5..5, so its standard deviation is at most 5, and 400 000 turns
// land within 4.5 standard errors.
TEST(OddsTool, SimulatedBestPlayGainsWhatTheStrategyPromises) {
  constexpr long long Turns = 400000;
  const TRun strategy = RunTool("strategy");
  const TRun simulated = RunTool("simulate --turns 400000 --seed 11 --strategy best --raise");
  ASSERT_EQ(strategy.Status, 0);
  ASSERT_EQ(simulated.Status, 0);
  std::smatch gain;
  ASSERT_TRUE(std::regex_search(simulated.Out, gain, std::regex("\"gain\": (-?[0-9]+)")));
  const double perTurn = std::stod(gain[1]) / Turns;
  EXPECT_NEAR(perTurn, Fraction(strategy.Out, "ev_best_play").get_d(), 4.5 * 5 / std::sqrt(double(Turns)));
}

// A player who exchanges by the dealer's rule is drawn exactly like the
// dealer, so wins and losses are equally likely and the expected gain is 0;
// standing pat, the final hands are the dealt ones, counted exactly.
TEST(OddsTool, ExactOddsFollowFromTheRules) {
  const TRun dealer = RunTool("exact --strategy dealer");
  ASSERT_EQ(dealer.Status, 0);
  EXPECT_EQ(Fraction(dealer.Out, "ev"), 0);
  EXPECT_EQ(Fraction(dealer.Out, "win"), Fraction(dealer.Out, "loss"));
  EXPECT_EQ(FractionCategories(dealer.Out, "player_final"), FractionCategories(dealer.Out, "dealer_final"));

  const TRun stand = RunTool("exact --strategy stand");
  ASSERT_EQ(stand.Status, 0);
  const auto player = FractionCategories(stand.Out, "player_final");
  const long hands[] = {4096, 23040, 8640, 3840, 720, 120, 2048};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(player.at(Names[i]), Ratio(hands[i], 42504)) << Names[i];

  const TRun best = RunTool("exact --strategy best");
  ASSERT_EQ(best.Status, 0);
  EXPECT_GT(Fraction(best.Out, "ev"), 0);
  for (const TRun* run : {&dealer, &stand, &best}) {
    EXPECT_EQ(Fraction(run->Out, "win") + Fraction(run->Out, "draw") + Fraction(run->Out, "loss"), 1);
    EXPECT_EQ(Fraction(run->Out, "ev"), Fraction(run->Out, "win") - Fraction(run->Out, "loss"));
    EXPECT_EQ(Sum(FractionCategories(run->Out, "player_final")), 1);
    EXPECT_EQ(Sum(FractionCategories(run->Out, "dealer_final")), 1);
  }
  // The best exchange is never worse than standing or the dealer's rule.
  EXPECT_GE(Fraction(best.Out, "ev"), Fraction(stand.Out, "ev"));
}

struct TChoice {
  std::string Exchange;
  mpq_class Ev;
};

std::vector<TChoice> Choices(const std::string& json) {
  std::vector<TChoice> choices;
  const std::regex choice("\\{\"exchange\": \\[([^\\]]*)\\], \"ev\": \"([-0-9/]+)\"");
  for (auto it = std::sregex_iterator(json.begin(), json.end(), choice); it != std::sregex_iterator(); ++it)
    choices.push_back({(*it)[1], mpq_class((*it)[2].str())});
  return choices;
}

mpq_class ChoiceEv(const std::vector<TChoice>& choices, const std::string& exchange) {
  for (const TChoice& choice : choices)
    if (choice.Exchange == exchange)
      return choice.Ev;
  ADD_FAILURE() << "no choice " << exchange;
  return -99;
}

std::string ExchangeOf(const std::string& json, const std::string& object) {
  std::smatch match;
  EXPECT_TRUE(
      std::regex_search(json, match, std::regex("\"" + object + "\": \\{\"exchange\": \\[([^\\]]*)\\]")));
  return match.empty() ? "" : match[1].str();
}

// Every exchange of up to three cards is listed once, best first; cards
// that the player can tell apart only by suit give the same gain.
TEST(OddsTool, AdviseListsEveryExchangeBestFirst) {
  const TRun run = RunTool("advise 3h 3s 5c 6d 1s");
  ASSERT_EQ(run.Status, 0);
  const std::vector<TChoice> choices = Choices(run.Out);
  ASSERT_EQ(choices.size(), 26u);
  for (std::size_t i = 1; i < choices.size(); ++i)
    EXPECT_GE(choices[i - 1].Ev, choices[i].Ev) << i;
  EXPECT_EQ(ChoiceEv(choices, "\"3h\""), ChoiceEv(choices, "\"3s\""));
  EXPECT_EQ(ChoiceEv(choices, "\"3h\", \"5c\""), ChoiceEv(choices, "\"3s\", \"5c\""));
  // Keeping the pair and drawing three is best for a Pair with no run.
  EXPECT_EQ(choices.front().Exchange, "\"5c\", \"6d\", \"1s\"");
  // The raise after the exchange only adds: its value is at least the best
  // gain without it.
  EXPECT_GE(Fraction(run.Out, "value"), choices.front().Ev);
}

// Standing pat, the player learns nothing new before the second chance to
// raise: the gain then is the gain of standing, and a player who stands
// with a Four of a kind and raises gains five times as much.
TEST(OddsTool, StandingPatTheRaiseFollowsFromTheDealtHand) {
  const TRun before = RunTool("advise 2h 2s 2d 2c 3h");
  const TRun after = RunTool("advise 2h 2s 2d 2c 3h --gave --got");
  ASSERT_EQ(before.Status, 0);
  ASSERT_EQ(after.Status, 0);
  const mpq_class stand = ChoiceEv(Choices(before.Out), "");
  EXPECT_EQ(Fraction(after.Out, "ev"), stand);
  EXPECT_NE(after.Out.find("\"raise\": true"), std::string::npos);
  EXPECT_EQ(ExchangeOf(before.Out, "with_raise"), "");
  EXPECT_EQ(Fraction(before.Out, "value"), 5 * stand);
}

// After the exchange, every card the player has seen is out of the
// dealer's reach. Having seen all four 3s, a Straight cannot lose (the
// dealer's Straight needs a 3) and Rubbish 1-2-3-4-6 cannot win or draw
// after seeing all four 1s (the dealer's Rubbish needs a 1).
TEST(OddsTool, AdviseAfterTheExchangeCountsTheCardsSeen) {
  const struct {
    const char* Arguments;
    const char* Ev;
    const char* Raise;
  } cases[] = {
      {"advise 3h 3s 3d 3c 4h --gave 3h 3s 3d --got 2c 5c 6c", "1", "true"},
      {"advise 1h 1s 1d 1c 2h --gave 1h 1s 1d --got 3c 4c 6c", "-1", "false"},
      {"advise 1h 1s 1d 1c 2h --got 3c 4c 6c --gave 1h 1s 1d", "-1", "false"},
  };
  for (const auto& c : cases) {
    const TRun run = RunTool(c.Arguments);
    ASSERT_EQ(run.Status, 0) << c.Arguments;
    EXPECT_NE(run.Out.find(std::string("\"ev\": \"") + c.Ev + "\""), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find(std::string("\"raise\": ") + c.Raise), std::string::npos) << run.Out;
  }
}

// The gain of an exchange before the new cards are seen is the average of
// the gains once they are: over the 19 cards the player has not seen, each
// equally likely to come. The same holds for the raise after the exchange.
TEST(OddsTool, AdviseBeforeTheExchangeAveragesTheGainsAfterIt) {
  const std::vector<std::string> hand = {"1h", "1s", "2h", "2s", "3h"};
  std::string handText;
  for (const std::string& card : hand)
    handText += " " + card;
  const TRun before = RunTool("advise" + handText);
  ASSERT_EQ(before.Status, 0);
  ASSERT_EQ(ExchangeOf(before.Out, "with_raise"), "\"3h\"");
  mpq_class ev, raised;
  for (int value = 1; value <= 6; ++value)
    for (const char suit : std::string("dchs")) {
      const std::string card = std::to_string(value) + suit;
      if (std::find(hand.begin(), hand.end(), card) != hand.end())
        continue;
      const TRun after = RunTool("advise" + handText + " --gave 3h --got " + card);
      ASSERT_EQ(after.Status, 0) << card;
      const mpq_class gain = Fraction(after.Out, "ev");
      EXPECT_EQ(after.Out.find("\"raise\": true") != std::string::npos, gain > 0) << card;
      ev += gain;
      raised += gain > 0 ? 5 * gain : gain;
    }
  EXPECT_EQ(ChoiceEv(Choices(before.Out), "\"3h\""), ev / 19);
  EXPECT_EQ(Fraction(before.Out, "value"), raised / 19);
}

TCard Card(const std::string& text) {
  return TCard{static_cast<std::uint8_t>(std::string("dchs").find(text[1]) + 1),
               static_cast<std::uint8_t>(text[0] - '0'), false};
}

// The dealer's odds counted card by card with the rules' own operations:
// every five of the cards the player has not seen, in every order of the
// slots, marked by DealerChoose, and every set of replacements from what is
// left, ranked by RankHand.
mpq_class DealerCountedByCard(const THand& player, const std::vector<TCard>& seen) {
  std::vector<TCard> unseen;
  for (int value = 1; value <= ValueCount; ++value)
    for (int suit = 1; suit <= SuitCount; ++suit)
      if (std::none_of(seen.begin(), seen.end(),
                       [&](const TCard& c) { return c.Value == value && c.Suit == suit; }))
        unseen.push_back(TCard{static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(value), false});
  const int n = int(unseen.size());
  const THandRank playerRank = TRules::RankHand(player);
  mpq_class edge;
  long hands = 0;
  std::vector<int> pick = {0, 1, 2, 3, 4};
  TRules rules;
  for (;;) {
    ++hands;
    // Which cards the dealer's rule gives up, over the 120 slot orders.
    std::map<std::vector<int>, int> gaveUp;
    std::array<int, HandSize> order = {0, 1, 2, 3, 4};
    do {
      for (int slot = 1; slot <= HandSize; ++slot)
        rules.FDealerHand[slot] = unseen[pick[order[slot - 1]]];
      rules.DealerChoose();
      std::vector<int> gave;
      for (int slot = 1; slot <= HandSize; ++slot)
        if (rules.FDealerHand[slot].Selected)
          gave.push_back(pick[order[slot - 1]]);
      std::sort(gave.begin(), gave.end());
      ++gaveUp[gave];
    } while (std::next_permutation(order.begin(), order.end()));
    std::vector<int> rest;
    for (int i = 0; i < n; ++i)
      if (std::find(pick.begin(), pick.end(), i) == pick.end())
        rest.push_back(i);
    for (const auto& [gave, orders] : gaveUp) {
      const int k = int(gave.size());
      long draws = 0, score = 0;
      for (unsigned subset = 0; subset < (1u << rest.size()); ++subset) {
        if (std::popcount(subset) != k)
          continue;
        THand dealer;
        int slot = 1;
        for (int i : pick)
          if (std::find(gave.begin(), gave.end(), i) == gave.end())
            dealer[slot++] = unseen[i];
        for (std::size_t j = 0; j < rest.size(); ++j)
          if (subset & (1u << j))
            dealer[slot++] = unseen[rest[j]];
        const THandRank rank = TRules::RankHand(dealer);
        score += playerRank > rank ? 1 : playerRank < rank ? -1 : 0;
        ++draws;
      }
      edge += Ratio(score * orders, draws * 120);
    }
    // The next five of n, in lexicographic order.
    int i = HandSize - 1;
    while (i >= 0 && pick[i] == n - HandSize + i)
      --i;
    if (i < 0)
      break;
    ++pick[i];
    for (int j = i + 1; j < HandSize; ++j)
      pick[j] = pick[j - 1] + 1;
  }
  return edge / hands;
}

TEST(OddsTool, AdviseAfterTheExchangeMatchesACountOfEveryDealersHand) {
  const struct {
    std::vector<std::string> Hand, Gave, Got;
  } cases[] = {
      {{"3h", "3s", "5c", "6d", "1s"}, {"5c", "6d", "1s"}, {"3d", "4c", "2h"}},
      {{"1h", "2s", "4c", "5d", "6s"}, {"1h", "2s"}, {"3c", "3h"}},
  };
  for (const auto& c : cases) {
    std::string arguments = "advise";
    for (const std::string& card : c.Hand)
      arguments += " " + card;
    arguments += " --gave";
    for (const std::string& card : c.Gave)
      arguments += " " + card;
    arguments += " --got";
    for (const std::string& card : c.Got)
      arguments += " " + card;
    const TRun run = RunTool(arguments);
    ASSERT_EQ(run.Status, 0) << arguments;
    THand player;
    std::vector<TCard> seen;
    int slot = 1;
    for (const std::string& card : c.Hand) {
      seen.push_back(Card(card));
      if (std::find(c.Gave.begin(), c.Gave.end(), card) == c.Gave.end())
        player[slot++] = Card(card);
    }
    for (const std::string& card : c.Got) {
      seen.push_back(Card(card));
      player[slot++] = Card(card);
    }
    EXPECT_EQ(Fraction(run.Out, "ev"), DealerCountedByCard(player, seen)) << arguments;
  }
}

// The table covers all 42 504 hands once, and playing it gains what the
// exact best exchange gains, more with the raise.
TEST(OddsTool, StrategyCoversEveryHand) {
  const TRun run = RunTool("strategy");
  const TRun best = RunTool("exact --strategy best");
  ASSERT_EQ(run.Status, 0);
  long long hands = 0;
  const std::regex row("\"hands\": ([0-9]+)");
  for (auto it = std::sregex_iterator(run.Out.begin(), run.Out.end(), row); it != std::sregex_iterator();
       ++it)
    hands += std::stoll((*it)[1]);
  EXPECT_EQ(hands, 42504);
  EXPECT_EQ(Fraction(run.Out, "ev_never_raise"), Fraction(best.Out, "ev"));
  EXPECT_GT(Fraction(run.Out, "ev_best_play"), Fraction(run.Out, "ev_never_raise"));
  const TRun text = RunTool("strategy --text");
  ASSERT_EQ(text.Status, 0);
  EXPECT_NE(text.Out.find(Fraction(run.Out, "ev_best_play").get_str()), std::string::npos);
}

// A card must be a value 1..6 and a suit d, c, h or s, and no card may be
// named twice; the cards given up come from the hand, as many as received;
// a bet is one from 1 to 5, given once.
TEST(OddsTool, BadCardsAndBetsAreUsageErrors) {
  for (const char* arguments : {"advise 3h 3s 5c 6d",
                                "advise 3h 3s 5c 6d 7s",
                                "advise 3h 3s 5c 6d 1x",
                                "advise 3h 3s 5c 6d 10s",
                                "advise 3h 3s 5c 6d 3h",
                                "advise 3h 3s 5c 6d 1s 2s",
                                "advise 3h 3s 5c 6d 1s --gave 5c",
                                "advise 3h 3s 5c 6d 1s --gave 2c --got 2d",
                                "advise 3h 3s 5c 6d 1s --gave 5c --got 3s",
                                "advise 3h 3s 5c 6d 1s --gave 5c --got 2d 2h",
                                "advise 3h 3s 5c 6d 1s --gave 5c 5c --got 2d 2h",
                                "advise 3h 3s 5c 6d 1s --gave 5c --got 2d 2d",
                                "advise 3h 3s 5c 6d 1s --gave 3h 3s 5c 6d --got 1d 2d 4d 4h",
                                "advise 3h 3s 5c 6d 1s --bet",
                                "advise 3h 3s 5c 6d 1s --bet 0",
                                "advise 3h 3s 5c 6d 1s --bet 6",
                                "advise 3h 3s 5c 6d 1s --bet 15",
                                "advise 3h 3s 5c 6d 1s --bet x",
                                "advise 3h 3s 5c 6d 1s --bet 2 --bet 3",
                                "advise 3h 3s 5c 6d 1s --bet 2 5c",
                                "advise 3h 3s 5c 6d 1s --gave 5c --bet 2",
                                "exact --strategy fold",
                                "exact best",
                                "strategy --json"}) {
    const TRun run = RunTool(arguments);
    EXPECT_EQ(run.Status, 2) << arguments;
    EXPECT_TRUE(run.Out.empty()) << arguments;
  }
}

} // namespace
