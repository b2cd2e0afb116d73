#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <functional>
#include <utility>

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

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

private:
  std::function<QString()> FName;
  TWhileEmpty FWhileEmpty;
};
