#pragma once

#include <QProxyStyle>

// The menus' own style with one change: their keyboard letters are underlined
// only once the player has pressed Alt in the window. Until then the menu bar
// looks exactly as it does to a mouse player, whose captions carry no marks.
class TMnemonicStyle : public QProxyStyle {
  Q_OBJECT

public:
  explicit TMnemonicStyle(QObject* owner);

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;

  // From the first Alt on, for the rest of the run.
  bool FShown = false;
};
