#include "screens/Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>

namespace {

constexpr int HighScale = 2;

QImage LoadImage(const QString& name, int scale) {
  const QString base = QStringLiteral(":/pictures/") + name;
  const QString high = base + QStringLiteral("@2x.png");
  if (scale >= HighScale && QFile::exists(high)) {
    QImage image(high);
    image.setDevicePixelRatio(HighScale);
    return image;
  }
  return QImage(base + QStringLiteral(".png"));
}

QImage WithoutBackground(QImage image) {
  if (image.isNull())
    return image;
  image = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == key)
        line[x] = qRgba(0, 0, 0, 0);
  }
  return image;
}

QPixmap Cached(const QString& name, bool transparent) {
  static QHash<QString, QPixmap> cache;
  const int scale = PictureScale();
  const QString key =
      name + (transparent ? QStringLiteral("|t|") : QStringLiteral("|o|")) + QString::number(scale);
  auto found = cache.constFind(key);
  if (found != cache.constEnd())
    return *found;
  QImage image = LoadImage(name, scale);
  if (transparent)
    image = WithoutBackground(image);
  QPixmap pixmap = QPixmap::fromImage(image);
  cache.insert(key, pixmap);
  return pixmap;
}

} // namespace

int PictureScale() {
  const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  return ratio > 1.0 ? HighScale : 1;
}

QPixmap Picture(const QString& name) { return Cached(name, false); }

QPixmap TransparentPicture(const QString& name) { return Cached(name, true); }
