#include "game/ScreenGameAccessible.h"

#include "game/GameAnnouncer.h"
#include "game/GameWords.h"
#include "game/ScreenGame.h"
#include "game/ScreenGameControls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <functional>
#include <utility>

namespace {

constexpr int TableChildren = TGameAccessibility::TableChildren;
constexpr int DealerNameChild = HandSize;
constexpr int PlayerNameChild = HandSize + 1;
constexpr int FirstPlayerCard = HandSize + 2;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
const QLatin1String AnnouncementName("Announcement");
#endif

TFrameGame* GameOf(QWidget* widget) {
  for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
    if (auto* game = qobject_cast<TFrameGame*>(up))
      return game;
  return nullptr;
}

QRect OnScreen(const QWidget* widget, const QRect& local) {
  return {widget->mapToGlobal(local.topLeft()), local.size()};
}

// Something painted on the table that has no widget of its own: a card or a
// hand name. The table owns it for as long as the table is there.
class TTableItem : public QAccessibleInterface {
public:
  TTableItem(QAccessibleInterface* table, TFrameGame* game, TSide row)
      : FTable(table), FGame(game), FRow(row) {}

  bool isValid() const override { return FGame && FTable->isValid(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return FTable->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return FTable; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

protected:
  QAccessibleInterface* FTable;
  QPointer<TFrameGame> FGame;
  TSide FRow;
};

// A card says what its picture shows. The player's cards are check boxes,
// checked while marked, and their action is a press on the card.
class TCardItem : public TTableItem, public QAccessibleActionInterface {
public:
  TCardItem(QAccessibleInterface* table, TFrameGame* game, TSide row, int slot)
      : TTableItem(table, game, row), FSlot(slot) {}

  QString text(QAccessible::Text t) const override {
    if (!FGame)
      return {};
    if (t == QAccessible::Name)
      return FGame->CardText(FRow, FSlot);
    if (t != QAccessible::Description)
      return {};
    //: The screen reader's description of one of the player's cards: %1 is its place, 1 to 5.
    if (FRow == TSide::Player)
      return QCoreApplication::translate("TGameAccessibility", "Your card %1").arg(FSlot);
    //: The screen reader's description of one of the dealer's cards: %1 is its place, 1 to 5.
    return QCoreApplication::translate("TGameAccessibility", "Dealer's card %1").arg(FSlot);
  }
  QRect rect() const override {
    return FGame ? OnScreen(FGame->PaintBoxScreen, FGame->CardRect(FRow, FSlot)) : QRect();
  }
  QAccessible::Role role() const override {
    return FRow == TSide::Player ? QAccessible::CheckBox : QAccessible::Graphic;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!FGame || FRow != TSide::Player)
      return state;
    state.checkable = true;
    state.checked = FGame->HandsOnTable() && FGame->FRules.FPlayerHand[FSlot].Selected;
    state.focusable = true;
    state.focused = FGame->FKeyFocus == FSlot;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface && FRow == TSide::Player)
      return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& action) override {
    if (action == toggleAction() && FGame)
      FGame->PressTarget(FSlot);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    return action == toggleAction() ? QStringList{QString::number(FSlot)} : QStringList{};
  }

private:
  int FSlot;
};

// The name of a hand, painted at the showdown; empty otherwise. It always
// counts as showing: a screen reader keeps the showing state it first read
// for an object, and one first met hidden would stay unread in its review.
class THandNameItem : public TTableItem {
public:
  using TTableItem::TTableItem;

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !FGame || FGame->FPhase != PhaseShowdown)
      return {};
    const THandRank rank = FRow == TSide::Player ? FGame->FRules.FPlayerRank : FGame->FRules.FDealerRank;
    const QString name = TGameWords::Category(rank);
    if (name.isEmpty())
      return {};
    //: What the screen reader reads for the player's hand at the showdown: %1 is its category.
    if (FRow == TSide::Player)
      return QCoreApplication::translate("TGameAccessibility", "Your hand: %1").arg(name);
    //: What the screen reader reads for the dealer's hand at the showdown: %1 is its category.
    return QCoreApplication::translate("TGameAccessibility", "Dealer's hand: %1").arg(name);
  }
  // Never without size: the bridge offers a place on the screen only for
  // an object that has one when first asked, and a screen reader keeps that
  // answer; before the showdown the place is a pixel wide.
  QRect rect() const override {
    if (!FGame)
      return {};
    QRect place = FGame->HandNameRect(FRow);
    place.setWidth(std::max(place.width(), 1));
    return OnScreen(FGame->PaintBoxScreen, place);
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override { return {}; }
};

// The card area: both rows of cards and the hand names between them.
class TAccessibleTable : public QAccessibleWidget {
public:
  TAccessibleTable(QWidget* area, TFrameGame* game)
      : QAccessibleWidget(area, QAccessible::Pane), FGame(game) {
    for (int index = 0; index < TableChildren; ++index) {
      QAccessibleInterface* item = nullptr;
      if (index < DealerNameChild)
        item = new TCardItem(this, game, TSide::Dealer, index + 1);
      else if (index == DealerNameChild)
        item = new THandNameItem(this, game, TSide::Dealer);
      else if (index == PlayerNameChild)
        item = new THandNameItem(this, game, TSide::Player);
      else
        item = new TCardItem(this, game, TSide::Player, index - FirstPlayerCard + 1);
      FItems[index] = item;
      FIds[index] = QAccessible::registerAccessibleInterface(item);
    }
  }
  ~TAccessibleTable() override {
    for (QAccessible::Id id : FIds)
      QAccessible::deleteAccessibleInterface(id);
  }

  // Where the player is, said when the table takes the focus. With Qt's
  // announcements it is said as one of them instead: a screen reader that
  // reads a panel's description as its text says it a second time after the
  // role.
  QString text(QAccessible::Text t) const override {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (t == QAccessible::Description && FGame && FGame->FAnnouncer)
      return FGame->FAnnouncer->WhereAmI();
#endif
    //: The screen reader's name of the card table.
    return t == QAccessible::Name ? QCoreApplication::translate("TGameAccessibility", "Table")
                                  : QAccessibleWidget::text(t);
  }
  int childCount() const override { return TableChildren; }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < TableChildren ? FItems[index] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int index = 0; index < TableChildren; ++index)
      if (FItems[index] == child)
        return index;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (QAccessibleInterface* item : FItems)
      if (!item->state().invisible && item->rect().contains(x, y))
        return item;
    return nullptr;
  }

private:
  QPointer<TFrameGame> FGame;
  std::array<QAccessibleInterface*, TableChildren> FItems{};
  std::array<QAccessible::Id, TableChildren> FIds{};
};

// Bet and Accept: push buttons whose press is a left-button click.
class TAccessibleButton : public QAccessibleWidget {
public:
  TAccessibleButton(QWidget* box, TFrameGame* game, int target, const QString& name, const QString& key)
      : QAccessibleWidget(box, QAccessible::Button), FGame(game), FTarget(target), FName(name), FKey(key) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? FName : QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (!FGame)
      return state;
    state.focusable = true;
    state.focused = FGame->FKeyFocus == FTarget;
    state.pressed = FTarget == TargetBet ? FGame->FBetDown : FGame->FAcceptDown;
    return state;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && FGame)
      FGame->PressTarget(FTarget);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    return action == pressAction() ? QStringList{FKey} : QStringList{};
  }

private:
  QPointer<TFrameGame> FGame;
  int FTarget;
  QString FName;
  QString FKey;
};

// Whether a text that comes and goes is hidden while it is away, or shows
// with no words (for a screen reader that keeps the showing state it first
// read, as the hand names do).
enum class TWhileEmpty { Hidden, Showing };

// A text of the screen, read with what it is about.
class TAccessibleText : public QAccessibleWidget {
public:
  TAccessibleText(QWidget* widget, QAccessible::Role role, std::function<QString()> name,
                  TWhileEmpty whileEmpty = TWhileEmpty::Hidden)
      : QAccessibleWidget(widget, role), FName(std::move(name)), FWhileEmpty(whileEmpty) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name)
      return QAccessibleWidget::text(t);
    return FWhileEmpty == TWhileEmpty::Showing && !widget()->isVisible() ? QString() : FName();
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (FWhileEmpty == TWhileEmpty::Showing)
      state.invisible = false;
    else
      state.invisible = state.invisible || FName().isEmpty();
    return state;
  }

private:
  std::function<QString()> FName;
  TWhileEmpty FWhileEmpty;
};

// A label's text in the sentence that says what it is ("Bank: %1").
QString Worded(const QString& sentence, const QPointer<QLabel>& label) {
  return label ? sentence.arg(label->text()) : QString();
}

// The game's painted controls are known by their names, which they get
// before any text, so that no plain interface is made for them first.
QAccessibleInterface* GameInterface(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || widget->objectName().isEmpty())
    return nullptr;
  TFrameGame* game = GameOf(widget);
  if (!game)
    return nullptr;
  const QString name = widget->objectName();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  if (name == AnnouncementName) {
    const QPointer<QWidget> notice(widget);
    return new TAccessibleText(widget, QAccessible::Notification,
                               [notice] { return notice ? notice->accessibleName() : QString(); });
  }
#endif
  if (name == QLatin1String("PaintBoxScreen"))
    return new TAccessibleTable(widget, game);
  if (name == QLatin1String("PaintBoxBetButton"))
    //: The screen reader's name of the Bet button, whose word is painted on it.
    return new TAccessibleButton(widget, game, TargetBet,
                                 QCoreApplication::translate("TGameAccessibility", "Bet"),
                                 QStringLiteral("B"));
  if (name == QLatin1String("PaintBoxAcceptButton"))
    return new TAccessibleButton(
        widget, game, TargetAccept,
        //: The screen reader's name of the Accept button, whose word is painted on it.
        QCoreApplication::translate("TGameAccessibility", "Accept"),
        //: The Return key, which presses Accept, as the screen reader names it.
        QCoreApplication::translate("TGameAccessibility", "Return"));
  if (name == QLatin1String("PaintBoxBet")) {
    QPointer<TFrameGame> owner(game);
    return new TAccessibleText(widget, QAccessible::StaticText, [owner] {
      //: What the screen reader reads for the bet shown on the table.
      return owner ? QCoreApplication::translate("TGameAccessibility", "Bet: %1").arg(owner->FRules.FBet)
                   : QString();
    });
  }
  auto* label = qobject_cast<QLabel*>(widget);
  if (!label)
    return nullptr;
  const QPointer<QLabel> text(label);
  if (name == QLatin1String("LabelScore"))
    return new TAccessibleText(
        widget, QAccessible::StaticText,
        //: What the screen reader reads for the player's money (%1).
        [text] { return Worded(QCoreApplication::translate("TGameAccessibility", "Your money: %1"), text); });
  if (name == QLatin1String("LabelBank"))
    return new TAccessibleText(
        widget, QAccessible::StaticText,
        //: What the screen reader reads for the bank's money (%1).
        [text] { return Worded(QCoreApplication::translate("TGameAccessibility", "Bank: %1"), text); });
  // The result is read as a label, shown for the whole game and empty but
  // at the showdown; it is said with the rest of the showdown through the
  // announcements.
  if (name == QLatin1String("LabelWinLose"))
    return new TAccessibleText(
        widget, QAccessible::StaticText, [text] { return Worded(QStringLiteral("%1"), text); },
        TWhileEmpty::Showing);
  return nullptr;
}

// Whether anything listens: the platform's bridge once a screen reader is
// on, or whoever turned accessibility on by hand.
class TListening : public QAccessible::ActivationObserver {
public:
  void accessibilityActiveChanged(bool active) override { FActive = active; }
  bool FActive = false;
};

// Qt keeps the observer to the end of the run, past static destruction.
TListening& Listening() {
  static auto* const listening = new TListening;
  return *listening;
}

bool AnyoneListens() { return QAccessible::isActive() || Listening().FActive; }

} // namespace

TGameAccessibility::TGameAccessibility(TFrameGame& game)
    : FTell([](QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); }), FGame(game) {
  static const bool installed = [] {
    QAccessible::installFactory(&GameInterface);
    QAccessible::installActivationObserver(&Listening());
    return true;
  }();
  (void)installed;
}

// Compares what is shown with what was last told. Without a screen reader
// listening there is nothing to tell, and nothing is looked at. While the
// table is out of view (the rules are read, say), its changes would keep
// the screen reader busy with objects it does not show, and the keys read
// the rules late; they are told once the table is back.
void TGameAccessibility::Update() {
  if (!AnyoneListens() || !FGame.isVisible())
    return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(FGame.PaintBoxScreen);
  for (int index = 0; table && index < TableChildren; ++index) {
    QAccessibleInterface* item = table->child(index);
    const QString name = item->text(QAccessible::Name);
    if (name != FNames[index]) {
      FNames[index] = name;
      Tell(QAccessibleEvent(item, QAccessible::NameChanged));
    }
    const bool checked = item->state().checked;
    if (checked != FChecked[index]) {
      FChecked[index] = checked;
      QAccessible::State changed;
      changed.checked = true;
      Tell(QAccessibleStateChangeEvent(item, changed));
    }
  }
  const QString bet = QString::number(FGame.FRules.FBet);
  if (bet != FBet) {
    FBet = bet;
    Tell(QAccessibleEvent(FGame.PaintBoxBet, QAccessible::NameChanged));
  }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Said after the table has taken the focus again, which a screen reader
  // speaks at once, cutting short whatever it was saying: the latest
  // sentence said away from the table, or else where the player is, unless
  // something new has been or is about to be said.
  if (FBack) {
    FBack = false;
    if (!FUnsaid.isEmpty())
      Announce(std::exchange(FUnsaid, QString()));
    else if (!FSaidSinceBack && FGame.FAnnouncer && !FGame.FAnnouncer->Pending())
      Announce(FGame.FAnnouncer->WhereAmI());
  }
#endif
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// A screen reader says an announcement as it comes, by its words alone.
void TGameAccessibility::Announce(const QString& sentence) {
  if (!AnyoneListens() || sentence.isEmpty())
    return;
  if (!FGame.isVisible()) {
    FUnsaid = sentence;
    return;
  }
  if (!FUnsaid.isEmpty())
    Tell(QAccessibleAnnouncementEvent(FGame.PaintBoxScreen, std::exchange(FUnsaid, QString())));
  Tell(QAccessibleAnnouncementEvent(FGame.PaintBoxScreen, sentence));
  FSaidSinceBack = true;
}
#else
// Hidden, named and shown again: the showing is what a screen reader
// speaks. Without a listener nothing is made.
void TGameAccessibility::Announce(const QString& sentence) {
  if (!AnyoneListens() || sentence.isEmpty())
    return;
  QPointer<QWidget>& notice = FNotices[FNextNotice];
  FNextNotice = (FNextNotice + 1) % NoticeCount;
  if (!notice) {
    notice = new QWidget(FGame.PanelScreen);
    notice->setObjectName(AnnouncementName);
    notice->setGeometry(0, 0, 0, 0);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->lower();
  }
  // Away from the table the notification shows only when the table comes
  // back, and then only the latest one.
  if (!FGame.isVisible())
    for (const QPointer<QWidget>& other : FNotices)
      if (other)
        other->hide();
  notice->hide();
  notice->setAccessibleName(sentence);
  notice->show();
}
#endif

// The page's children do not tell a screen reader when the page shows or
// hides them; each is told here as what it shows now.
void TGameAccessibility::ScreenShown(TShown shown) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (shown == TShown::Yes) {
    FBack = true;
    FSaidSinceBack = false;
  }
#else
  // A notification still shown when the page hides would show again with
  // it, and be said again.
  if (shown == TShown::No)
    for (const QPointer<QWidget>& notice : FNotices)
      if (notice)
        notice->hide();
#endif
  if (!AnyoneListens())
    return;
  const auto tell = [this, shown](QAccessibleInterface* item) {
    const bool showing = shown == TShown::Yes && !item->state().invisible;
    Tell(QAccessibleEvent(item, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide));
  };
  for (QWidget* widget : FGame.PanelScreen->findChildren<QWidget*>()) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (widget->objectName() == AnnouncementName)
      continue;
#endif
    if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(widget))
      tell(item);
  }
  if (QAccessibleInterface* table = QAccessible::queryAccessibleInterface(FGame.PaintBoxScreen))
    for (int index = 0; index < TableChildren; ++index)
      tell(table->child(index));
}

void TGameAccessibility::FocusMoved() {
  if (!AnyoneListens())
    return;
  const int target = FGame.FKeyFocus;
  if (target >= 1 && target <= HandSize) {
    if (QAccessibleInterface* table = QAccessible::queryAccessibleInterface(FGame.PaintBoxScreen))
      Tell(QAccessibleEvent(table->child(FirstPlayerCard + target - 1), QAccessible::Focus));
  } else if (target == TargetBet || target == TargetAccept) {
    Tell(QAccessibleEvent(target == TargetBet ? FGame.PaintBoxBetButton : FGame.PaintBoxAcceptButton,
                          QAccessible::Focus));
  }
}
