/*
 * Draws the game's cards, table outlines, buttons, chips, arrows and logos with QPainter, and the
 * program icon as an image and as SVG text. Make builds a list of records, each with a size, a
 * kind of background and a drawing function; Catalogue keeps the list, and Render runs a record's
 * function on a scaled painter and converts the result to the pixel format its kind needs.
 * Coordinates are picture pixels at scale 1. Building the list paints nothing, so LoadFonts has to
 * run before Render, RenderIcon or IconSvg, but not before Catalogue.
 */
#include "tools/art/Catalogue.h"

#include "tools/art/Shapes.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTextStream>
#include <QTransform>
#include <array>

namespace {

// The visible card: 48 x 68 at 1,1 of its 50 x 70 cell, so a ring of table
// shows around it and the slot outline stays clear of it.
constexpr QSize CardSize(50, 70);
const QRectF CardFace(1, 1, 48, 68);
constexpr qreal CardRadius = 4;
// Values run from 1, the ace, to 6. The pip layouts, the loops in Make and the numbering of the
// card names all count on this.
constexpr int ValueCount = 6;

// The value mark and small suit stand in this box in the top-left corner, and
// turned half round in the bottom-right one.
const QRect IndexBox(2, 3, 10, 20);
constexpr qreal IndexFont = 12;
constexpr qreal IndexSuit = 7;

// The pip places mirror each other about the cell's middle at 25, 35: 18 and 32 lie 7 to either
// side, 14 and 56 lie 21 above and below.
constexpr qreal PipHeight = 10;
constexpr qreal AceHeight = 24;
constexpr qreal PipLeft = 18;
constexpr qreal PipRight = 32;
constexpr qreal PipMiddle = 25;
constexpr qreal PipTop = 14;
constexpr qreal PipCentre = 35;
constexpr qreal PipBottom = 56;

// The empty card places: outlines one pixel wide around each card's cell.
constexpr int SlotCount = 5;
// An outline is 52 wide, so a step of 56 leaves 4 pixels between neighbours.
constexpr int SlotStep = 56;
constexpr qreal SlotRadius = 6;
const QColor SlotMark(97, 138, 103);

// The tool strip: the two buttons and the bet box, from y 1 to y 27.
struct TButton {
  QRect Outline;
  QString Word;
};
// The strip and the pressed pictures both draw from these records, so a button keeps its size when
// it is pressed.
const TButton AcceptButton{QRect(1, 1, 81, 27), QStringLiteral("ACCEPT")};
const TButton BetButton{QRect(103, 1, 44, 27), QStringLiteral("BET")};
const QRect BetBox(150, 1, 127, 27);
constexpr qreal ButtonRadius = 5;
constexpr qreal ButtonFont = 11;

// A one-pixel outline whose straight runs cover exactly the pixels of `box`.
void DrawOutline(QPainter& painter, const QRect& box, qreal radius, const QColor& colour) {
  painter.save();
  painter.setPen(QPen(colour, 1));
  painter.setBrush(Qt::NoBrush);
  // The pen straddles its path, so the path is pulled in by half a pixel: for a box at x 1 and 81
  // wide it runs from 1.5 to 81.5 and inks columns 1 and 81.
  painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter.restore();
}

// A word whose ink is centred on `centre`, set on whole pixels so its stems
// stay sharp at 1x.
void DrawWord(QPainter& painter, const QString& word, const QFont& font, QPointF centre, const QColor& colour,
              qreal spacing = 0) {
  QFont spaced = font;
  if (spacing != 0)
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  const QFontMetricsF metrics(spaced);
  // The advance also counts the spacing after the last letter; left in, it would push a spaced
  // word half a space to the left.
  const qreal width = metrics.horizontalAdvance(word) - spacing;
  const qreal x = std::round(centre.x() - width / 2);
  // The baseline lies half a capital's height below the centre, so letters that hang under the
  // baseline don't shift the word.
  const qreal baseline = std::round(centre.y() + metrics.capHeight() / 2);
  painter.save();
  painter.setFont(spaced);
  painter.setPen(colour);
  painter.drawText(QPointF(x, baseline), word);
  painter.restore();
}

QString ValueMark(int value) { return value == 1 ? QStringLiteral("A") : QString::number(value); }

// The corner index drawn once at the picture's scale, so the mark in the
// bottom-right corner is the same pixels turned half round.
QImage CornerIndex(TSuit suit, int value, int scale) {
  // At scale 2 this is 20 x 40 real pixels, transparent wherever the card should show through.
  QImage image(IndexBox.size() * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter.scale(scale, scale);
  const qreal middle = IndexBox.width() / 2.0;
  const QFont font = ArtFont(IndexFont, true);
  const QFontMetricsF metrics(font);
  const QString mark = ValueMark(value);
  // The ink's own box centres the mark, not its advance, since the blank space beside a digit can
  // differ left and right.
  const QRectF ink = metrics.tightBoundingRect(mark);
  painter.setFont(font);
  painter.setPen(SuitColour(suit));
  const qreal baseline = 1 + std::round(metrics.capHeight());
  painter.drawText(QPointF(std::round(middle - ink.center().x()), baseline), mark);
  // The suit's top lands 2.5 pixels under the baseline: with half its height of 7 added, its
  // centre is 6 pixels down.
  DrawSuit(painter, suit, QPointF(middle, baseline + 2.5 + IndexSuit / 2), IndexSuit, false);
  return image;
}

// The rim is a whole card in the rim colour with a second one laid over it, a pixel smaller on
// each side. The inner radius shrinks by the same pixel, so the rim stays equally thick round the
// corners.
void DrawCardShape(QPainter& painter, const QColor& inside) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(CardRim);
  painter.drawRoundedRect(CardFace, CardRadius, CardRadius);
  painter.setBrush(inside);
  painter.drawRoundedRect(CardFace.adjusted(1, 1, -1, -1), CardRadius - 1, CardRadius - 1);
  painter.restore();
}

// Pips as printed cards lay them out; the lower ones stand upside down.
void DrawPips(QPainter& painter, TSuit suit, int value) {
  struct TPip {
    qreal X, Y;
  };
  // The value itself is the index, so entry 0 is left empty and the value must be 1 to 6.
  static const std::array<std::vector<TPip>, ValueCount + 1> layouts = {{
      {},
      {{PipMiddle, PipCentre}},
      {{PipMiddle, PipTop}, {PipMiddle, PipBottom}},
      {{PipMiddle, PipTop}, {PipMiddle, PipCentre}, {PipMiddle, PipBottom}},
      {{PipLeft, PipTop}, {PipRight, PipTop}, {PipLeft, PipBottom}, {PipRight, PipBottom}},
      {{PipLeft, PipTop},
       {PipRight, PipTop},
       {PipMiddle, PipCentre},
       {PipLeft, PipBottom},
       {PipRight, PipBottom}},
      {{PipLeft, PipTop},
       {PipRight, PipTop},
       {PipLeft, PipCentre},
       {PipRight, PipCentre},
       {PipLeft, PipBottom},
       {PipRight, PipBottom}},
  }};
  const qreal height = value == 1 ? AceHeight : PipHeight;
  for (const TPip& pip : layouts[static_cast<std::size_t>(value)])
    DrawSuit(painter, suit, QPointF(pip.X, pip.Y), height, pip.Y > PipCentre);
}

void DrawCardFront(QPainter& painter, int scale, TSuit suit, int value) {
  DrawCardShape(painter, CardWhite);
  DrawPips(painter, suit, value);
  const QImage index = CornerIndex(suit, value, scale);
  painter.save();
  // Undoes the painter's scaling, so the index image, already at output size, lands pixel for
  // pixel on an upright card. Its position is multiplied by the scale to make up for that.
  painter.scale(1.0 / scale, 1.0 / scale);
  painter.drawImage(IndexBox.topLeft() * scale, index);
  // QRect's right and bottom are the last pixels inside, 11 and 22 here, hence the extra 1. The
  // turned box starts at 38, 47 and so keeps the margins of the first: 2 at the side and 3 at the
  // bottom.
  const QPoint turned(CardSize.width() - IndexBox.right() - 1, CardSize.height() - IndexBox.bottom() - 1);
  // Mirroring both ways equals a half turn.
  painter.drawImage(turned * scale, index.mirrored(true, true));
  painter.restore();
}

void DrawCardBack(QPainter& painter) {
  DrawCardShape(painter, BackLight);
  const QRectF field = CardFace.adjusted(3, 3, -3, -3);
  QPainterPath fieldPath;
  fieldPath.addRoundedRect(field, 2, 2);
  painter.save();
  painter.fillPath(fieldPath, BackField);
  // The lattice lines run past the field; the clip cuts them to its rounded shape, and the restore
  // below lifts it before the outline and emblems are drawn.
  painter.setClipPath(fieldPath);
  // A fine lattice gives the field the woven look of a printed back.
  painter.setPen(QPen(BackLattice, 1));
  constexpr qreal LatticeStep = 6;
  // Each pass draws two lines that lean 45 degrees opposite ways. The field is 42 x 62 and a line
  // moves 62 sideways on its way down, so the offset has to run to 104, or the far corners would
  // stay bare.
  for (qreal offset = -field.height(); offset < field.width() + field.height(); offset += LatticeStep) {
    painter.drawLine(QPointF(field.left() + offset, field.top()),
                     QPointF(field.left() + offset - field.height(), field.bottom()));
    painter.drawLine(QPointF(field.left() + offset - field.height(), field.top()),
                     QPointF(field.left() + offset, field.bottom()));
  }
  painter.restore();
  DrawOutline(painter, field.adjusted(2, 2, -2, -2).toRect(), 1.5, BackLight);
  const QPointF middle = CardFace.center();
  // The larger emblem, all in the field's colour, blanks out the lattice behind the light one
  // drawn next and leaves a plain margin, 3 pixels at the top and bottom points.
  DrawEmblem(painter, middle, 34, BackField, BackField, true);
  DrawEmblem(painter, middle, 28, BackLight, BackField, true);
}

// `offset` moves the button from its place on the strip into its own picture.
void DrawButton(QPainter& painter, const TButton& button, QPoint offset, bool pressed) {
  const QRect outline = button.Outline.translated(offset);
  // The fill comes first so that the outline lies over its edge.
  if (pressed) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(PressedColour);
    painter.drawRoundedRect(QRectF(outline), ButtonRadius, ButtonRadius);
    painter.restore();
  }
  DrawOutline(painter, outline, ButtonRadius, OutlineColour);
  // A pressed button's word sinks by a pixel, as if pushed into the table.
  // Its shadow keeps the white word readable on the lighter fill.
  const QPointF middle = QRectF(outline).center();
  const QFont font = ArtFont(ButtonFont, true);
  if (pressed) {
    DrawWord(painter, button.Word, font, middle + QPointF(1, 2), TableColour, 1);
    DrawWord(painter, button.Word, font, middle + QPointF(1, 1), Qt::white, 1);
  } else {
    DrawWord(painter, button.Word, font, middle, Qt::white, 1);
  }
}

void DrawSlots(QPainter& painter) {
  for (int slot = 0; slot < SlotCount; ++slot) {
    // The last outline starts at 225 and ends at 277, which leaves one pixel of the 278 wide
    // picture.
    const QRect outline(1 + SlotStep * slot, 1, 52, 72);
    DrawOutline(painter, outline, SlotRadius, OutlineColour);
    DrawEmblem(painter, QRectF(outline).center(), 28, SlotMark, SlotMark, false);
  }
}

void DrawTools(QPainter& painter) {
  DrawButton(painter, AcceptButton, {0, 0}, false);
  DrawButton(painter, BetButton, {0, 0}, false);
  DrawOutline(painter, BetBox, ButtonRadius, OutlineColour);
}

// The bank's sign: a big chip lying on the table, seen at a slant, so its top
// is an ellipse over a band of its edge.
void DrawBank(QPainter& painter) {
  const QPointF centre(20, 11.5);
  constexpr qreal RadiusX = 18.5;
  constexpr qreal RadiusY = 9.5;
  constexpr qreal Thickness = 7;
  const QRectF top(centre.x() - RadiusX, centre.y() - RadiusY, 2 * RadiusX, 2 * RadiusY);
  const QRectF bottom = top.translated(0, Thickness);
  painter.save();
  painter.setPen(Qt::NoPen);
  QPainterPath band;
  band.moveTo(top.left(), centre.y());
  // Qt counts angles counter-clockwise from three o'clock, so 180 to 360 is the lower half. arcTo
  // joins its start with a line, which gives the straight left side; the way back follows the
  // front of the top ellipse, and the band is what lies between.
  band.arcTo(bottom, 180, 180);
  band.lineTo(top.right(), centre.y());
  band.arcTo(top, 0, -180);
  band.closeSubpath();
  painter.fillPath(band, ChipBlack);
  // Edge marks on the band, facing the viewer.
  constexpr std::array<qreal, 5> BandMarks = {200, 234, 270, 306, 340};
  constexpr qreal BandSpan = 14;
  for (std::size_t mark = 0; mark < BandMarks.size(); ++mark) {
    // The angles are the middles of the marks: 270, straight at the viewer, gives a piece from 263
    // to 277. They have to stay between 180 and 360, the half of the edge that shows.
    const qreal start = BandMarks[mark] - BandSpan / 2;
    QPainterPath piece;
    piece.arcMoveTo(top, start);
    piece.arcTo(top, start, BandSpan);
    piece.arcTo(bottom, start + BandSpan, -BandSpan);
    piece.closeSubpath();
    painter.fillPath(piece, mark % 2 == 0 ? ChipRed : ChipWhite);
  }
  // The top face: the edge marks of a chip seen from above, squashed.
  QTransform squash;
  // Points are scaled first and moved afterwards, so circles built about the origin land on the
  // centre as ellipses, 18.5 across and 9.5 down from it.
  squash.translate(centre.x(), centre.y());
  squash.scale(1, RadiusY / RadiusX);
  QPainterPath face;
  face.addEllipse(QPointF(0, 0), RadiusX, RadiusX);
  painter.fillPath(squash.map(face), ChipBlack);
  constexpr int Marks = 8;
  for (int mark = 0; mark < Marks; ++mark) {
    // Half the span of 20 is taken off each middle: mark 0 is centred on 22.5 and runs from 12.5
    // to 32.5 degrees.
    const QPainterPath piece =
        RingSegment(QPointF(0, 0), RadiusX * 0.7, RadiusX, mark * 45.0 + 22.5 - 10, 20);
    painter.fillPath(squash.map(piece), mark % 2 == 0 ? ChipRed : ChipWhite);
  }
  QPainterPath inner;
  inner.addEllipse(QPointF(0, 0), RadiusX * 0.6, RadiusX * 0.6);
  // The path is squashed before it is stroked, so the line is 0.8 wide all round; a squashed
  // painter would thin it at the front and back.
  painter.strokePath(squash.map(inner), QPen(QColor(150, 150, 150), 0.8));
  QPainterPath heart;
  heart.addEllipse(QPointF(0, 0), RadiusX * 0.35, RadiusX * 0.35);
  painter.fillPath(squash.map(heart), ChipRed);
  painter.restore();
}

// The unit chip seen from above.
void DrawChip(QPainter& painter) {
  const QPointF centre(11.5, 11.5);
  // A quarter pixel stays free inside the 23 pixel picture, and the corners keep the fill colour.
  // The bottom-left one decides what the game leaves out.
  constexpr qreal Radius = 11.25;
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(ChipBlack);
  painter.drawEllipse(centre, Radius, Radius);
  constexpr int Marks = 6;
  constexpr qreal Span = 28;
  // The first mark is centred on the top at 90 degrees and runs from 76 to 104; the others follow
  // every 60 degrees.
  for (int mark = 0; mark < Marks; ++mark)
    painter.fillPath(RingSegment(centre, 7.8, Radius, 90 + mark * 60.0 - Span / 2, Span),
                     mark % 2 == 0 ? ChipOrange : ChipWhite);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(120, 120, 126), 0.8));
  painter.drawEllipse(centre, 6.6, 6.6);
  painter.restore();
  DrawWord(painter, QStringLiteral("1"), ArtFont(12, true), centre, Qt::white);
}

void DrawArrow(QPainter& painter, bool up) {
  painter.save();
  if (!up) {
    // Turns the drawing about the middle of the 15 pixel picture, so the tip moves from y 2 to y
    // 13. The gradient turns with it and stays light at the tip.
    painter.translate(7.5, 7.5);
    painter.rotate(180);
    painter.translate(-7.5, -7.5);
  }
  QLinearGradient shade(0, 2, 0, 13);
  shade.setColorAt(0, ArrowLight);
  shade.setColorAt(1, ArrowDark);
  QPainterPath triangle;
  triangle.moveTo(7.5, 2);
  triangle.lineTo(14, 13);
  triangle.lineTo(1, 13);
  triangle.closeSubpath();
  painter.fillPath(triangle, shade);
  painter.restore();
}

// The largest bold size up to `largest` at which `text` fits in `width`.
QFont FittingFont(const QString& text, qreal width, qreal largest, bool bold) {
  // Steps down one pixel at a time. Size 6 is the floor and is returned unmeasured, so a very long
  // text can still be wider than asked.
  for (qreal size = largest; size > 6; size -= 1) {
    const QFont font = ArtFont(size, bold);
    if (QFontMetricsF(font).horizontalAdvance(text) <= width)
      return font;
  }
  return ArtFont(6, bold);
}

void DrawTitle(QPainter& painter) {
  DrawTitleChip(painter, QPointF(38, 38), 35.5);
  const QString name = QStringLiteral("Druvelo");
  // 118 pixels about x 140 span 81 to 199, between the chip, which ends at 73.5, and the picture's
  // edge at 200.
  const QFont big = FittingFont(name, 118, 34, true);
  DrawWord(painter, name, big, QPointF(140, 34), Qt::white);
  DrawWord(painter, QStringLiteral("casino"), ArtFont(12, false), QPointF(140, 60), QColor(232, 84, 84), 3);
}

void DrawLogo(QPainter& painter, int scale) {
  // A fan of three aces held in one hand.
  const QPointF pivot(50, 80);
  constexpr std::array<std::pair<TSuit, qreal>, 3> Fan = {
      {{TSuit::Diamonds, -18}, {TSuit::Clubs, 0}, {TSuit::Hearts, 18}}};
  // Later cards cover earlier ones, so the ace of hearts lies on top.
  for (const auto& [suit, angle] : Fan) {
    painter.save();
    painter.translate(pivot);
    painter.rotate(angle);
    // Puts the card's point 25, 60, low on its middle line, on the pivot, so the cards spread at
    // the top and stay together below. The transforms reach the card in reverse order: this shift,
    // then the turn, then the move to the pivot.
    painter.translate(-25, -60);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawCardFront(painter, scale, suit, 1);
    painter.restore();
  }
  const QString name = QStringLiteral("Druvelo");
  DrawWord(painter, name, FittingFont(name, 128, 40, true), QPointF(171, 42), Qt::white);
  QLinearGradient rule(108, 0, 234, 0);
  rule.setColorAt(0, ChipRed);
  rule.setColorAt(1, ChipOrange);
  painter.fillRect(QRectF(108, 60, 126, 2), rule);
  DrawWord(painter, QStringLiteral("CARD GAMES"), ArtFont(10, false), QPointF(171, 72), QColor(200, 200, 204),
           2.5);
}

void DrawSecondLogo(QPainter& painter) {
  const QRectF square(1, 2, 61, 61);
  // Light above and dark below looks raised; the inner square runs from dark to light and looks
  // pressed in.
  QLinearGradient raised(0, square.top(), 0, square.bottom());
  raised.setColorAt(0, QColor(200, 200, 206));
  raised.setColorAt(1, QColor(112, 112, 118));
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(raised);
  painter.drawRoundedRect(square, 8, 8);
  QLinearGradient sunk(0, square.top(), 0, square.bottom());
  sunk.setColorAt(0, QColor(120, 120, 126));
  sunk.setColorAt(1, QColor(176, 176, 182));
  painter.setBrush(sunk);
  painter.drawRoundedRect(square.adjusted(4, 4, -4, -4), 5, 5);
  painter.restore();
  const QPointF middle = square.center();
  // The dark copy, one pixel lower, goes first and shows as a shadow under the light emblem.
  DrawEmblem(painter, middle + QPointF(0, 1), 42, QColor(70, 70, 76), QColor(70, 70, 76), true);
  DrawEmblem(painter, middle, 42, QColor(228, 228, 232), QColor(92, 92, 98), true);
}

std::vector<TArtPicture> Make() {
  std::vector<TArtPicture> pictures;
  // The number has two digits with a leading zero. Index 0 is the back and the fronts follow suit
  // by suit: suit 2, value 3 is (2 - 1) * 6 + 3 = 9, so card09, and the last is card24.
  const auto card = [](int index) { return QStringLiteral("card%1").arg(index, 2, 10, QLatin1Char('0')); };
  pictures.push_back(
      {card(0), CardSize, TArtBackground::Clear, Qt::transparent, {}, [](QPainter& painter, int) {
         DrawCardBack(painter);
       }});
  // The drawing functions run long after these loops have ended, so they hold copies of suit and
  // value.
  for (int suit = 1; suit <= 4; ++suit)
    for (int value = 1; value <= ValueCount; ++value)
      pictures.push_back({card((suit - 1) * ValueCount + value),
                          CardSize,
                          TArtBackground::Clear,
                          Qt::transparent,
                          {},
                          [suit, value](QPainter& painter, int scale) {
                            DrawCardFront(painter, scale, static_cast<TSuit>(suit), value);
                          }});
  // The empty braces leave Edge an invalid colour, which makes Render draw straight on the
  // background.
  const auto opaque = [&](const char* name, QSize size, const QColor& background,
                          std::function<void(QPainter&, int)> draw) {
    pictures.push_back(
        {QString::fromLatin1(name), size, TArtBackground::Opaque, background, {}, std::move(draw)});
  };
  opaque("slots", {278, 74}, TableColour, [](QPainter& painter, int) { DrawSlots(painter); });
  opaque("tools", {278, 29}, TableColour, [](QPainter& painter, int) { DrawTools(painter); });
  opaque("accept_pressed", {83, 29}, TableColour, [](QPainter& painter, int) {
    DrawButton(painter, AcceptButton, {0, 0}, true);
  });
  opaque("bet_pressed", {46, 29}, TableColour, [](QPainter& painter, int) {
    // Shifts the button from x 103 to x 1, so its 44 pixels have one free on each side of the 46
    // wide picture. The accept button starts at 1 already.
    DrawButton(painter, BetButton, {1 - BetButton.Outline.left(), 0}, true);
  });
  pictures.push_back(
      {QStringLiteral("bank"), {40, 30}, TArtBackground::Keyed, SideColour, {}, [](QPainter& painter, int) {
         DrawBank(painter);
       }});
  // The chip lies on the side panel and on the table: its rim is smoothed
  // against a green between the two.
  pictures.push_back(
      {QStringLiteral("chip"),
       {23, 23},
       TArtBackground::Keyed,
       TableColour,
       QColor((TableColour.red() + SideColour.red()) / 2, (TableColour.green() + SideColour.green()) / 2,
              (TableColour.blue() + SideColour.blue()) / 2),
       [](QPainter& painter, int) { DrawChip(painter); }});
  // DrawLogo takes the scale itself, because its cards need it for their corner indexes.
  opaque("logo", {242, 100}, Qt::black, DrawLogo);
  opaque("title", {200, 76}, Qt::black, [](QPainter& painter, int) { DrawTitle(painter); });
  opaque("arrow_up", {15, 15}, Qt::black, [](QPainter& painter, int) { DrawArrow(painter, true); });
  opaque("arrow_down", {15, 15}, Qt::black, [](QPainter& painter, int) { DrawArrow(painter, false); });
  opaque("logo2", {63, 64}, Qt::black, [](QPainter& painter, int) { DrawSecondLogo(painter); });
  return pictures;
}

// SVG path data of a painter path, whose arcs are already cubic curves.
QString PathData(const QPainterPath& path) {
  QString data;
  QTextStream out(&data);
  // These are five significant digits, not five decimals: 128.1234 is written as 128.12.
  out.setRealNumberPrecision(5);
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    switch (element.type) {
    // A further move closes the subpath before it, so a letter with a hole becomes two closed
    // outlines. The Z after the loop closes the last one.
    case QPainterPath::MoveToElement: out << (i > 0 ? "ZM" : "M") << element.x << ' ' << element.y; break;
    case QPainterPath::LineToElement: out << 'L' << element.x << ' ' << element.y; break;
    // Qt stores a curve as this element, the first control point, and two data elements, the
    // second control point and the end. Together they give the six numbers of one C command.
    case QPainterPath::CurveToElement: out << 'C' << element.x << ' ' << element.y; break;
    case QPainterPath::CurveToDataElement: out << ' ' << element.x << ' ' << element.y; break;
    }
  }
  out << 'Z';
  return data;
}

} // namespace

const std::vector<TArtPicture>& Catalogue() {
  // Built on the first call and kept until the program ends, so references to it stay valid.
  static const std::vector<TArtPicture> pictures = Make();
  return pictures;
}

QImage Render(const TArtPicture& picture, int scale) {
  QImage image(picture.Size * scale, QImage::Format_ARGB32_Premultiplied);
  // A valid Edge takes the background's place while drawing, so that the smoothed rim mixes with
  // it.
  const QColor behind = picture.Edge.isValid() ? picture.Edge : picture.Background;
  image.fill(picture.Kind == TArtBackground::Clear ? QColor(Qt::transparent) : behind);
  {
    // The inner block ends the painter before the image is converted or its pixels are touched.
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    picture.Draw(painter, scale);
  }
  if (picture.Kind == TArtBackground::Clear)
    return image.convertToFormat(QImage::Format_ARGB32);
  // RGB32 pixels are opaque 32-bit values in the same form as rgb() returns, so the loop below can
  // compare them whole.
  image = image.convertToFormat(QImage::Format_RGB32);
  if (picture.Edge.isValid()) {
    const QRgb from = picture.Edge.rgb();
    const QRgb to = picture.Background.rgb();
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      // Just exact matches change, and blended rim pixels keep their mix. Art that comes out in
      // exactly the Edge colour turns into background too, so a drawing must not use that colour.
      for (int x = 0; x < image.width(); ++x)
        if (line[x] == from)
          line[x] = to;
    }
  }
  return image.convertToFormat(QImage::Format_RGB888);
}

QImage RenderIcon(int size) {
  constexpr qreal Drawn = 256;
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The chip is laid out on a 256 unit square whatever the size: at 32 pixels a unit is an
    // eighth of a pixel.
    painter.scale(size / Drawn, size / Drawn);
    DrawTitleChip(painter, QPointF(Drawn / 2, Drawn / 2), Drawn / 2 - 2);
  }
  return image.convertToFormat(QImage::Format_ARGB32);
}

// The shares of the radius repeat those in DrawTitleChip and DrawEmblem, so a change there has to
// be made here too. The finished text needs no font, but the letter's outline is taken from one
// here.
QString IconSvg() {
  // The same chip as RenderIcon, recorded as paths so no font is needed.
  constexpr qreal Drawn = 256;
  const QPointF centre(Drawn / 2, Drawn / 2);
  const qreal radius = Drawn / 2 - 2;
  QString svg;
  QTextStream out(&svg);
  const auto colour = [](const QColor& c) { return c.name(); };
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
  out << "  <title>Druvelo</title>\n";
  out << "  <circle cx=\"128\" cy=\"128\" r=\"" << radius << "\" fill=\"" << colour(ChipRed) << "\"/>\n";
  constexpr int Marks = 8;
  constexpr qreal MarkSpan = 20;
  for (int mark = 0; mark < Marks; ++mark)
    out << "  <path fill=\"" << colour(ChipWhite) << "\" d=\""
        << PathData(RingSegment(centre, radius * 0.7, radius, mark * 360.0 / Marks + 22.5 - MarkSpan / 2,
                                MarkSpan))
        << "\"/>\n";
  out << "  <circle cx=\"128\" cy=\"128\" r=\"" << radius * 0.64 << "\" fill=\"" << colour(ChipBlack)
      << "\"/>\n";
  out << "  <circle cx=\"128\" cy=\"128\" r=\"" << radius * 0.56 << "\" fill=\"none\" stroke=\""
      << colour(ChipWhite) << "\" stroke-width=\"" << radius * 0.035 << "\"/>\n";
  // With a radius of 126 the lozenge is 103.32 high, from 76.34 to 179.66, and reaches about 40.3
  // to either side of 128.
  const qreal height = radius * 0.82;
  const qreal half = height / 2;
  const qreal halfWidth = half * 0.78;
  out << "  <path fill=\"" << colour(ChipWhite) << "\" d=\"M128 " << 128 - half << 'L' << 128 + halfWidth
      << " 128L128 " << 128 + half << 'L' << 128 - halfWidth << " 128Z\"/>\n";
  QPainterPath letter;
  letter.addText(0, 0, ArtFont(height * 0.46, true), QStringLiteral("D"));
  letter.translate(centre - letter.boundingRect().center());
  out << "  <path fill=\"" << colour(ChipRed) << "\" d=\"" << PathData(letter) << "\"/>\n";
  out << "</svg>\n";
  return svg;
}
