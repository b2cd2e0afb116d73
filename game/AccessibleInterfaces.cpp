#include "game/AccessibleInterfaces.h"

#include "game/AccessibleButton.h"
#include "game/AccessibleTable.h"
#include "game/AccessibleText.h"
#include "game/GameWords.h"
#include "game/ScreenGame.h"
#include "game/ScreenGameControls.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

namespace {

TFrameGame* GameOf(QWidget* widget) {
  for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
    if (auto* game = qobject_cast<TFrameGame*>(up))
      return game;
  return nullptr;
}

// A label's text in the sentence that says what it is ("Bank: %1").
QString Worded(const QString& sentence, const QPointer<QLabel>& label) {
  return label ? sentence.arg(label->text()) : QString();
}

} // namespace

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
      return owner ? QCoreApplication::translate("TGameAccessibility", "Bet: %1")
                         .arg(TGameWords::Number(owner->FRules.FBet))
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
