/*
 * Builds a QIcon whose engine serves each request from one of six square pictures in the program's
 * resources. DrawnSize picks the picture by the longer side asked for, and actualSize fits it to
 * the request. Decoded pictures stay in FDecoded under their drawn size, so requests for different
 * sizes can share one.
 */
#include "screens/ProgramIcon.h"

#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <iterator>

namespace {

constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};

// Hands out the drawn size nearest above the one asked for, shrunk to it
// when no size matches; the registered sizes are known without decoding any.
class TProgramIconEngine : public QIconEngine {
public:
  QIconEngine* clone() const override { return new TProgramIconEngine(*this); }

  QString key() const override { return QStringLiteral("druvelo-icon"); }

  bool isNull() override { return false; }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int size : IconSizes)
      sizes.append(QSize(size, size));
    return sizes;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int drawn = DrawnSize(size);
    // Asked for 40 x 20, the 48 picture gives 20 x 20; asked for 300 x 300, the bound keeps it at
    // 256 x 256.
    return QSize(drawn, drawn).scaled(size, Qt::KeepAspectRatio).boundedTo(QSize(drawn, drawn));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    const int drawn = DrawnSize(size);
    auto found = FDecoded.find(drawn);
    if (found == FDecoded.end())
      found = FDecoded.insert(drawn, QPixmap(QStringLiteral(":/icons/druvelo-%1.png").arg(drawn)));
    const QSize actual = actualSize(size, mode, state);
    if (found->size() == actual)
      return *found;
    return found->scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

private:
  static int DrawnSize(const QSize& size) {
    const int wanted = qMax(size.width(), size.height());
    // The first fit is the smallest only while IconSizes ascends; a size of zero or less gets 16.
    for (int drawn : IconSizes)
      if (drawn >= wanted)
        return drawn;
    return IconSizes[std::size(IconSizes) - 1];
  }

  QMap<int, QPixmap> FDecoded;
};

} // namespace

// The icon takes ownership of the engine.
QIcon ProgramIcon() { return QIcon(new TProgramIconEngine); }
