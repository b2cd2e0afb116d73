// druvelo-odds: the rules of the game run headless, for people who design
// and test the game.
//
//   druvelo-odds hands
//   druvelo-odds simulate --turns N [--seed S] [--strategy stand|dealer|best] [--raise]
//   druvelo-odds exact [--strategy stand|dealer|best]
//   druvelo-odds advise CARD CARD CARD CARD CARD [--gave CARD... --got CARD...] [--bet N]
//   druvelo-odds strategy [--text]

#include "engine/Headless.h"
#include "engine/Odds.h"
#include "tools/odds/Commands.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr char UsageText[] =
    "usage: druvelo-odds hands\n"
    "       druvelo-odds simulate --turns N [--seed S] [--strategy stand|dealer|best] [--raise]\n"
    "       druvelo-odds exact [--strategy stand|dealer|best]\n"
    "       druvelo-odds advise CARD CARD CARD CARD CARD [--gave CARD... --got CARD...] [--bet N]\n"
    "       druvelo-odds strategy [--text]\n"
    "A card is a value 1 to 6 and a suit d, c, h or s, as in 3h.\n";

} // namespace

int Usage() {
  std::fputs(UsageText, stderr);
  return ExitUsage;
}

namespace {

using TCounts = std::array<std::uint64_t, RankBest + 1>;

void PrintCategories(const char* key, const TCounts& counts) {
  std::printf("\"%s\": {", key);
  for (THandRank rank = RankRubbish; rank <= RankBest; ++rank)
    std::printf("%s\"%s\": %llu", rank == RankRubbish ? "" : ", ", RankName(rank),
                static_cast<unsigned long long>(counts[rank]));
  std::printf("}");
}

// Every hand of five out of the 24 cards, once each.
int Hands() {
  TCounts counts{};
  std::uint64_t hands = 0;
  ForEveryHand([&](const THand& hand) {
    ++counts[TRules::RankHand(hand)];
    ++hands;
  });
  std::printf("{\"hands\": %llu, ", static_cast<unsigned long long>(hands));
  PrintCategories("categories", counts);
  std::printf("}\n");
  return 0;
}

// splitmix64: one well-mixed seed per deal from a single starting seed, so
// that a run is reproducible and no two deals share a seed.
std::uint64_t NextSeed(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

bool ParseNumber(std::string_view text, std::uint64_t& out) {
  if (text.empty())
    return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// Whole turns in the game's order with a bet of 1; raising, the bet goes to
// 5 after the exchange whenever the exact odds of the cards seen favour the
// player, and the best exchange is the best for a player who raises so.
int Simulate(std::uint64_t turns, std::uint64_t seed, TStrategy strategy, bool raising) {
  TRules rules;
  std::uint64_t state = seed;
  rules.FSeedSource = [&state] { return NextSeed(state); };
  std::uint64_t win = 0, draw = 0, loss = 0;
  TCounts playerFinal{}, dealerFinal{};
  constexpr std::int32_t Bet = 1;
  TExactOdds exact;
  // The best exchange gives up values; which card of a value goes makes no
  // difference, so the first ones in slot order are marked.
  auto choose = [&](const THand& hand) {
    if (strategy == TStrategy::Dealer)
      return TRules::SinglesToMark(hand);
    TMarks mark{};
    if (strategy == TStrategy::Best) {
      TValueCounts gave = exact.BestGave(CountsOf(hand), raising);
      for (int slot = 1; slot <= HandSize; ++slot)
        if (gave[hand[slot].Value - 1] > 0) {
          --gave[hand[slot].Value - 1];
          mark[slot] = true;
        }
    }
    return mark;
  };
  auto raise = [&](const THand& dealt, const THand& final, std::int32_t bet) {
    if (raising && exact.Favourable(CountsOf(final), SeenCounts(dealt, final)))
      return MaxBet;
    return bet;
  };
  std::int64_t gain = 0;
  for (std::uint64_t turn = 0; turn < turns; ++turn) {
    rules.FBet = Bet;
    PlayTurn(rules, choose, raise);
    ++playerFinal[rules.FPlayerRank];
    ++dealerFinal[rules.FDealerRank];
    if (rules.FPlayerRank > rules.FDealerRank) {
      ++win;
      gain += rules.FBet;
    } else if (rules.FPlayerRank < rules.FDealerRank) {
      ++loss;
      gain -= rules.FBet;
    } else {
      ++draw;
    }
  }
  std::printf("{\"turns\": %llu, \"win\": %llu, \"draw\": %llu, \"loss\": %llu, \"gain\": %lld, ",
              static_cast<unsigned long long>(turns), static_cast<unsigned long long>(win),
              static_cast<unsigned long long>(draw), static_cast<unsigned long long>(loss),
              static_cast<long long>(gain));
  PrintCategories("player_final", playerFinal);
  std::printf(", ");
  PrintCategories("dealer_final", dealerFinal);
  std::printf("}\n");
  return 0;
}

int SimulateCommand(int argc, char** argv) {
  std::uint64_t turns = 0;
  std::uint64_t seed = ClockSeed();
  bool haveTurns = false;
  TStrategy strategy = TStrategy::Stand;
  bool raising = false;
  for (int i = 2; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--raise") {
      raising = true;
      continue;
    }
    if (i + 1 >= argc)
      return Usage();
    const std::string_view value = argv[++i];
    if (option == "--turns") {
      if (!ParseNumber(value, turns))
        return Usage();
      haveTurns = true;
    } else if (option == "--seed") {
      if (!ParseNumber(value, seed))
        return Usage();
    } else if (option == "--strategy") {
      if (!ParseStrategy(value, strategy))
        return Usage();
    } else {
      return Usage();
    }
  }
  if (!haveTurns)
    return Usage();
  return Simulate(turns, seed, strategy, raising);
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2)
    return Usage();
  const std::string_view command = argv[1];
  // Asked for, the usage is an answer, not an error.
  if (command == "-h" || command == "--help") {
    std::fputs(UsageText, stdout);
    return 0;
  }
  if (command == "hands")
    return argc == 2 ? Hands() : Usage();
  if (command == "simulate")
    return SimulateCommand(argc, argv);
  if (command == "exact")
    return ExactCommand(argc, argv);
  if (command == "advise")
    return AdviseCommand(argc, argv);
  if (command == "strategy")
    return StrategyCommand(argc, argv);
  return Usage();
}
