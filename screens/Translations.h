#pragma once

// The player's language, chosen as every desktop program chooses it: the
// first of the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, in
// that order) that the game speaks, a region falling back to its language
// (de_AT plays in German), and English when none matches. There is no
// setting inside the game.

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

class TTranslations {
public:
  // Installs the game's translation and Qt's own for the first language of
  // the list that the game speaks, in place of any installed before, and
  // makes its locale the one numbers are written in. Called before the first
  // widget is made; tests name their language. Answers the language's code
  // as its translation names it ("de_DE", "pt_BR"), or "en".
  static QString Install(QCoreApplication& application,
                         const QStringList& languages = QLocale::system().uiLanguages());
};
