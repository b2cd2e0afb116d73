/*
 * Answers three commands: it turns arguments into cards, counts or a strategy, has the engine work
 * out exact fractions, and prints them as JSON or, for the strategy, optionally as text. Arguments
 * are checked before anything goes to standard output, so a refused command leaves no partial
 * answer there. Cards keep the user's spelling for the reply, while the odds are mostly asked for
 * by counts of values, where index 0 stands for value 1. The helpers answer 0 or ExitUsage, and
 * the commands pass that on as the exit status.
 */
#include "tools/odds/Commands.h"

#include "engine/Strategy.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Suits 1..4 as written on the command line: diamonds, clubs, hearts, spades.
constexpr std::string_view SuitLetters = "dchs";
// Lines of paragraphs stay within this width; the columns of the strategy table have widths of
// their own.
constexpr std::size_t TextWidth = 78;

// Printed unescaped inside a JSON string as well as wrapped for a terminal, so the wording must
// hold no double quote, backslash or line break.
const char* const Relabellings =
    "Hands that differ only by swapping the values 1 and 6, or by any relabelling of the values 2, 3, 4 "
    "and 5 among themselves, share a row: a hand's category depends only on how often each value occurs "
    "and, for five different values, on whether both 1 and 6 are there (then it is Rubbish, otherwise a "
    "Straight); the dealer's rule looks only at how often each value occurs; suits play no part.";

// One card of the command line, kept as it was written for the answer.
struct TCardArg {
  TCard Card;
  std::string Text;
};

// Value first, then suit in either case: "3h" and "3H" both give value 3 and suit 3, as 'h' is at
// index 2 of SuitLetters and suits count from 1. The length is tested before any character is
// read, and a refused text leaves card untouched.
bool ParseCard(std::string_view text, TCard& card) {
  if (text.size() != 2 || text[0] < '1' || text[0] > '0' + ValueCount)
    return false;
  const std::size_t suit =
      SuitLetters.find(static_cast<char>(std::tolower(static_cast<unsigned char>(text[1]))));
  if (suit == std::string_view::npos)
    return false;
  card = TCard{static_cast<std::uint8_t>(suit + 1), static_cast<std::uint8_t>(text[0] - '0'), false};
  return true;
}

// Compares the parsed cards and not their text, so "3h" and "3H" count as the same card.
bool Contains(const std::vector<TCardArg>& cards, const TCard& card) {
  return std::any_of(cards.begin(), cards.end(), [&](const TCardArg& c) { return SameCard(c.Card, card); });
}

// The status is not zero, which lets callers test the result directly and return it.
int ArgumentError(const char* what, const std::string& text) {
  std::fprintf(stderr, "druvelo-odds: %s: %s\n", what, text.c_str());
  return ExitUsage;
}

// Appends the cards to `cards`; a malformed card, or one already there, is
// an error with a message.
int ReadCards(char** first, char** last, std::vector<TCardArg>& cards) {
  for (char** arg = first; arg != last; ++arg) {
    TCardArg card{{}, *arg};
    if (!ParseCard(card.Text, card.Card))
      return ArgumentError("not a card (a value 1 to 6 and a suit d, c, h or s, as in 3h)", card.Text);
    // Looks at the cards already in the list too, so a caller can forbid further cards by putting
    // them there first.
    if (Contains(cards, card.Card))
      return ArgumentError("repeated card", card.Text);
    cards.push_back(card);
  }
  return 0;
}

// Suits are dropped: 1c 3h 3d 5s 6d gives {1, 0, 2, 0, 1, 1}. Parsed values run from 1 to 6, which
// keeps the index in range.
TValueCounts CountsOf(const std::vector<TCardArg>& cards) {
  TValueCounts counts{};
  for (const TCardArg& card : cards)
    ++counts[card.Card.Value - 1];
  return counts;
}

// The fraction is a quoted string, which keeps it exact; the decimal beside it is rounded. With
// key "ev", 1/4 prints as "ev": "1/4", "ev_decimal": 0.250000000. No comma is written on either
// side.
void PrintFraction(const char* key, const mpq_class& value) {
  std::printf("\"%s\": \"%s\", \"%s_decimal\": %.9f", key, value.get_str().c_str(), key, value.get_d());
}

void PrintCardList(const std::vector<TCardArg>& cards) {
  std::printf("[");
  // The texts need no JSON escaping, because each one passed ParseCard as a digit and a letter.
  for (std::size_t i = 0; i < cards.size(); ++i)
    std::printf("%s\"%s\"", i ? ", " : "", cards[i].Text.c_str());
  std::printf("]");
}

// A category's probabilities of one side, as fractions and as decimals.
void PrintFinal(const char* key, const std::array<mpq_class, RankBest + 1>& odds) {
  // Two passes write two objects, the second with "_decimal" added to its key. Each starts with a
  // comma, so a field must already stand before the first.
  for (const bool decimal : {false, true}) {
    std::printf(", \"%s%s\": {", key, decimal ? "_decimal" : "");
    for (THandRank rank = RankRubbish; rank <= RankBest; ++rank) {
      std::printf("%s\"%s\": ", rank == RankRubbish ? "" : ", ", RankName(rank));
      if (decimal)
        std::printf("%.9f", odds[rank].get_d());
      else
        std::printf("\"%s\"", odds[rank].get_str().c_str());
    }
    std::printf("}");
  }
}

// The values of a set of counts, in ascending order: "1 1 4 6".
std::string ValuesText(const TValueCounts& counts) {
  std::string text;
  for (int v = 0; v < ValueCount; ++v)
    for (int i = 0; i < counts[v]; ++i)
      text += (text.empty() ? "" : " ") + std::to_string(v + 1);
  return text;
}

// The player's answer for one hand, with `bet` placed before the exchange:
// every exchange of up to three cards, best first at a bet of 1; ties keep
// the order of fewer cards first, then slot order. The best with the raise
// to come is the one for the bet placed.
int Advise(const std::vector<TCardArg>& hand, std::int32_t bet) {
  struct TChoice {
    std::vector<TCardArg> Gave;
    mpq_class Ev, RaiseValue;
  };
  TExactOdds exact;
  const TValueCounts handCounts = CountsOf(hand);
  THand dealt;
  // Slots of a THand count from 1, the vector from 0.
  for (int slot = 1; slot <= HandSize; ++slot)
    dealt[slot] = hand[slot - 1].Card;
  const std::vector<TExchangeChoice> exchanges = exact.Exchanges(dealt, bet);
  std::vector<TChoice> choices;
  for (const TExchangeChoice& exchange : exchanges) {
    TChoice choice{{}, exchange.Ev, exchange.RaiseValue};
    for (int slot = 1; slot <= HandSize; ++slot)
      if (exchange.Slots & (1u << (slot - 1)))
        choice.Gave.push_back(hand[slot - 1]);
    choices.push_back(choice);
  }
  // BestWithRaise answers a reference into exchanges, so the pointer difference is its index. That
  // index fits choices only while both are in the same order, so the entry is copied out before
  // the sort below.
  const TChoice withRaise = choices[&TExactOdds::BestWithRaise(exchanges) - exchanges.data()];
  std::printf("{\"hand\": ");
  PrintCardList(hand);
  std::printf(", \"category\": \"%s\", \"with_raise\": {\"exchange\": ", RankName(exact.Rank(handCounts)));
  PrintCardList(withRaise.Gave);
  std::printf(", ");
  PrintFraction("value", withRaise.RaiseValue);
  std::printf("}, \"choices\": [");
  std::stable_sort(choices.begin(), choices.end(),
                   [](const TChoice& a, const TChoice& b) { return a.Ev > b.Ev; });
  for (std::size_t i = 0; i < choices.size(); ++i) {
    std::printf("%s\n  {\"exchange\": ", i ? "," : "");
    PrintCardList(choices[i].Gave);
    std::printf(", ");
    PrintFraction("ev", choices[i].Ev);
    std::printf("}");
  }
  std::printf("\n]}\n");
  return 0;
}

// The second chance to raise: the player knows its first five cards and
// the ones it received, and none of them can be the dealer's. A bet at 5
// already cannot be raised.
int AdviseAfterExchange(const std::vector<TCardArg>& hand, const std::vector<TCardArg>& gave,
                        const std::vector<TCardArg>& got, std::int32_t bet) {
  // These loops, the equal counts below and the caller's refusal of repeats together ensure that
  // the final hand has five cards again.
  for (const TCardArg& card : gave)
    if (!Contains(hand, card.Card))
      return ArgumentError("a card given up is not in the hand", card.Text);
  for (const TCardArg& card : got)
    if (Contains(hand, card.Card))
      return ArgumentError("a card received was already in the hand", card.Text);
  // Two empty lists pass: the player kept the whole hand.
  if (gave.size() != got.size() || gave.size() > MaxMarks) {
    std::fputs("druvelo-odds: give up at most three cards and receive as many as given up\n", stderr);
    return ExitUsage;
  }
  // seen keeps the cards given up, since they can't be the dealer's either. From 1d 3h 3c 5s 6d,
  // giving 1d 5s for 3s 2h, the final hand is 3h 3c 6d 3s 2h and seen holds seven cards.
  std::vector<TCardArg> finalHand, seen = hand;
  for (const TCardArg& card : hand)
    if (!Contains(gave, card.Card))
      finalHand.push_back(card);
  finalHand.insert(finalHand.end(), got.begin(), got.end());
  seen.insert(seen.end(), got.begin(), got.end());
  TExactOdds exact;
  const mpq_class ev = exact.AfterExchange(CountsOf(finalHand), CountsOf(seen));
  std::printf("{\"hand\": ");
  PrintCardList(finalHand);
  std::printf(", \"category\": \"%s\", ", RankName(exact.Rank(CountsOf(finalHand))));
  PrintFraction("ev", ev);
  // An expected value of exactly 0 doesn't count as favourable.
  std::printf(", \"raise\": %s}\n", BetPlayed(bet, ev > 0) > bet ? "true" : "false");
  return 0;
}

// BettingRule's text goes into the JSON unescaped, like Relabellings. An exchange that gives up
// nothing is an empty string here, where the text form says "none".
void PrintStrategyJson(const TStrategyTable& table) {
  std::printf("{\"relabellings\": \"%s\",\n\"betting\": {\"rule\": \"%s\", \"raise_share_by_final\": {",
              Relabellings, BettingRule(table).c_str());
  for (THandRank rank = RankRubbish; rank <= RankBest; ++rank)
    std::printf("%s\"%s\": \"%s\"", rank == RankRubbish ? "" : ", ", RankName(rank),
                table.RaiseShare[rank].get_str().c_str());
  std::printf("}},\n");
  PrintFraction("ev_best_play", table.EvBestPlay);
  std::printf(", ");
  PrintFraction("ev_never_raise", table.EvNeverRaise);
  std::printf(",\n\"rows\": [");
  for (std::size_t i = 0; i < table.Rows.size(); ++i) {
    const TStrategyRow& row = table.Rows[i];
    std::printf("%s\n  {\"hand\": \"%s\", \"category\": \"%s\", \"hands\": %lld, \"exchange\": \"%s\", ",
                i ? "," : "", ValuesText(row.Hand).c_str(), RankName(row.Category),
                static_cast<long long>(row.Hands), ValuesText(row.Gave).c_str());
    PrintFraction("ev", row.Ev);
    std::printf(", \"with_raise\": {\"exchange\": \"%s\", ", ValuesText(row.RaiseGave).c_str());
    PrintFraction("value", row.RaiseValue);
    std::printf("}}");
  }
  std::printf("\n]}\n");
}

// A paragraph for a terminal: words broken into lines of at most TextWidth.
void PrintParagraph(const std::string& text) {
  std::size_t lineLength = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos)
      end = text.size();
    const std::size_t length = end - start;
    // The 1 is the space before the word: at length 70 a word of 7 letters still fits (78), one of
    // 8 moves to the next line. A word wider than the limit gets a line to itself, as an empty
    // line never breaks.
    if (lineLength > 0 && lineLength + 1 + length > TextWidth) {
      std::printf("\n");
      lineLength = 0;
    }
    std::printf("%s%.*s", lineLength > 0 ? " " : "", int(length), text.c_str() + start);
    lineLength += (lineLength > 0) + length;
    // Steps over the space; after the last word it passes the end of the text and stops the loop.
    start = end + 1;
  }
  std::printf("\n\n");
}

void PrintStrategyText(const TStrategyTable& table) {
  PrintParagraph(Relabellings);
  // The widths match those of the row format below, so change both together. Five values with
  // spaces take 9 characters and fit the first column.
  std::printf("%-11s %-15s %5s  %-9s %9s  %-9s %9s\n", "hand", "category", "hands", "exchange", "gain",
              "raising:", "gain");
  for (const TStrategyRow& row : table.Rows) {
    const std::string gave = row.Gave == TValueCounts{} ? "none" : ValuesText(row.Gave);
    const std::string raiseGave = row.RaiseGave == TValueCounts{} ? "none" : ValuesText(row.RaiseGave);
    std::printf("%-11s %-15s %5lld  %-9s %+9.4f  %-9s %+9.4f\n", ValuesText(row.Hand).c_str(),
                RankName(row.Category), static_cast<long long>(row.Hands), gave.c_str(), row.Ev.get_d(),
                raiseGave.c_str(), row.RaiseValue.get_d());
  }
  std::printf("\n");
  PrintParagraph(BettingRule(table));
  char gains[256];
  // The text is cut at 255 characters, so longer wording needs a larger buffer.
  std::snprintf(gains, sizeof gains,
                "Expected gain per turn: %s = %+.6f playing the best exchange and bet in both rounds; %s = "
                "%+.6f with the best exchange and never raising.",
                table.EvBestPlay.get_str().c_str(), table.EvBestPlay.get_d(),
                table.EvNeverRaise.get_str().c_str(), table.EvNeverRaise.get_d());
  PrintParagraph(gains);
}

} // namespace

int ExactCommand(int argc, char** argv) {
  TStrategy strategy = TStrategy::Stand;
  // argv[1] is the command's name, so options start at argv[2]. Either nothing follows it or
  // exactly the option and its value do.
  if (argc == 4 && std::string_view(argv[2]) == "--strategy") {
    if (!ParseStrategy(argv[3], strategy))
      return Usage();
  } else if (argc != 2) {
    return Usage();
  }
  TExactOdds exact;
  const TTurnOdds turn = exact.Turn(strategy);
  // The enumerator's value is the index, so the names must stay in the order of TStrategy.
  std::printf("{\"strategy\": \"%s\", ", StrategyNames[int(strategy)].data());
  PrintFraction("win", turn.Win);
  std::printf(", ");
  PrintFraction("draw", turn.Draw);
  std::printf(", ");
  PrintFraction("loss", turn.Loss);
  std::printf(", ");
  PrintFraction("ev", turn.Ev());
  PrintFinal("player_final", turn.PlayerFinal);
  PrintFinal("dealer_final", turn.DealerFinal);
  std::printf("}\n");
  return 0;
}

int AdviseCommand(int argc, char** argv) {
  // The program, the command and five cards make at least 7 arguments.
  if (argc < 2 + HandSize)
    return Usage();
  std::vector<TCardArg> hand;
  if (const int status = ReadCards(argv + 2, argv + 2 + HandSize, hand))
    return status;
  // --bet N anywhere after the cards, at most once; --gave CARD... --got
  // CARD..., in either order, each exactly once.
  std::int32_t bet = 1;
  bool sawBet = false, sawGave = false, sawGot = false;
  std::vector<TCardArg> gave, got;
  // The list that plain cards go to at the moment; null means that a card isn't expected and gets
  // the usage.
  std::vector<TCardArg>* list = nullptr;
  for (int i = 2 + HandSize; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--bet" && !sawBet) {
      if (i + 1 == argc)
        return Usage();
      sawBet = true;
      const std::string_view value = argv[++i];
      // The bet a turn can stand at before its second chance to raise.
      if (value.size() != 1 || value[0] < '1' || value[0] > '0' + MaxBet)
        return ArgumentError("not a bet (1 to 5)", std::string(value));
      bet = value[0] - '0';
      // Ends the current list: in "--gave 3h --bet 2 5s" the 5s is an error and not a second card
      // given up.
      list = nullptr;
    } else if (arg == "--gave" && !sawGave) {
      list = &gave;
      sawGave = true;
    } else if (arg == "--got" && !sawGot) {
      list = &got;
      sawGot = true;
    } else if (!list) {
      return Usage();
    } else {
      // A card may not repeat within a list nor between the hand and the
      // cards received.
      std::vector<TCardArg> check = list == &got ? hand : std::vector<TCardArg>{};
      check.insert(check.end(), list->begin(), list->end());
      if (const int status = ReadCards(argv + i, argv + i + 1, check))
        return status;
      list->push_back(check.back());
    }
  }
  // Neither list asks what to exchange, both ask whether to raise afterwards, and one alone is a
  // usage error. An empty list still counts as given, which is why flags are tested and not sizes.
  if (!sawGave && !sawGot)
    return Advise(hand, bet);
  if (!sawGave || !sawGot)
    return Usage();
  return AdviseAfterExchange(hand, gave, got, bet);
}

int StrategyCommand(int argc, char** argv) {
  const bool text = argc == 3 && std::string_view(argv[2]) == "--text";
  // Checked before the table is made, so a wrong option is refused without that work.
  if (argc != 2 && !text)
    return Usage();
  const TStrategyTable table = MakeStrategy();
  if (text)
    PrintStrategyText(table);
  else
    PrintStrategyJson(table);
  return 0;
}
