// What a screen reader finds on the game screen, read in process through
// Qt's accessibility interfaces, and the events that make it speak.
#include "engine/CardNames.h"
#include "game/GameAnnouncer.h"
#include "game/ScreenGameAccessible.h"
#include "game/ScreenGameControls.h"
#include "screens/ScreenAbout.h"
#include "screens/ScreenHelp.h"
#include "screens/ScreenIntro.h"
#include "test_game_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

using Names = std::vector<QString>;

// Expected names go through CardName, as card names do in the engine, so a change of its wording
// passes here. The literals in the tests, such as "Ace of diamonds", are what pin the wording.
QString NameOf(const TCard& card) { return QString::fromStdString(CardName(card.Value, card.Suit)); }

// The money a game starts with, less what has been bet.
QString Money(int bet = 0) { return QString::number(StartMoney - bet); }
// The checks that use this come before a showdown, while the bank still holds its starting sum.
// After a showdown the expected bank is read from the rules instead.
const QString Bank = QString::number(StartBank);

// A copy of what the tests ask about an event, taken while the event is being handled.
// CheckedChanged says that the checked state changed, not which way: marking and unmarking a card
// both set it.
struct TToldEvent {
  QAccessible::Event Type;
  QString Name;
  bool CheckedChanged;
  // What an announcement says.
  QString Message;
};

struct AccessibleTest : GameFixture {
  // Two separate records: told holds the accessibility events of the widgets, said holds the
  // announcer's sentences. SetUp empties neither, so a test that runs it again, or wants a clean
  // start, clears them itself.
  std::vector<TToldEvent> told;
  std::vector<QString> said;

  // A screen reader listens, and what the bridge would publish is recorded.
  void SetUp() override {
    // The base goes first because the hooks below are set on the screen it prepares. They have to
    // be set again after each SetUp, which one test calls once per case.
    GameFixture::SetUp();
    // Shown before the hook is in place, so the events of this first showing are not in told.
    screen->show();
    screen->FAccessibility->FTell = [this](QAccessibleEvent& event) {
      QAccessibleInterface* target = event.accessibleInterface();
      bool checked = false;
      // The cast below is valid for this type of event alone, so the type is tested first; other
      // events keep checked at false.
      if (event.type() == QAccessible::StateChanged)
        checked = static_cast<QAccessibleStateChangeEvent&>(event).changedStates().checked;
      QString message;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
      if (event.type() == QAccessible::Announcement) {
        const auto& announcement = static_cast<QAccessibleAnnouncementEvent&>(event);
        EXPECT_EQ(announcement.politeness(), QAccessible::AnnouncementPoliteness::Polite)
            << "an announcement waits for what is being said";
        message = announcement.message();
      }
#endif
      // The name is read as the event arrives, so a NameChanged event is recorded with the new
      // name. An event whose target has no interface gets an empty name instead of a null access.
      told.push_back({event.type(), target ? target->text(QAccessible::Name) : QString(), checked, message});
    };
    // Replacing FSay ends the path of the announcer's sentences here: they land in said and do not
    // go on as accessibility events. Tests of the announcements themselves call Announce directly.
    screen->FAnnouncer->FSay = [this](const QString& sentence) { said.push_back(sentence); };
    // This switch belongs to the whole process, not to the screen, which is why TearDown turns it
    // off again for the tests that follow.
    QAccessible::setActive(true);
  }
  void TearDown() override { QAccessible::setActive(false); }

  QString Cards(const THand& hand) const {
    QStringList names;
    for (const TCard& card : hand.Cards)
      names << NameOf(card);
    return names.join(", ");
  }

  // Qt owns the interface and keeps it for the object, so the tests hold the pointer across steps
  // and do not delete it.
  QAccessibleInterface* Of(QObject* object) const { return QAccessible::queryAccessibleInterface(object); }
  QAccessibleInterface* Table() const { return Of(screen->PaintBoxScreen); }
  // Slots count from 1, children from 0. The dealer's cards are children 0 to 4, the two hand
  // names 5 and 6, the player's cards 7 to 11: slot 1 of the player is child 6 + 1 = 7, slot 1 of
  // the dealer child 0.
  QAccessibleInterface* PlayerCard(int slot) const { return Table()->child(6 + slot); }
  QAccessibleInterface* DealerCard(int slot) const { return Table()->child(slot - 1); }

  // Searches everything recorded since told was last cleared and needs the exact name. It tells
  // neither how often nor in what order, so a test clears told just before the step it wants to
  // check.
  bool WasTold(QAccessible::Event type, const QString& name) const {
    for (const TToldEvent& event : told)
      if (event.Type == type && event.Name == name)
        return true;
    return false;
  }
};

TEST_F(AccessibleTest, TheTableShowsBothHandsAsThePicturesDo) {
  screen->Activate();
  QAccessibleInterface* table = Table();
  ASSERT_NE(table, nullptr);
  // Five dealer's cards, two hand names and five player's cards. The count holds before the deal
  // too, when the places show backs or nothing.
  EXPECT_EQ(table->childCount(), 12);
  EXPECT_EQ(table->text(QAccessible::Name), "Table");
  EXPECT_EQ(PlayerCard(1)->text(QAccessible::Name), "Face-down card") << "the backs being dealt";
  EXPECT_EQ(DealerCard(1)->text(QAccessible::Name), "Empty place") << "the dealer's backs come later";

  Deal();
  SetHands(Straight, FullHouse);
  // Set in the rules directly, with no handler and no tick before the checks below: names, states
  // and places have to be worked out from the rules at the moment they are asked for.
  screen->FRules.ToggleCard(TSide::Player, 2);
  for (int slot = 1; slot <= HandSize; ++slot) {
    QAccessibleInterface* card = PlayerCard(slot);
    EXPECT_EQ(card->parent(), table);
    EXPECT_EQ(table->indexOfChild(card), 6 + slot);
    EXPECT_EQ(card->role(), QAccessible::CheckBox);
    EXPECT_EQ(card->text(QAccessible::Name), NameOf(screen->FRules.FPlayerHand[slot]));
    EXPECT_EQ(card->text(QAccessible::Description), QStringLiteral("Your card %1").arg(slot));
    EXPECT_TRUE(card->state().checkable);
    EXPECT_EQ(card->state().checked, slot == 2);
    // Where it is painted, raised when marked.
    const QRect painted(34 + 56 * (slot - 1), slot == 2 ? 160 : 170, 50, 70);
    // The interface answers in screen coordinates, so the painted place is mapped from the table's
    // own. Slot 2 is painted at x 34 + 56 * 1 = 90 and, being marked, at y 160 instead of 170.
    EXPECT_EQ(card->rect(), QRect(screen->PaintBoxScreen->mapToGlobal(painted.topLeft()), painted.size()));
    EXPECT_EQ(table->childAt(card->rect().center().x(), card->rect().center().y()), card);
    QAccessibleInterface* dealer = DealerCard(slot);
    EXPECT_EQ(dealer->role(), QAccessible::Graphic);
    EXPECT_EQ(dealer->text(QAccessible::Name), "Face-down card");
    EXPECT_FALSE(dealer->state().checkable);
    // No action at all, rather than one that does nothing, so a screen reader does not offer to
    // press the dealer's cards.
    EXPECT_EQ(dealer->actionInterface(), nullptr);
  }
  EXPECT_EQ(PlayerCard(1)->text(QAccessible::Name), "Ace of diamonds");
  EXPECT_EQ(table->child(5)->text(QAccessible::Name), "") << "no hand names before the showdown";
  EXPECT_FALSE(table->child(5)->state().invisible) << "showing, so that a screen reader reads it later";
  // Unmarked again so that the accept below exchanges nothing; a new card could break the Straight
  // expected at the showdown.
  screen->FRules.ToggleCard(TSide::Player, 2);

  screen->ImageAcceptClick();
  Tick(50);
  screen->ImageAcceptClick();
  // Phases 5, 6 and 7 take 50, 50 and 10 ticks; the last 2 are the showdown and the result step,
  // the first two ticks of phase 8.
  Tick(50 + 50 + 10 + 2);
  ASSERT_EQ(screen->FPhase, 8);
  for (int slot = 1; slot <= HandSize; ++slot)
    EXPECT_EQ(DealerCard(slot)->text(QAccessible::Name), NameOf(screen->FRules.FDealerHand[slot]));
  EXPECT_EQ(table->child(5)->text(QAccessible::Name), "Dealer's hand: Full House");
  EXPECT_EQ(table->child(6)->text(QAccessible::Name), "Your hand: Straight");
  EXPECT_FALSE(table->child(6)->state().invisible);
}

// A card has a name and a place in words; a screen reader that asks for any
// other text of it (its value, its help, an accelerator) is given none.
TEST_F(AccessibleTest, ACardsOtherTextsAreEmpty) {
  screen->Activate();
  Deal();
  const QAccessible::Text others[] = {QAccessible::Value, QAccessible::Help, QAccessible::Accelerator};
  for (int slot = 1; slot <= HandSize; ++slot) {
    EXPECT_EQ(DealerCard(slot)->text(QAccessible::Description), QStringLiteral("Dealer's card %1").arg(slot));
    EXPECT_EQ(PlayerCard(slot)->text(QAccessible::Description), QStringLiteral("Your card %1").arg(slot));
    for (QAccessibleInterface* card : {DealerCard(slot), PlayerCard(slot)})
      for (QAccessible::Text other : others)
        EXPECT_EQ(card->text(other), "") << "slot " << slot << ", text " << other;
  }
}

TEST_F(AccessibleTest, ActionsDoWhatTheMouseDoes) {
  screen->Activate();
  Deal();
  ClearRecords();
  QAccessibleActionInterface* toggle = PlayerCard(4)->actionInterface();
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
  // The key offered is the slot number, so the binding of slot 4 is "4".
  EXPECT_EQ(toggle->keyBindingsForAction(QAccessibleActionInterface::toggleAction()), QStringList{"4"});
  toggle->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(Marked(), std::vector<int>{4});
  EXPECT_TRUE(PlayerCard(4)->state().checked);
  EXPECT_EQ(SoundNames(), Names{"select.wav"});

  QAccessibleInterface* bet = Of(screen->PaintBoxBetButton);
  QAccessibleInterface* accept = Of(screen->PaintBoxAcceptButton);
  EXPECT_EQ(bet->role(), QAccessible::Button);
  EXPECT_EQ(bet->text(QAccessible::Name), "Bet");
  EXPECT_EQ(accept->role(), QAccessible::Button);
  EXPECT_EQ(accept->text(QAccessible::Name), "Accept");
  EXPECT_EQ(bet->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  ClearRecords();
  bet->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // The deal has already taken the minimum bet of 1, so one press makes it 2 and the money is down
  // by 2 in all.
  EXPECT_EQ(screen->FRules.FBet, 2);
  EXPECT_EQ(SoundNames(), Names{"bet.wav"});
  EXPECT_EQ(pauses, std::vector<int>{100});
  EXPECT_EQ(Of(screen->PaintBoxBet)->text(QAccessible::Name), "Bet: 2");
  EXPECT_EQ(Of(screen->LabelScore)->text(QAccessible::Name), "Your money: " + Money(2));
  EXPECT_EQ(Of(screen->LabelBank)->text(QAccessible::Name), "Bank: " + Bank);

  ClearRecords();
  accept->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(screen->FPhase, 3);
  EXPECT_EQ(pauses, std::vector<int>{500});
  // Card 4 is still marked from the toggle above, so it is exchanged and select.wav follows
  // accept.wav. With nothing marked, accept.wav would sound alone.
  EXPECT_EQ(SoundNames(), (Names{"accept.wav", "select.wav"}));
  // Outside its phases the press is ignored, as a click is.
  ClearRecords();
  accept->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  toggle->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(screen->FPhase, 3);
  EXPECT_TRUE(sounds.empty());
  EXPECT_TRUE(pauses.empty());
}

TEST_F(AccessibleTest, ChangesAreToldAndTheResultIsSaidOnce) {
  screen->Activate();
  Deal();
  SetHands(Straight, FullHouse);
  told.clear();
  Tick();
  // SetHands changed the cards without telling anyone; it is the tick that compares the table with
  // what was last told and reports the new names.
  EXPECT_TRUE(WasTold(QAccessible::NameChanged, "Ace of diamonds")) << "a new name after the hands changed";
  // No tick follows before told is searched, so the change of state has to be reported by the
  // press itself.
  screen->PressTarget(1);
  bool checkedTold = false;
  for (const TToldEvent& event : told)
    checkedTold |=
        event.Type == QAccessible::StateChanged && event.CheckedChanged && event.Name == "Ace of diamonds";
  EXPECT_TRUE(checkedTold) << "marking a card tells its checked state";
  // The second press takes the mark off again. Otherwise the accept below would exchange the ace
  // and the Straight would be lost.
  screen->PressTarget(1);

  told.clear();
  screen->ImageBetClick();
  EXPECT_EQ(Of(screen->LabelScore)->text(QAccessible::Name), "Your money: " + Money(2));
  Tick();
  EXPECT_TRUE(WasTold(QAccessible::NameChanged, "Bet: 2"));

  // The result is read as a label, and said once with the showdown: no
  // notification of its own that shows empty first.
  QAccessibleInterface* result = Of(screen->LabelWinLose);
  EXPECT_EQ(result->role(), QAccessible::StaticText);
  EXPECT_EQ(result->text(QAccessible::Name), "");
  EXPECT_FALSE(result->state().invisible) << "showing, so that a screen reader reads it later";
  screen->ImageAcceptClick();
  Tick(50);
  screen->ImageAcceptClick();
  // Stops one tick into phase 8, after the showdown but before the result step, so that what is
  // recorded next comes from that step alone.
  Tick(50 + 50 + 10 + 1);
  told.clear();
  said.clear();
  Tick(); // the result step
  EXPECT_EQ(result->text(QAccessible::Name), "You win!");
  for (const TToldEvent& event : told)
    EXPECT_NE(event.Type, QAccessible::Alert);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_TRUE(said[0].startsWith("You win! ")) << said[0].toStdString();
  // Phase 8 lasts 100 ticks and 2 of them have run, so these 98 end it. The next deal is another
  // 60 ticks away, which is why said has not grown.
  Tick(98);
  EXPECT_EQ(result->text(QAccessible::Name), "") << "cleared with the next turn";
  EXPECT_EQ(said.size(), 1u);
}

// The table is read again only when what it shows has changed: a player
// who thinks for seconds costs the screen reader nothing, tick after tick,
// and a change made behind the handlers' backs is still told.
TEST_F(AccessibleTest, AQuietTableIsNotReadAgain) {
  screen->Activate();
  const TGameAccessibility& accessibility = *screen->FAccessibility;
  Tick(TFrameGame::DealSpreadTicks + 10);
  EXPECT_LE(accessibility.TableReadings(), 3) << "the dealing: its start and the dealer's backs";
  Deal();
  Tick();
  // The count is taken after a tick that follows the deal, so the reading caused by the deal
  // itself is already in it.
  const int readings = accessibility.TableReadings();
  told.clear();
  // Phase 2 waits for the player without a time limit, so these ticks change nothing on the table.
  Tick(100);
  EXPECT_EQ(accessibility.TableReadings(), readings) << "nothing changed while the player chose";
  EXPECT_TRUE(told.empty());

  screen->FRules.ToggleCard(TSide::Player, 3);
  Tick();
  // Exactly one reading more: the tick notices the mark although no handler was involved, and
  // reads the table once for it.
  EXPECT_EQ(accessibility.TableReadings(), readings + 1);
  bool checkedTold = false;
  for (const TToldEvent& event : told)
    checkedTold |= event.Type == QAccessible::StateChanged && event.CheckedChanged &&
                   event.Name == NameOf(screen->FRules.FPlayerHand[3]);
  EXPECT_TRUE(checkedTold);
}

TEST_F(AccessibleTest, TheHandNamesAreToldAtTheShowdown) {
  screen->Activate();
  Deal();
  SetHands(Straight, FullHouse);
  screen->ImageAcceptClick();
  Tick(50);
  screen->ImageAcceptClick();
  // Ends right before phase 8's first tick. With told cleared here, the two hand names must come
  // from the single showdown tick below.
  Tick(50 + 50 + 10);
  told.clear();
  Tick();
  EXPECT_TRUE(WasTold(QAccessible::NameChanged, "Your hand: Straight"));
  EXPECT_TRUE(WasTold(QAccessible::NameChanged, "Dealer's hand: Full House"));
}

TEST_F(AccessibleTest, TabMovesTheScreenReadersFocusToo) {
  screen->Activate();
  Deal();
  told.clear();
  screen->MoveKeyFocus(1);
  EXPECT_TRUE(WasTold(QAccessible::Focus, PlayerCard(1)->text(QAccessible::Name)));
  EXPECT_TRUE(PlayerCard(1)->state().focused);
  // The focus moves in a ring: one step back from the first card arrives at the Accept button, the
  // last stop.
  screen->MoveKeyFocus(-1);
  EXPECT_TRUE(WasTold(QAccessible::Focus, "Accept"));
  EXPECT_TRUE(Of(screen->PaintBoxAcceptButton)->state().focused);
  EXPECT_FALSE(PlayerCard(1)->state().focused);
}

// What is said at each moment of a turn, one utterance per moment, from a
// deal with known hands: a straight of diamonds against the dealer's full
// house (which the dealer keeps) or rubbish (of which three are exchanged).
struct TMomentCase {
  const char* Name;
  // A reference, not a copy: the hand it names has to live as long as the table of cases.
  const std::vector<int>& Dealer;
  std::function<void(AccessibleTest&)> Act;
  // Called after Act with the rules as they then are, since cards drawn from the deck and the
  // settled money are not known beforehand.
  std::function<Names(const TRules&)> Expected;
};

void Accept(AccessibleTest& test) { test.screen->PressTarget(TargetAccept); }
// Starts in phase 2 and ends two ticks into phase 8, with the result shown: 50 ticks of phase 3,
// then 110 for phases 5 to 7, then 2.
void ToShowdown(AccessibleTest& test) {
  Accept(test);
  test.Tick(50);
  Accept(test);
  test.Tick(50 + 50 + 10 + 2);
}

// Each case starts in phase 2 with the bet at 1, a Straight for the player, the dealer's hand
// named in the case, and said empty.
const TMomentCase MomentCases[] = {
    {"mark", FullHouse, [](AccessibleTest& t) { t.screen->PressTarget(2); },
     [](const TRules&) { return Names{"Two of diamonds marked."}; }},
    {"unmark", FullHouse,
     [](AccessibleTest& t) {
       t.screen->PressTarget(2);
       t.screen->PressTarget(2);
     },
     [](const TRules&) {
       return Names{"Two of diamonds marked.", "Two of diamonds unmarked."};
     }},
    {"a fourth mark", FullHouse,
     [](AccessibleTest& t) {
       // Three marks are the most a hand may have, so the fourth press is refused, and the refusal
       // is said with the name of the card.
       for (int slot = 1; slot <= 4; ++slot)
         t.screen->PressTarget(slot);
     },
     [](const TRules&) {
       return Names{"Ace of diamonds marked.", "Two of diamonds marked.", "Three of diamonds marked.",
                    "Four of diamonds not marked: 3 cards are marked already."};
     }},
    {"a mouse press, said with the next tick", FullHouse,
     [](AccessibleTest& t) {
       const QPoint middle = TFrameGame::PlayerPlace(5).center();
       QTest::mouseClick(t.screen->PaintBoxScreen, Qt::LeftButton, {}, middle);
       // A mouse press differs from PressTarget here: its sentence waits for the next tick, while
       // those of PressTarget are there at once.
       EXPECT_TRUE(t.said.empty());
       t.Tick();
     },
     [](const TRules&) { return Names{"Five of diamonds marked."}; }},
    {"bet", FullHouse, [](AccessibleTest& t) { t.screen->PressTarget(TargetBet); },
     [](const TRules&) { return Names{"Bet 2, money " + Money(2) + "."}; }},
    {"bet beyond the highest", FullHouse,
     [](AccessibleTest& t) {
       // From a bet of 1, four presses raise it to 5. The fifth changes nothing, yet is still
       // answered.
       for (int press = 0; press < 5; ++press)
         t.screen->PressTarget(TargetBet);
     },
     [](const TRules&) {
       return Names{"Bet 2, money " + Money(2) + ".", "Bet 3, money " + Money(3) + ".",
                    "Bet 4, money " + Money(4) + ".", "Bet 5, money " + Money(5) + ".",
                    "Bet 5 is the highest."};
     }},
    {"exchange, then the second prompt", FullHouse,
     [](AccessibleTest& t) {
       t.screen->PressTarget(2);
       t.screen->PressTarget(4);
       // Drops the two sentences about marking, so that only the exchange and the prompt after it
       // remain.
       t.said.clear();
       Accept(t);
       t.Tick(50);
     },
     [](const TRules& rules) {
       // The new cards come from the shuffled deck, so their names are taken from the hand after
       // the exchange. The numbers in the sentence are the slots.
       return Names{QStringLiteral("New cards: 2, %1; 4, %2.")
                        .arg(NameOf(rules.FPlayerHand[2]), NameOf(rules.FPlayerHand[4])),
                    "Increase bet and/or accept."};
     }},
    {"no exchange", FullHouse,
     [](AccessibleTest& t) {
       Accept(t);
       t.Tick(50);
     },
     [](const TRules&) {
       return Names{"You keep your cards.", "Increase bet and/or accept."};
     }},
    {"the dealer keeps", FullHouse,
     [](AccessibleTest& t) {
       Accept(t);
       t.Tick(50);
       t.said.clear();
       Accept(t);
       t.Tick();
     },
     [](const TRules&) { return Names{"The dealer keeps his cards."}; }},
    {"the dealer exchanges", Rubbish,
     [](AccessibleTest& t) {
       Accept(t);
       t.Tick(50);
       t.said.clear();
       Accept(t);
       // One tick is enough: the dealer chooses at the first tick of phase 5.
       t.Tick();
     },
     [](const TRules&) { return Names{"The dealer exchanges 3 cards."}; }},
    {"the showdown", FullHouse,
     [](AccessibleTest& t) {
       ToShowdown(t);
       // Keeps only the last sentence, the result; the earlier ones have cases of their own. There
       // must be at least one sentence for end() - 1 to be valid.
       t.said.erase(t.said.begin(), t.said.end() - 1);
       // With the 2 ticks already run this makes 99 of phase 8's 100, so the result has to stand
       // alone for the rest of the phase.
       t.Tick(97);
     },
     [](const TRules& rules) {
       return Names{QStringLiteral("You win! Dealer: Full House, Three of clubs, Three of hearts, Five of "
                                   "clubs, Five of hearts, Five of spades. You: Straight. Money %1, bank %2.")
                        .arg(rules.FMoney)
                        .arg(rules.FBank)};
     }},
    {"the next deal", FullHouse,
     [](AccessibleTest& t) {
       ToShowdown(t);
       t.said.clear();
       // 98 ticks finish phase 8 and 60 bring the next deal, whose cards, bet and prompt have to
       // come as a single sentence.
       t.Tick(98 + 60);
     },
     [](const TRules& rules) {
       QStringList cards;
       for (const TCard& card : rules.FPlayerHand.Cards)
         cards << NameOf(card);
       return Names{QStringLiteral("Your cards: %1. Bet 1, money %2. Select cards and/or accept.")
                        .arg(cards.join(", "))
                        .arg(rules.FMoney)};
     }},
    {"Game > New during a turn", FullHouse, [](AccessibleTest& t) { t.screen->NewGame(), t.Tick(); },
     [](const TRules&) { return Names{"New game. Money " + Money() + ", bank " + Bank + "."}; }},
    {"a text of the status bar, once", FullHouse,
     [](AccessibleTest& t) {
       t.screen->ShowStatus("Mark the Six");
       t.Tick();
       // The same text again, after a tick, must not be said a second time. The full stop in the
       // expected sentence is added by the announcer.
       t.screen->ShowStatus("Mark the Six");
       t.Tick();
     },
     [](const TRules&) { return Names{"Mark the Six."}; }},
};

TEST_F(AccessibleTest, EachMomentIsSaidOnceInOneUtterance) {
  for (const TMomentCase& moment : MomentCases) {
    SCOPED_TRACE(moment.Name);
    // The framework has run SetUp once already; running it again gives every case a fresh start,
    // whatever the case before left behind.
    SetUp();
    screen->Activate();
    Deal();
    SetHands(Straight, moment.Dealer);
    // Removes what the new game and the deal said, so that only the sentences of the moment itself
    // are compared.
    said.clear();
    moment.Act(*this);
    // Comparing the whole list catches a sentence said twice or one too many, not just a missing
    // one.
    EXPECT_EQ(said, moment.Expected(screen->FRules));
    TearDown();
  }
}

TEST_F(AccessibleTest, TheFirstDealIsSaidWithTheNewGame) {
  screen->Activate();
  Deal();
  // Two sentences for the whole of phase 1 and the deal: the new game at its start, the cards once
  // they are dealt. Money in the second is already less the minimum bet.
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0], "New game. Money " + Money() + ", bank " + Bank + ".");
  EXPECT_EQ(said[1], "Your cards: " + Cards(screen->FRules.FPlayerHand) + ". Bet 1, money " + Money(1) +
                         ". Select cards and/or accept.");
}

// The table says where the player is when it takes the focus, as it does
// when it comes into view again after the help.
TEST_F(AccessibleTest, TheTableTellsWhereThePlayerIs) {
  screen->Activate();
  EXPECT_EQ(screen->focusProxy(), screen->PaintBoxScreen);
  EXPECT_EQ(screen->PaintBoxScreen->focusPolicy(), Qt::TabFocus) << "a click never takes the focus";
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Announced once the table is back and has the focus, not read as the
  // table's description.
  Deal();
  screen->ImageBetClick();
  Tick();
  EXPECT_EQ(Table()->text(QAccessible::Description), "");
  screen->hide();
  screen->show();
  // Cleared after the page is back, so that what is counted comes from the ticks that follow.
  told.clear();
  Tick(2);
  const auto announced = [this] {
    Names messages;
    for (const TToldEvent& event : told)
      if (event.Type == QAccessible::Announcement)
        messages.push_back(event.Message);
    return messages;
  };
  EXPECT_EQ(announced(),
            Names{"Select cards and/or accept. Bet 2, money " + Money(2) + ", bank " + Bank + "."});
  // What the game says as the table comes back is news enough.
  screen->hide();
  screen->show();
  told.clear();
  screen->FAnnouncer->Status("Increase bet and/or accept");
  Tick(2);
  // The announcer's own sentence went to said through the replaced FSay, so an empty list here
  // means that the table did not add its summary.
  EXPECT_EQ(announced(), Names{});
#else
  // Before the deal there is neither a prompt nor a bet, so the description holds the money and
  // the bank alone.
  EXPECT_EQ(Table()->text(QAccessible::Description), "Money " + Money() + ", bank " + Bank + ".");
  Deal();
  screen->ImageBetClick();
  EXPECT_EQ(Table()->text(QAccessible::Description),
            "Select cards and/or accept. Bet 2, money " + Money(2) + ", bank " + Bank + ".");
#endif
}

// A screen reader that met the table while its page was hidden hears of
// everything on it once the page shows, and of its going when it hides.
TEST_F(AccessibleTest, ShowingThePageTellsWhatIsOnIt) {
  screen->Activate();
  Deal();
  screen->hide();
  EXPECT_TRUE(WasTold(QAccessible::ObjectHide, "Table"));
  // Each card is reported for itself, not just the table that holds it.
  EXPECT_TRUE(WasTold(QAccessible::ObjectHide, PlayerCard(1)->text(QAccessible::Name)));
  told.clear();
  screen->show();
  EXPECT_TRUE(WasTold(QAccessible::ObjectShow, "Table"));
  EXPECT_TRUE(WasTold(QAccessible::ObjectShow, "Your money: " + Money(1)));
  EXPECT_TRUE(WasTold(QAccessible::ObjectShow, PlayerCard(1)->text(QAccessible::Name)));
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Qt's announcements carry the sentence from the table itself, with no
// object of its own that a screen reader would name first.
TEST_F(AccessibleTest, AnAnnouncementIsTheSentenceAlone) {
  screen->Activate();
  Deal();
  // Kept to compare with a second picture after the announcements, which must not change anything
  // the player sees.
  const QImage before = screen->grab().toImage();
  told.clear();
  for (const char* sentence : {"One.", "Two.", ""})
    screen->FAccessibility->Announce(QString::fromLatin1(sentence));
  const auto announced = [this] {
    Names messages;
    for (const TToldEvent& event : told)
      if (event.Type == QAccessible::Announcement) {
        EXPECT_EQ(event.Name, "Table");
        messages.push_back(event.Message);
      }
    return messages;
  };
  // The empty third sentence is dropped: it gives no event at all, not one with an empty message.
  EXPECT_EQ(announced(), (Names{"One.", "Two."}));
  EXPECT_EQ(screen->grab().toImage(), before);
  // Said while the page is away, only the latest is said, once, on the
  // first tick after the page is back, when the table has the focus.
  told.clear();
  screen->hide();
  screen->FAccessibility->Announce("Four.");
  screen->FAccessibility->Announce("Five.");
  // A tick while the page is hidden must neither say the waiting sentence nor lose it.
  Tick();
  screen->show();
  EXPECT_EQ(announced(), Names{});
  Tick();
  EXPECT_EQ(announced(), Names{"Five."});
  // One more tick shows that the waiting sentence was used up when it was said.
  Tick();
  EXPECT_EQ(announced(), Names{"Five."});
}
#else
// The sentence is the name of a notification that is hidden and shown
// again; two take turns. They have no size, so the table looks the same.
TEST_F(AccessibleTest, AnAnnouncementIsANotificationShownAgain) {
  screen->Activate();
  Deal();
  const QImage before = screen->grab().toImage();
  for (const char* sentence : {"One.", "Two.", "Three.", ""})
    screen->FAccessibility->Announce(QString::fromLatin1(sentence));
  const QList<QWidget*> notices = screen->findChildren<QWidget*>("Announcement");
  // Three sentences were announced, but the two notifications are used in turn instead of a new
  // one being made for each.
  ASSERT_EQ(notices.size(), 2);
  for (QWidget* notice : notices) {
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->size().isEmpty());
    EXPECT_EQ(Of(notice)->role(), QAccessible::Notification);
  }
  QStringList names{Of(notices[0])->text(QAccessible::Name), Of(notices[1])->text(QAccessible::Name)};
  names.sort();
  // "Three." took the place of "One." in the first notification, and the empty sentence replaced
  // nothing. The names are sorted because it does not matter which of the two holds which.
  EXPECT_EQ(names, QStringList({"Three.", "Two."}));
  EXPECT_EQ(screen->grab().toImage(), before);
  // Hidden with the page, and not shown again with it: nothing is said twice.
  screen->hide();
  screen->show();
  for (QWidget* notice : notices)
    EXPECT_FALSE(notice->isVisible());
  // Said while the page is away, only the latest shows when it comes back.
  screen->hide();
  screen->FAccessibility->Announce("Four.");
  screen->FAccessibility->Announce("Five.");
  screen->show();
  std::vector<QString> shown;
  for (QWidget* notice : notices)
    if (notice->isVisible())
      shown.push_back(Of(notice)->text(QAccessible::Name));
  // "Four." was overtaken while the page was hidden, so one notification shows and the other stays
  // hidden.
  EXPECT_EQ(shown, Names{"Five."});
}
#endif

// Without a screen reader nothing is looked at or told.
TEST_F(AccessibleTest, NothingIsToldWhileNoScreenReaderListens) {
  // Undoes what SetUp switched on, before the first activation, so the whole game up to here runs
  // without a listener.
  QAccessible::setActive(false);
  screen->Activate();
  told.clear();
  Deal();
  for (const TToldEvent& event : told)
    EXPECT_NE(event.Type, QAccessible::ObjectShow);
  screen->FAccessibility->Announce("Heard by nobody.");
  screen->show();
  Tick();
  // The notifications are not even created while nobody listens.
  EXPECT_TRUE(screen->findChildren<QWidget*>("Announcement").isEmpty());
  for (const TToldEvent& event : told)
    EXPECT_TRUE(event.Message.isEmpty());
}

TEST(OtherScreens, TheirTextsAndPicturesHaveNames) {
  TFrameIntro intro;
  EXPECT_EQ(QAccessible::queryAccessibleInterface(intro.LabelPresents)->text(QAccessible::Name), "Presents");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(intro.ImageTitle)->text(QAccessible::Name), "Druvelo");
  TFrameAbout about;
  // Longer texts are read through the text interface, by offsets, rather than as a single name.
  QAccessibleTextInterface* aboutText =
      QAccessible::queryAccessibleInterface(about.MemoText)->textInterface();
  ASSERT_NE(aboutText, nullptr);
  EXPECT_TRUE(aboutText->text(0, aboutText->characterCount()).contains("the Druvelo team"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(about.LabelTitle)->text(QAccessible::Name), "Druvelo");

  // The help text line by line, as a screen reader's line command reads it.
  TFrameHelp help;
  help.show();
  // The line breaks depend on the width the text is laid out in, so the window has to be on screen
  // before lines are asked for.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(help.MemoText)->textInterface();
  ASSERT_NE(text, nullptr);
  QStringList lines;
  // The offset at the end of a wrapped line may still belong to that line.
  for (int from = 0, covered = 0; from < text->characterCount(); ++from) {
    int start = 0, end = 0;
    const QString line = text->textAtOffset(from, QAccessible::LineBoundary, &start, &end);
    // Takes a line only if it starts at or after the end of the last one taken. If a line covers 0
    // to 40 and offset 40 still answers with it, its start of 0 is below 40 and it is not added
    // twice. Empty lines fail the second test.
    if (start >= covered && end > start) {
      lines << line;
      covered = end;
      // One less than the end, because the loop adds 1 before the next line is asked for.
      from = end - 1;
    }
  }
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines[0].startsWith("Druvelo is a simple gambling game")) << lines[0].toStdString();
  // Line by line as shown, the empty lines passed over: the whole text.
  EXPECT_GE(lines.size(), 21);
  // Wrapping turns spaces into line ends and empty lines are left out, so both texts are compared
  // without white space. A line missing, repeated or out of order would still show.
  const auto letters = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
  EXPECT_EQ(letters(lines.join(QString())), letters(TFrameHelp::HelpText()));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(help.ImageScrollDown)->text(QAccessible::Name),
            "Page down");
}

} // namespace
