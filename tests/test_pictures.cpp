// The pictures as the game loads them from its resources: their sizes at both
// scales, the transparency the table view relies on, and the colours it lines
// them up against.

#include <QColor>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <queue>
#include <string>
#include <vector>

namespace {

// These colours are compared exactly, with no tolerance, so a picture saved with a shade one step
// off fails. They are opaque, and a clear or half-clear pixel never equals them.
const QColor Table(82, 119, 88);
const QColor Side(62, 90, 65);
const QColor Outline(121, 163, 127);
const QColor Pressed(125, 153, 130);
const QColor Black(0, 0, 0);

enum class TLook {
  Card,       // drawn through its alpha channel
  OnTable,    // opaque, on the table colour
  OnBlack,    // opaque, on the black of the intro, help and about screens
  KeyedSide,  // the game leaves out its bottom-left colour, the side colour
  KeyedTable, // the same with the table colour
};

// Name is the bare resource name, without folder, scale suffix or extension, which Load adds.
// Width and Height are in 1x pixels and get multiplied by the scale under test.
struct TPictureCase {
  QString Name;
  int Width, Height;
  TLook Look;
};

// The one list that the size, card and key colour tests walk, each picking its pictures by Look. A
// new picture added here is checked at both scales, so both of its files must exist.
std::vector<TPictureCase> Pictures() {
  std::vector<TPictureCase> cases;
  // The number is padded to two digits, so the names run from card00 to card24.
  for (int index = 0; index <= 24; ++index)
    cases.push_back({QStringLiteral("card%1").arg(index, 2, 10, QLatin1Char('0')), 50, 70, TLook::Card});
  cases.insert(cases.end(), {
                                {QStringLiteral("slots"), 278, 74, TLook::OnTable},
                                {QStringLiteral("tools"), 278, 29, TLook::OnTable},
                                {QStringLiteral("accept_pressed"), 83, 29, TLook::OnTable},
                                {QStringLiteral("bet_pressed"), 46, 29, TLook::OnTable},
                                {QStringLiteral("bank"), 40, 30, TLook::KeyedSide},
                                {QStringLiteral("chip"), 23, 23, TLook::KeyedTable},
                                {QStringLiteral("logo"), 242, 100, TLook::OnBlack},
                                {QStringLiteral("title"), 200, 76, TLook::OnBlack},
                                {QStringLiteral("arrow_up"), 15, 15, TLook::OnBlack},
                                {QStringLiteral("arrow_down"), 15, 15, TLook::OnBlack},
                                {QStringLiteral("logo2"), 63, 64, TLook::OnBlack},
                            });
  return cases;
}

// Every test of a picture reads its pixels through this. A missing file yields a null image
// instead of an error, so a caller must check for that. The conversion to ARGB32 lets the tests
// compare pixels and alpha in one format, whatever the file stores.
QImage Load(const QString& name, int scale) {
  const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
  return QImage(QStringLiteral(":/pictures/") + name + suffix + QStringLiteral(".png"))
      .convertToFormat(QImage::Format_ARGB32);
}

QString Describe(const TPictureCase& picture, int scale) {
  return picture.Name + QStringLiteral(" at ") + QString::number(scale) + QStringLiteral("x");
}

::testing::AssertionResult HasColour(const QImage& image, int x, int y, const QColor& colour) {
  // The equality covers alpha as well as red, green and blue.
  const QColor found = image.pixelColor(x, y);
  if (found == colour)
    return ::testing::AssertionSuccess();
  // Naming the pixel and both colours here is what makes a failure inside the loops readable, as
  // the assertion itself would only show a false result.
  return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << qPrintable(found.name())
                                       << ", expected " << qPrintable(colour.name());
}

// The parameter is the scale, 1 or 2, so each TEST_P below runs once for each of them.
class PictureTest : public ::testing::TestWithParam<int> {};

TEST_P(PictureTest, EveryPictureHasItsSizeAndBackground) {
  const int scale = GetParam();
  // An ASSERT leaves the whole test, so the first missing or wrongly sized picture ends the run at
  // this scale, while a failed EXPECT lets the loop go on to the next picture.
  for (const TPictureCase& picture : Pictures()) {
    SCOPED_TRACE(Describe(picture, scale).toStdString());
    const QImage image = Load(picture.Name, scale);
    // This has to come before the pixel reads, since a null image has no corners to look at.
    ASSERT_FALSE(image.isNull());
    // For example slots, 278 by 74, must be 556 by 148 at 2x.
    ASSERT_EQ(image.size(), QSize(picture.Width, picture.Height) * scale);
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    // Cards have no background colour to compare; their alpha is checked by the next test.
    switch (picture.Look) {
    case TLook::Card: break;
    case TLook::OnTable:
    case TLook::OnBlack: {
      const QColor background = picture.Look == TLook::OnTable ? Table : Black;
      // All four corners must carry the background, so that the picture's edge does not stand out
      // from the surface it is drawn on.
      for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        EXPECT_TRUE(HasColour(image, corner.x(), corner.y(), background));
      break;
    }
    // For the keyed pictures only the bottom-left pixel counts, because the key is taken from
    // there. KeyColourOnlySurroundsTheArt reads its key from the same pixel without checking which
    // colour it is, so it relies on this check.
    case TLook::KeyedSide: EXPECT_TRUE(HasColour(image, 0, bottom, Side)); break;
    case TLook::KeyedTable: EXPECT_TRUE(HasColour(image, 0, bottom, Table)); break;
    }
    // Everything but the cards is a 24-bit picture, opaque to the last pixel.
    if (picture.Look != TLook::Card) {
      // The file is read again without Load, because an image converted to ARGB32 reports an alpha
      // channel whatever the file held.
      EXPECT_FALSE(
          QImage(QStringLiteral(":/pictures/") + picture.Name + QStringLiteral(".png")).hasAlphaChannel());
    }
  }
}

// Around every card a ring of table shows, and its rounded corners let the
// table through; the rim and face themselves are solid.
TEST_P(PictureTest, CardsAreClearAroundTheirRoundedShape) {
  // The scale doubles as the width of the clear ring: one pixel at 1x, two at 2x.
  const int s = GetParam();
  for (const TPictureCase& picture : Pictures()) {
    if (picture.Look != TLook::Card)
      continue;
    SCOPED_TRACE(Describe(picture, s).toStdString());
    const QImage image = Load(picture.Name, s);
    const int width = image.width();
    const int height = image.height();
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y) {
        // At 2x a card is 100 by 140, so the ring is columns 0, 1, 98 and 99 and rows 0, 1, 138
        // and 139.
        const bool ring = x < s || y < s || x >= width - s || y >= height - s;
        if (ring) {
          // ASSERT stops at the first bad pixel; a card with a filled background would otherwise
          // report hundreds of them.
          ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << "ring pixel " << x << "," << y;
        }
      }
    // The outermost pixel of each rounded corner of the visible card.
    for (const QPoint corner : {QPoint(s, s), QPoint(width - 1 - s, s), QPoint(s, height - 1 - s),
                                QPoint(width - 1 - s, height - 1 - s)})
      EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
    // Mid-edges of the rim and the middle of the card are opaque.
    for (const QPoint solid :
         {QPoint(s, height / 2), QPoint(width - 1 - s, height / 2), QPoint(width / 2, s),
          QPoint(width / 2, height - 1 - s), QPoint(width / 2 + 8 * s, height / 2 + 8 * s)})
      EXPECT_EQ(qAlpha(image.pixel(solid)), 255) << "solid " << solid.x() << "," << solid.y();
  }
}

// A transparent picture loses every pixel of its key colour, so the key may
// only occur in the background around the art, never as a hole inside it.
TEST_P(PictureTest, KeyColourOnlySurroundsTheArt) {
  // Works as a flood fill from the border: every key-coloured pixel on the edge is a start, the
  // fill spreads through touching pixels of the key colour, and a key pixel it never reaches must
  // be enclosed by the art.
  const int scale = GetParam();
  for (const TPictureCase& picture : Pictures()) {
    if (picture.Look != TLook::KeyedSide && picture.Look != TLook::KeyedTable)
      continue;
    SCOPED_TRACE(Describe(picture, scale).toStdString());
    const QImage image = Load(picture.Name, scale);
    const QRgb key = image.pixel(0, image.height() - 1);
    // One flag for each pixel, row by row, so (x, y) sits at y * width + x. In the 40 pixel wide
    // bank, (3, 2) is flag 83.
    std::vector<bool> outside(static_cast<std::size_t>(image.width() * image.height()), false);
    std::queue<QPoint> open;
    // Takes any coordinates and drops those outside the image, already seen or of another colour,
    // so the loops below need no checks of their own. A pixel is marked when it is queued, not
    // when it is taken out, so it enters the queue at most once and the fill comes to an end.
    const auto visit = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
      auto seen = outside.begin() + y * image.width() + x;
      if (*seen || image.pixel(x, y) != key)
        return;
      *seen = true;
      open.push(QPoint(x, y));
    };
    // The fill starts from the whole border, not just the key pixel, because art that touches the
    // edge can split the background into separate areas.
    for (int x = 0; x < image.width(); ++x) {
      visit(x, 0);
      visit(x, image.height() - 1);
    }
    // The corners are visited a second time here, which the seen flag makes harmless.
    for (int y = 0; y < image.height(); ++y) {
      visit(0, y);
      visit(image.width() - 1, y);
    }
    // Only the four direct neighbours count. A key pixel that meets the background just diagonally
    // is therefore reported as a hole.
    while (!open.empty()) {
      const QPoint at = open.front();
      open.pop();
      visit(at.x() + 1, at.y());
      visit(at.x() - 1, at.y());
      visit(at.x(), at.y() + 1);
      visit(at.x(), at.y() - 1);
    }
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == key) {
          ASSERT_TRUE(outside[static_cast<std::size_t>(y * image.width() + x)])
              << "hole at " << x << "," << y;
        }
  }
}

// Points of the outlines the table view lines its buttons, bet box and cards
// up with, in 1x pixels; at 2x each covers a 2 x 2 block.
struct TProbe {
  QString Name;
  int X, Y;
  QColor Colour;
};

TEST_P(PictureTest, OutlinesLieOnTheirPixels) {
  const int s = GetParam();
  // Many probes come in pairs, an outline pixel and its neighbour in the table colour, so that a
  // shift by a single pixel fails. In tools, x 0 must be table and x 1 outline.
  std::vector<TProbe> probes = {
      // Accept x 1 to 81, Bet x 103 to 146, the bet box x 150 to 276, y 1 to 27.
      {QStringLiteral("tools"), 1, 14, Outline},         {QStringLiteral("tools"), 0, 14, Table},
      {QStringLiteral("tools"), 81, 14, Outline},        {QStringLiteral("tools"), 82, 14, Table},
      {QStringLiteral("tools"), 20, 1, Outline},         {QStringLiteral("tools"), 20, 27, Outline},
      {QStringLiteral("tools"), 20, 28, Table},          {QStringLiteral("tools"), 102, 14, Table},
      {QStringLiteral("tools"), 103, 14, Outline},       {QStringLiteral("tools"), 146, 14, Outline},
      {QStringLiteral("tools"), 147, 14, Table},         {QStringLiteral("tools"), 149, 14, Table},
      {QStringLiteral("tools"), 150, 14, Outline},       {QStringLiteral("tools"), 276, 14, Outline},
      {QStringLiteral("tools"), 277, 14, Table},         {QStringLiteral("tools"), 200, 14, Table},
      {QStringLiteral("tools"), 200, 1, Outline},        {QStringLiteral("tools"), 200, 27, Outline},
      {QStringLiteral("accept_pressed"), 0, 14, Table},  {QStringLiteral("accept_pressed"), 1, 14, Outline},
      {QStringLiteral("accept_pressed"), 4, 6, Pressed}, {QStringLiteral("accept_pressed"), 81, 14, Outline},
      {QStringLiteral("accept_pressed"), 82, 14, Table}, {QStringLiteral("accept_pressed"), 40, 27, Outline},
      {QStringLiteral("bet_pressed"), 0, 14, Table},     {QStringLiteral("bet_pressed"), 1, 14, Outline},
      {QStringLiteral("bet_pressed"), 4, 6, Pressed},    {QStringLiteral("bet_pressed"), 44, 14, Outline},
      {QStringLiteral("bet_pressed"), 45, 14, Table},    {QStringLiteral("bet_pressed"), 20, 1, Outline},
  };
  // The five slots are 52 pixels wide and repeat every 56, so their left edges are at 1, 57, 113,
  // 169 and 225. The last one ends at 225 + 51 = 276, leaving column 277 as the table margin of
  // the 278 pixel picture.
  for (int slot = 0; slot < 5; ++slot) {
    const int left = 1 + 56 * slot;
    probes.push_back({QStringLiteral("slots"), left - 1, 37, Table});
    probes.push_back({QStringLiteral("slots"), left, 37, Outline});
    // Table colour again right inside the edge: the outline is one pixel thick and the slot is not
    // filled.
    probes.push_back({QStringLiteral("slots"), left + 1, 37, Table});
    probes.push_back({QStringLiteral("slots"), left + 51, 37, Outline});
    probes.push_back({QStringLiteral("slots"), left + 52, 37, Table});
    // Ten pixels in from the left, the top edge is at row 1 and the bottom edge at row 72; row 73
    // is the last of the picture and belongs to the table.
    probes.push_back({QStringLiteral("slots"), left + 10, 1, Outline});
    probes.push_back({QStringLiteral("slots"), left + 10, 72, Outline});
    probes.push_back({QStringLiteral("slots"), left + 10, 73, Table});
  }
  for (const TProbe& probe : probes) {
    const QImage image = Load(probe.Name, s);
    // Checks every pixel of the scaled point. At 2x the point (81, 14) covers columns 162 and 163
    // and rows 28 and 29, so an edge drawn at half the thickness fails.
    for (int dy = 0; dy < s; ++dy)
      for (int dx = 0; dx < s; ++dx)
        EXPECT_TRUE(HasColour(image, probe.X * s + dx, probe.Y * s + dy, probe.Colour))
            << qPrintable(probe.Name) << " at " << s << "x, 1x point " << probe.X << "," << probe.Y;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // A test name suffix may hold only letters, digits and underscores, so
                           // the scales become x1 and x2.
                           return "x" + std::to_string(info.param);
                         });

TEST(ProgramIcon, IsAChipAtEverySizeAndScalable) {
  for (int size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage icon =
        QImage(QStringLiteral(":/icons/druvelo-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
    // A missing icon is caught here too, since a null image has size 0 by 0. It must hold before
    // the pixel reads below.
    ASSERT_EQ(icon.size(), QSize(size, size));
    // Round: clear in the corners, solid in the middle.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    // The opposite corner as well, so a circle shifted towards one side does not pass.
    EXPECT_EQ(qAlpha(icon.pixel(size - 1, size - 1)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
  }
  // The file must stay open and alive for as long as the reader uses it.
  QFile svg(QStringLiteral(":/icons/druvelo.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  QXmlStreamReader reader(&svg);
  // Moves to the root element, which is thus already consumed when the counting below starts.
  ASSERT_TRUE(reader.readNextStartElement());
  EXPECT_EQ(reader.name(), QStringLiteral("svg"));
  EXPECT_EQ(reader.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 256 256"));
  int shapes = 0;
  // Counts every element below the root at any depth, whatever its kind. The loop also ends on
  // malformed XML, because atEnd is true after an error, so hasError has to be asked afterwards.
  while (!reader.atEnd())
    if (reader.readNext() == QXmlStreamReader::StartElement)
      ++shapes;
  EXPECT_FALSE(reader.hasError()) << qPrintable(reader.errorString());
  EXPECT_GT(shapes, 3);
}

} // namespace
