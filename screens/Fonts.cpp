#include "screens/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

QString RegisteredFamily() {
  static const QString family = [] {
    QString name = QStringLiteral("Liberation Sans");
    for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
      const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
      const QStringList families = QFontDatabase::applicationFontFamilies(id);
      if (!families.isEmpty())
        name = families.first();
    }
    return name;
  }();
  return family;
}

} // namespace

QFont UiFont(int pixelSize, TWeight weight) {
  QFont font(RegisteredFamily());
  font.setPixelSize(pixelSize);
  font.setBold(weight == TWeight::Bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}
