#pragma once

// The drawing vocabulary of the game's art: its colours, the four suits, the
// casino chips and the emblem. Every picture is made of these, so a change of
// style is made here once.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <vector>

// Colours the table view depends on; these are checked pixel by pixel.
inline const QColor TableColour(82, 119, 88);
inline const QColor SideColour(62, 90, 65);
inline const QColor OutlineColour(121, 163, 127);
inline const QColor PressedColour(125, 153, 130);

// Colours of the art itself.
inline const QColor CardWhite(255, 255, 255);
inline const QColor CardRim(52, 52, 58);
inline const QColor SuitRed(204, 22, 36);
inline const QColor SuitBlack(22, 22, 26);
inline const QColor BackField(222, 78, 36);
inline const QColor BackLattice(200, 60, 26);
inline const QColor BackLight(255, 236, 206);
inline const QColor ChipBlack(24, 24, 28);
inline const QColor ChipRed(206, 28, 40);
inline const QColor ChipWhite(244, 244, 240);
inline const QColor ChipOrange(246, 142, 22);
inline const QColor ArrowLight(255, 178, 56);
inline const QColor ArrowDark(232, 108, 0);

enum class TSuit { Diamonds = 1, Clubs, Hearts, Spades };

// Loads the bundled Liberation Sans from ROOT/assets/fonts, so the art is the
// same on every machine. False when the files are missing.
bool LoadFonts(const QString& root);
QFont ArtFont(qreal pixelSize, bool bold);

QColor SuitColour(TSuit suit);
// A suit drawn from its shapes, centred on `centre`, `height` pixels high,
// turned upside down for the lower half of a card.
void DrawSuit(QPainter& painter, TSuit suit, QPointF centre, qreal height, bool upsideDown);
// Width of a suit drawn `height` pixels high.
qreal SuitWidth(TSuit suit, qreal height);

// A piece of a ring between two radii, from `startDegrees` counter-clockwise
// over `spanDegrees`, as the edge marks of a chip.
QPainterPath RingSegment(QPointF centre, qreal inner, qreal outer, qreal startDegrees, qreal spanDegrees);

// The game's emblem: a lozenge holding a bold D. Filled, it is the light logo
// on the card back; outlined, the faint mark in the empty card places.
void DrawEmblem(QPainter& painter, QPointF centre, qreal height, const QColor& lozenge, const QColor& letter,
                bool filled);

// The red, white and black chip of the title and the program icon, seen from
// above, `radius` pixels.
void DrawTitleChip(QPainter& painter, QPointF centre, qreal radius);
