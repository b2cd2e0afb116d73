#include "screens/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// Where the build puts the game's compiled translations, inside the program.
const QLatin1String Folder(":/i18n");
const QLatin1String Ours("druvelo_");
const QLatin1String QtOwn("qtbase_");
const QLatin1String English("en");

//: "RTL" in a language written from right to left, "LTR" in any other: Qt then lays the window
//: out from the right. Not shown.
[[maybe_unused]] const char* const LayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// "C" and "POSIX" mean no language at all, which plays in English.
bool IsEnglish(const QString& name) {
  return name == QLatin1String("C") || name == QLatin1String("POSIX") ||
         QLocale(name).language() == QLocale::English;
}

QPointer<QTranslator>& Installed(int which) {
  static QPointer<QTranslator> installed[2];
  return installed[which];
}

void Replace(int which, QTranslator* translator) {
  if (QTranslator* old = Installed(which)) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  Installed(which) = translator;
  if (translator)
    QCoreApplication::installTranslator(translator);
}

} // namespace

// The English texts are the program's own; only their plural forms ("1
// card", "2 cards") come from a translation, a small one. Qt's own texts
// are English without one.
QString TTranslations::Install(QCoreApplication& application, const QStringList& languages) {
  auto* ours = new QTranslator(&application);
  QString chosen = English;
  for (QString name : languages) {
    // The desktop names a language "de-AT" or "de_AT".
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (IsEnglish(name))
      break;
    // The file name is shortened at each '_' until one is found: de_AT
    // finds druvelo_de.
    if (ours->load(Ours + name, Folder)) {
      chosen = ours->language();
      break;
    }
  }
  QTranslator* qt = nullptr;
  if (chosen == English) {
    if (!ours->load(Ours + English, Folder)) {
      delete ours;
      ours = nullptr;
    }
    QLocale::setDefault(QLocale::c());
  } else {
    QLocale::setDefault(QLocale(chosen));
    qt = new QTranslator(&application);
    if (!qt->load(QtOwn + chosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      delete qt;
      qt = nullptr;
    }
  }
  Replace(0, ours);
  Replace(1, qt);
  return chosen;
}
