#pragma once

// The pictures the screens draw, loaded from the program's resources once and
// kept. On a screen of pixel ratio 2 or more the picture drawn at double size
// (name@2x.png) is used, so nothing is upscaled.

#include <QPixmap>
#include <QString>

// The picture as drawn, opaque where it is opaque in its file.
QPixmap Picture(const QString& name);
// The picture without its background: every pixel of the colour of its
// bottom-left pixel is left out.
QPixmap TransparentPicture(const QString& name);
// The pixel ratio the pictures are chosen for: 1 or 2. It is the highest
// ratio among the screens, so that no picture is ever blown up; a screen of
// ratio 1 beside one of ratio 2 shows the double-size pictures scaled down.
int PictureScale();
