#include "screens/Fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace {

// The font's bytes where the resource keeps them when it is stored as it is;
// a compressed one is inflated into a copy.
QByteArray FontData(const QString& file) {
  const QResource resource(file);
  if (resource.compressionAlgorithm() == QResource::NoCompression)
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
  return resource.uncompressedData();
}

QString RegisteredFamily() {
  static const QString family = [] {
    QString name = QStringLiteral("Liberation Sans");
    for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
      const int id = QFontDatabase::addApplicationFontFromData(FontData(QString::fromLatin1(file)));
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
