#pragma once

// The player's language, chosen as Qt reads the desktop's: the first of
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set names the languages,
// and of those the first that the game speaks wins, a region falling back
// to its language (de_AT plays in German), and English when none matches;
// a language in LANG does not stand in for one LANGUAGE names. There is no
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
