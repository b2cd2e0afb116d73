#pragma once

// Every picture the screens draw, by the name the game loads it under, with
// its size at 96 dots per inch and how the game shows it.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

enum class TArtBackground {
  Clear,  // drawn through its alpha channel (the cards)
  Opaque, // a 24-bit picture on a solid background
  Keyed,  // the game leaves out every pixel of the bottom-left pixel's colour
};

struct TArtPicture {
  QString Name;
  QSize Size;
  TArtBackground Kind;
  // The colour behind the art, and for a keyed picture the colour left out.
  QColor Background;
  // For a keyed picture whose edge lands on more than one colour: its edge is
  // smoothed against this colour, which is then replaced by the background.
  QColor Edge;
  // Draws in the picture's own pixels; the painter is already scaled, and
  // `scale` tells what pixel ratio the art is made for.
  std::function<void(QPainter&, int scale)> Draw;
};

const std::vector<TArtPicture>& Catalogue();
QImage Render(const TArtPicture& picture, int scale);

// The program icon at `size` pixels with a transparent background, and the
// same drawing as scalable vector text.
QImage RenderIcon(int size);
QString IconSvg();
