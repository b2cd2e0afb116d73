/*
 * Turns picture names into pixmaps from the program's resources. A request picks a file for the
 * current scale, decodes it, clears its background if asked, and stores the pixmap in one cache
 * shared by all callers. A lazy picture enters this path on its first use and then keeps its own
 * pixmap, even if the scale changes later.
 */
#include "screens/Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>

#include <utility>

namespace {

constexpr int HighScale = 2;

int DecodedCount = 0;

// The file drawn at a scale, and the scale it was drawn for: only the one
// file is ever read.
std::pair<QString, int> FileFor(const QString& name, int scale) {
  const QString base = QStringLiteral(":/pictures/") + name;
  const QString high = base + QStringLiteral("@2x.png");
  if (scale >= HighScale && QFile::exists(high))
    return {high, HighScale};
  return {base + QStringLiteral(".png"), 1};
}

QImage LoadImage(const QString& name, int scale) {
  const auto [file, fileScale] = FileFor(name, scale);
  ++DecodedCount;
  QImage image(file);
  // A 80-pixel-wide @2x file thus draws 40 logical pixels wide, so layouts need not know which
  // file was chosen.
  image.setDevicePixelRatio(fileScale);
  return image;
}

QImage WithoutBackground(QImage image) {
  if (image.isNull())
    return image;
  // The loop below reads pixels as 32-bit QRgb and writes alpha, so the format must be fixed
  // first.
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
  // The scale is part of the key, as in "chip|t|2", so a changed ratio decodes afresh.
  const QString key =
      name + (transparent ? QStringLiteral("|t|") : QStringLiteral("|o|")) + QString::number(scale);
  auto found = cache.constFind(key);
  if (found != cache.constEnd())
    return *found;
  QImage image = LoadImage(name, scale);
  if (transparent)
    image = WithoutBackground(image);
  QPixmap pixmap = QPixmap::fromImage(std::move(image));
  cache.insert(key, pixmap);
  return pixmap;
}

} // namespace

int PictureScale() {
  const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  // A fractional ratio such as 1.25 also gives 2.
  return ratio > 1.0 ? HighScale : 1;
}

int PicturesDecoded() { return DecodedCount; }

QPixmap Picture(const QString& name) { return Cached(name, false); }

QPixmap TransparentPicture(const QString& name) { return Cached(name, true); }

QSize PictureSize(const QString& name) {
  const auto [file, fileScale] = FileFor(name, PictureScale());
  return QImageReader(file).size() / fileScale;
}

TLazyPicture::TLazyPicture(QString name, TBackground background)
    : FName(std::move(name)), FBackground(background) {}

TLazyPicture::TLazyPicture(QPixmap pixmap) : FPixmap(std::move(pixmap)) {}

const QPixmap& TLazyPicture::Pixmap() const {
  // A pixmap given whole has no name and is returned as it is, even when null.
  if (FPixmap.isNull() && !FName.isEmpty())
    FPixmap = FBackground == TBackground::Removed ? TransparentPicture(FName) : Picture(FName);
  return FPixmap;
}
