#pragma once

// The pictures the screens draw, loaded from the program's resources once and
// kept. On a screen of pixel ratio 2 or more the picture drawn at double size
// (name@2x.png) is used, so nothing is upscaled. A picture is decoded when it
// is first drawn, at the ratio in use then: the start of the program decodes
// nothing that its first frame does not show.

#include <QPixmap>
#include <QSize>
#include <QString>

// The picture as drawn, opaque where it is opaque in its file.
QPixmap Picture(const QString& name);
// The picture without its background: every pixel of the colour of its
// bottom-left pixel is left out.
QPixmap TransparentPicture(const QString& name);
// The size the picture is drawn at, in logical pixels, read from its file's
// header without decoding it.
QSize PictureSize(const QString& name);
// The pixel ratio the pictures are chosen for: 1 or 2. It is the highest
// ratio among the screens, so that no picture is ever blown up; a screen of
// ratio 1 beside one of ratio 2 shows the double-size pictures scaled down.
int PictureScale();
// How many picture files have been decoded in this run.
int PicturesDecoded();

enum class TBackground { Kept, Removed };

// A picture named when its control is made and decoded when first asked for,
// or one given whole, as tests give the table cards of their own.
class TLazyPicture {
public:
  TLazyPicture() = default;
  TLazyPicture(QString name, TBackground background);
  explicit TLazyPicture(QPixmap pixmap);

  const QPixmap& Pixmap() const;

private:
  QString FName;
  TBackground FBackground = TBackground::Kept;
  mutable QPixmap FPixmap;
};
