// druvelo-art: draws every picture of the game, at 1x and at 2x, the program
// icon and a contact sheet of it all. Run it from the project's root after a
// change of style and commit what it writes:
//
//   build/druvelo-art [ROOT]
//
// It writes ROOT/assets/pictures/NAME.png and NAME@2x.png,
// ROOT/assets/icons/druvelo-SIZE.png and druvelo.svg, and ROOT/docs/art.png.

#include "tools/art/Catalogue.h"
#include "tools/art/Shapes.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <array>
#include <cstdio>

namespace {

// The value 2 goes with the literal "@2x" suffix and the "at 2x" heading in main, so the three
// have to change together.
constexpr int HighScale = 2;
constexpr std::array<int, 6> IconSizes = {16, 32, 48, 64, 128, 256};

// Reports a failed write on stderr and returns false instead of stopping, so main can go on with
// the other pictures and still end with status 1.
bool Save(const QImage& image, const QString& path) {
  if (image.save(path, "PNG"))
    return true;
  std::fprintf(stderr, "druvelo-art: cannot write %s\n", qPrintable(path));
  return false;
}

// The contact sheet lays its pictures out in rows under headings, at their
// own pixels, on a neutral grey that shows both the table's greens and the
// screens' black.
class TSheet {
public:
  // A heading is stored as an item with a null image, which is how Paint tells it from a picture.
  // Closing the row first puts it below the tallest picture so far.
  void Heading(const QString& text) {
    NewRow();
    FItems.push_back({text, {}, QPoint(Margin, FY + HeadingGap)});
    FY += HeadingGap + HeadingHeight;
  }
  void Add(const QImage& image, const QString& caption) {
    const int captionHeight = caption.isEmpty() ? 0 : CaptionHeight;
    // Wraps when the picture would cross the right margin, at x = 1460 - 16 = 1444. If the row is
    // still empty, NewRow changes nothing, so a very wide picture leaves no blank row above it.
    if (FX + image.width() > Width - Margin)
      NewRow();
    FItems.push_back({caption, image, QPoint(FX, FY)});
    // A small icon can be narrower than its caption, so the step to the next picture takes the
    // wider of the two. The font must be the one Paint uses for captions, or neighbours could
    // overlap.
    const int captionWidth =
        caption.isEmpty() ? 0 : QFontMetrics(ArtFont(CaptionHeight - 5, false)).horizontalAdvance(caption);
    FX += std::max(image.width(), captionWidth) + Gap;
    FRowHeight = std::max(FRowHeight, image.height() + captionHeight);
  }
  QImage Paint() {
    // Moves FY past the last row; without this the sheet's height would leave that row out.
    NewRow();
    QImage sheet(Width, FY + Margin, QImage::Format_RGB32);
    sheet.fill(QColor(104, 104, 108));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const TItem& item : FItems) {
      if (item.Image.isNull()) {
        painter.setFont(ArtFont(HeadingHeight - 4, true));
        painter.setPen(Qt::white);
        painter.drawText(QRect(item.At, QSize(Width, HeadingHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                         item.Text);
        continue;
      }
      painter.drawImage(item.At, item.Image);
      if (!item.Text.isEmpty()) {
        painter.setFont(ArtFont(CaptionHeight - 5, false));
        painter.setPen(QColor(230, 230, 230));
        painter.drawText(QRect(item.At + QPoint(0, item.Image.height()), QSize(Width, CaptionHeight)),
                         Qt::AlignLeft | Qt::AlignVCenter, item.Text);
      }
    }
    return sheet;
  }

private:
  struct TItem {
    QString Text;
    QImage Image;
    QPoint At;
  };
  static constexpr int Width = 1460;
  static constexpr int Margin = 16;
  static constexpr int Gap = 6;
  static constexpr int HeadingGap = 10;
  static constexpr int HeadingHeight = 24;
  static constexpr int CaptionHeight = 16;

  // A row 112 pixels high moves FY down by 118, the gap included. An empty row adds nothing, so
  // repeated calls are harmless.
  void NewRow() {
    FY += FRowHeight + (FRowHeight > 0 ? Gap : 0);
    FX = Margin;
    FRowHeight = 0;
  }

  std::vector<TItem> FItems;
  int FX = Margin;
  int FY = Margin;
  int FRowHeight = 0;
};

} // namespace

int main(int argc, char** argv) {
  // Qt picks its platform while QGuiApplication is constructed, so this has to come first. With
  // "offscreen" the program needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  if (argc > 2 || root.startsWith(QLatin1Char('-'))) {
    std::fputs("usage: druvelo-art [ROOT]\n", stderr);
    return 2;
  }
  if (!LoadFonts(root)) {
    std::fprintf(stderr, "druvelo-art: no fonts in %s/assets/fonts\n", qPrintable(root));
    return 1;
  }
  const QString pictures = root + QStringLiteral("/assets/pictures/");
  const QString icons = root + QStringLiteral("/assets/icons/");
  // The results are not looked at here: a folder that could not be made shows up as a failed save
  // below.
  QDir().mkpath(pictures);
  QDir().mkpath(icons);
  QDir().mkpath(root + QStringLiteral("/docs"));

  bool ok = true;
  TSheet sheet;
  // Draws the pictures that `wanted` accepts, and puts on the sheet the same image it saves.
  const auto section = [&](const QString& title, int scale, auto wanted) {
    sheet.Heading(title);
    for (const TArtPicture& picture : Catalogue()) {
      if (!wanted(picture))
        continue;
      const QImage image = Render(picture, scale);
      const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
      // Save stands to the left of &&, so it runs even after an earlier failure, while `ok` stays
      // false once it is false.
      ok = Save(image, pictures + picture.Name + suffix + QStringLiteral(".png")) && ok;
      const bool card = picture.Name.startsWith(QStringLiteral("card"));
      sheet.Add(image, card ? QString() : picture.Name + suffix);
    }
  };
  const auto isCard = [](const TArtPicture& picture) { return picture.Kind == TArtBackground::Clear; };
  const auto onTable = [](const TArtPicture& picture) {
    return picture.Kind != TArtBackground::Clear && picture.Background != QColor(Qt::black);
  };
  // This test ignores Kind, so a Clear picture must not have a black Background, or it would be
  // drawn and saved under two headings.
  const auto onBlack = [](const TArtPicture& picture) { return picture.Background == QColor(Qt::black); };
  for (int scale : {1, HighScale}) {
    const QString at = scale == 1 ? QStringLiteral(" at 1x") : QStringLiteral(" at 2x");
    section(QStringLiteral("Cards") + at, scale, isCard);
    section(QStringLiteral("Table") + at, scale, onTable);
    section(QStringLiteral("Intro, help and about") + at, scale, onBlack);
  }
  sheet.Heading(QStringLiteral("Program icon"));
  for (int size : IconSizes) {
    const QImage icon = RenderIcon(size);
    ok = Save(icon, icons + QStringLiteral("druvelo-%1.png").arg(size)) && ok;
    sheet.Add(icon, QString::number(size));
  }
  QFile svg(icons + QStringLiteral("druvelo.svg"));
  if (svg.open(QIODevice::WriteOnly | QIODevice::Truncate))
    ok = svg.write(IconSvg().toUtf8()) > 0 && ok;
  else
    ok = false;
  // Painted last, when the sections and the icons have all been added.
  ok = Save(sheet.Paint(), root + QStringLiteral("/docs/art.png")) && ok;
  return ok ? 0 : 1;
}
