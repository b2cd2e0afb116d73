#include "app/MnemonicStyle.h"

#include <QApplication>
#include <QStyleFactory>

// The application's own style, as a fresh instance, draws everything else.
TMnemonicStyle::TMnemonicStyle(QObject* owner) : QProxyStyle(QStyleFactory::create(qApp->style()->name())) {
  setParent(owner);
}

int TMnemonicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
  if (hint == SH_UnderlineShortcut && !FShown)
    return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}
