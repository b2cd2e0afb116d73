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

// The translators installed, in the order Qt asks them last to first.
enum TSlot { EnglishForms, Language, QtOwnTexts, SlotCount };

QPointer<QTranslator>& Installed(TSlot slot) {
  static QPointer<QTranslator> installed[SlotCount];
  return installed[slot];
}

void Replace(TSlot slot, QTranslator* translator) {
  if (QTranslator* old = Installed(slot)) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  Installed(slot) = translator;
  if (translator)
    QCoreApplication::installTranslator(translator);
}

// A loaded translator, or none when the file is not there.
QTranslator* Loaded(QCoreApplication& application, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(&application);
  if (translator->load(name, folder))
    return translator;
  delete translator;
  return nullptr;
}

} // namespace

// The English texts are the program's own; only their plural forms ("1
// card", "2 cards") come from a translation, a small one, which stays under
// another language's for a count it has not translated yet. Qt's own texts
// are English without one.
QString TTranslations::Install(QCoreApplication& application, const QStringList& languages) {
  // A language chosen before (a test chooses several) leaves nothing behind.
  for (TSlot slot : {QtOwnTexts, Language, EnglishForms})
    Replace(slot, nullptr);
  QTranslator* ours = nullptr;
  for (QString name : languages) {
    // The desktop names a language "de-AT" or "de_AT".
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (IsEnglish(name))
      break;
    // The file name is shortened at each '_' until one is found: de_AT
    // finds druvelo_de.
    if ((ours = Loaded(application, Ours + name, Folder)))
      break;
  }
  Replace(EnglishForms, Loaded(application, Ours + English, Folder));
  if (!ours) {
    QLocale::setDefault(QLocale::c());
    return English;
  }
  const QString chosen = ours->language();
  QLocale::setDefault(QLocale(chosen));
  Replace(Language, ours);
  // Qt's own texts ship beside the program where it brings its own Qt
  // (Windows); elsewhere they are where the system's Qt keeps them.
  QTranslator* qtOwn = Loaded(application, QtOwn + chosen,
                              QCoreApplication::applicationDirPath() + QLatin1String("/translations"));
  if (!qtOwn)
    qtOwn = Loaded(application, QtOwn + chosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  Replace(QtOwnTexts, qtOwn);
  return chosen;
}
