#pragma once

// Pixel comparisons of rendered screens against the pictures they draw.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>

// Whether the opaque pixels of a part of a picture are on a shot, with the
// part's top-left corner at a pixel of the shot.
inline testing::AssertionResult ShowsPicture(const QImage& shot, const QImage& picture, QPoint at,
                                             QRect part = {}) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  if (part.isNull())
    part = image.rect();
  int compared = 0;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x) {
      const QRgb want = image.pixel(x, y);
      if (qAlpha(want) != 255)
        continue;
      const QPoint where = at + QPoint(x - part.left(), y - part.top());
      const QRgb got = shot.pixel(where);
      if ((got & 0xffffff) != (want & 0xffffff))
        return testing::AssertionFailure() << "pixel at " << where.x() << "," << where.y() << " is "
                                           << std::hex << got << ", the picture has " << want;
      ++compared;
    }
  if (compared == 0)
    return testing::AssertionFailure() << "nothing opaque to compare";
  return testing::AssertionSuccess();
}
