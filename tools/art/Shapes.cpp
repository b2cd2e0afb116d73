/*
 * Supplies the font, the suits and the chip and lozenge shapes that the pictures are put together
 * from. LoadFonts has to succeed first: it sets the one shared variable, the family name, which
 * ArtFont reads and DrawEmblem and DrawTitleChip depend on through it. Suits are fixed paths in a
 * small unit box, built once and scaled by DrawSuit, while the other shapes are worked out from a
 * centre and a size at each call. The drawing functions leave the painter's state as they found
 * it.
 */
#include "tools/art/Shapes.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <QTransform>
#include <array>

namespace {

QString FontFamily;

// Each suit is drawn in a box two units high centred on the origin; its width
// is the second member.
struct TSuitShape {
  std::vector<QPainterPath> Parts;
  qreal Width;
};

TSuitShape Diamond() {
  // Slightly hollow sides, as a printed card's diamond has.
  QPainterPath path;
  path.moveTo(0, -1);
  // The control point lies nearer the centre than the straight side does, which at x 0.28 would
  // pass y -0.63; that pulls the side inwards.
  path.quadTo(0.28, -0.36, 0.76, 0);
  path.quadTo(0.28, 0.36, 0, 1);
  path.quadTo(-0.28, 0.36, -0.76, 0);
  path.quadTo(-0.28, -0.36, 0, -1);
  path.closeSubpath();
  return {{path}, 1.52};
}

TSuitShape Heart() {
  QPainterPath path;
  path.moveTo(0, 1);
  // The right half repeats the left with the signs of x swapped and the points in reverse order,
  // so both have to change together.
  path.cubicTo(-0.22, 0.68, -1, 0.24, -1, -0.36);
  path.cubicTo(-1, -0.76, -0.72, -0.98, -0.48, -0.98);
  path.cubicTo(-0.22, -0.98, -0.06, -0.84, 0, -0.6);
  path.cubicTo(0.06, -0.84, 0.22, -0.98, 0.48, -0.98);
  path.cubicTo(0.72, -0.98, 1, -0.76, 1, -0.36);
  path.cubicTo(1, 0.24, 0.22, 0.68, 0, 1);
  path.closeSubpath();
  return {{path}, 2.0};
}

TSuitShape Spade() {
  QPainterPath path;
  path.moveTo(0, -1);
  path.cubicTo(0.24, -0.68, 1, -0.3, 1, 0.2);
  path.cubicTo(1, 0.54, 0.76, 0.7, 0.5, 0.7);
  path.cubicTo(0.3, 0.7, 0.14, 0.6, 0.07, 0.46);
  // The stem leaves the lobes at y 0.46 and spreads to a foot 0.88 wide at y 1.
  path.cubicTo(0.09, 0.7, 0.2, 0.9, 0.44, 1);
  path.lineTo(-0.44, 1);
  path.cubicTo(-0.2, 0.9, -0.09, 0.7, -0.07, 0.46);
  path.cubicTo(-0.14, 0.6, -0.3, 0.7, -0.5, 0.7);
  path.cubicTo(-0.76, 0.7, -1, 0.54, -1, 0.2);
  path.cubicTo(-1, -0.3, -0.24, -0.68, 0, -1);
  path.closeSubpath();
  return {{path}, 2.0};
}

TSuitShape Club() {
  constexpr qreal Leaf = 0.45;
  // The parts overlap and are kept as separate paths to be filled in turn; in a single path, the
  // default odd-even fill would leave holes where they cross.
  std::vector<QPainterPath> parts;
  for (const QPointF centre : {QPointF(0, -0.53), QPointF(-0.53, 0.12), QPointF(0.53, 0.12)}) {
    QPainterPath leaf;
    leaf.addEllipse(centre, Leaf, Leaf);
    parts.push_back(leaf);
  }
  QPainterPath heart;
  heart.addEllipse(QPointF(0, 0.02), 0.26, 0.26);
  parts.push_back(heart);
  QPainterPath stem;
  stem.moveTo(0.08, 0.1);
  stem.cubicTo(0.1, 0.62, 0.2, 0.88, 0.44, 1);
  stem.lineTo(-0.44, 1);
  stem.cubicTo(-0.2, 0.88, -0.1, 0.62, -0.08, 0.1);
  stem.closeSubpath();
  parts.push_back(stem);
  // The side leaves reach 0.53 + 0.45 = 0.98 from the middle, hence 1.98 with a little to spare.
  return {parts, 1.98};
}

const TSuitShape& Shape(TSuit suit) {
  // Suit values start at 1, so 1 picks the diamond and 4 the spade. The order here has to match
  // them, and no other value may be passed.
  static const std::array<TSuitShape, 4> shapes = {Diamond(), Club(), Heart(), Spade()};
  return shapes[static_cast<std::size_t>(suit) - 1];
}

QPainterPath CentredText(const QString& text, const QFont& font, QPointF centre) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  // Centring goes by the outline's ink, without rounding to whole pixels as DrawWord does.
  const QRectF box = path.boundingRect();
  return path.translated(centre - box.center());
}

} // namespace

bool LoadFonts(const QString& root) {
  // Both files have to load. The second one's family name replaces the first's, and ArtFont tells
  // the faces apart by weight alone, so the two must share a family.
  for (const char* name : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}) {
    QFile file(root + QStringLiteral("/assets/fonts/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
      return false;
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    if (id < 0)
      return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty())
      FontFamily = families.front();
  }
  return !FontFamily.isEmpty();
}

QFont ArtFont(qreal pixelSize, bool bold) {
  QFont font(FontFamily);
  // Pixel sizes are whole numbers: the letter of an emblem 28 high asks for 12.88 and gets 13.
  font.setPixelSize(qRound(pixelSize));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QColor SuitColour(TSuit suit) {
  return suit == TSuit::Diamonds || suit == TSuit::Hearts ? SuitRed : SuitBlack;
}

// Widths are given for a height of 2, so a diamond 10 high is 1.52 * 10 / 2 = 7.6 wide.
qreal SuitWidth(TSuit suit, qreal height) { return Shape(suit).Width * height / 2; }

void DrawSuit(QPainter& painter, TSuit suit, QPointF centre, qreal height, bool upsideDown) {
  painter.save();
  painter.translate(centre);
  // The unit box runs from -1 to 1, so half the height is the factor. Scaling after the move keeps
  // the centre itself unscaled.
  painter.scale(height / 2, height / 2);
  if (upsideDown)
    painter.rotate(180);
  painter.setPen(Qt::NoPen);
  for (const QPainterPath& part : Shape(suit).Parts)
    painter.fillPath(part, SuitColour(suit));
  painter.restore();
}

QPainterPath RingSegment(QPointF centre, qreal inner, qreal outer, qreal startDegrees, qreal spanDegrees) {
  QPainterPath path;
  const QRectF outerBox(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
  const QRectF innerBox(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
  path.arcMoveTo(outerBox, startDegrees);
  path.arcTo(outerBox, startDegrees, spanDegrees);
  // The way back along the inner circle needs the negative span: a piece from 76 to 104 degrees
  // returns from 104 to 76. arcTo adds the line between the circles, and closing the path adds the
  // other.
  path.arcTo(innerBox, startDegrees + spanDegrees, -spanDegrees);
  path.closeSubpath();
  return path;
}

void DrawEmblem(QPainter& painter, QPointF centre, qreal height, const QColor& lozenge, const QColor& letter,
                bool filled) {
  const qreal half = height / 2;
  const qreal halfWidth = half * 0.78;
  QPainterPath shape;
  shape.moveTo(centre + QPointF(0, -half));
  shape.lineTo(centre + QPointF(halfWidth, 0));
  shape.lineTo(centre + QPointF(0, half));
  shape.lineTo(centre + QPointF(-halfWidth, 0));
  shape.closeSubpath();
  painter.save();
  if (filled) {
    painter.fillPath(shape, lozenge);
  } else {
    // The line grows with the emblem but never gets thinner than one pixel; at height 28 it is
    // about 1.08.
    painter.setPen(QPen(lozenge, qMax<qreal>(1.0, height / 26), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
  }
  painter.fillPath(CentredText(QStringLiteral("D"), ArtFont(height * 0.46, true), centre), letter);
  painter.restore();
}

void DrawTitleChip(QPainter& painter, QPointF centre, qreal radius) {
  constexpr int Marks = 8;
  constexpr qreal MarkSpan = 20;
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(ChipRed);
  painter.drawEllipse(centre, radius, radius);
  for (int mark = 0; mark < Marks; ++mark)
    painter.fillPath(
        RingSegment(centre, radius * 0.7, radius, mark * 360.0 / Marks + 22.5 - MarkSpan / 2, MarkSpan),
        ChipWhite);
  // The black disc stops at 0.64 and the marks begin at 0.7, so a red ring shows between them.
  painter.setBrush(ChipBlack);
  painter.drawEllipse(centre, radius * 0.64, radius * 0.64);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(ChipWhite, radius * 0.035));
  painter.drawEllipse(centre, radius * 0.56, radius * 0.56);
  painter.restore();
  // The emblem reaches 0.41 of the radius up and down, inside the white ring at 0.56.
  DrawEmblem(painter, centre, radius * 0.82, ChipWhite, ChipRed, true);
}
