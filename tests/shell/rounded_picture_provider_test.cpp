// Pictures cut to rounded corners once, when decoded: the ids the page builds and those that must
// not make an image, where each fill mode places the picture, the antialiased corners, and the
// sampling a texture would have given.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <cmath>

#include "ui/rounded_picture_provider.h"

using kest::ui::cutToCorners;
using kest::ui::parseRoundedPicture;
using kest::ui::RoundedPicture;
using kest::ui::RoundedPictureProvider;

namespace {

QString roundedId(const QString& fields, const QString& url) {
  return fields + "/" + QString::fromUtf8(QUrl::toPercentEncoding(url));
}

TEST(RoundedPictureId, OnlyPicturesOnThisDeviceOfSensibleSizes) {
  const auto file = parseRoundedPicture(roundedId("82x80/10.00/2/1", "file:///tmp/a b/p.png"));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->box, QSize(82, 80));
  EXPECT_DOUBLE_EQ(file->radius, 10);
  EXPECT_EQ(file->fillMode, 2);
  EXPECT_TRUE(file->smooth);
  EXPECT_EQ(file->source.toLocalFile(), "/tmp/a b/p.png");
  EXPECT_TRUE(parseRoundedPicture(roundedId("82x80/10/1/0", "qrc:/Kest/Components/assets/p.png")));
  for (const char* fields : {"82/10/1/0", "0x80/10/1/0", "82x5000/10/1/0", "82x80/-1/1/0",
                             "82x80/10/3/0", "82x80/10/x/0"}) {
    SCOPED_TRACE(fields);
    EXPECT_FALSE(parseRoundedPicture(roundedId(fields, "file:///tmp/p.png")));
  }
  // A picture from the network is not fetched here.
  EXPECT_FALSE(parseRoundedPicture(roundedId("82x80/10/1/0", "http://127.0.0.1/p.png")));
  EXPECT_FALSE(parseRoundedPicture("82x80/10/1/0"));
}

// A red 300x200 picture in a 150x150 box with corners of 20, as each fill mode places it.
TEST(RoundedPicture, EachFillModePlacesThePictureAndCutsTheCorners) {
  QImage red(300, 200, QImage::Format_RGB32);
  red.fill(Qt::red);
  struct Case {
    const char* name;
    int fillMode;
    bool bandsEmpty;  // nothing above and below the picture
  };
  for (const Case c : {Case{"stretch", 0, false}, Case{"fit", 1, true}, Case{"crop", 2, false}}) {
    SCOPED_TRACE(c.name);
    const QImage cut = cutToCorners(red, {QSize(150, 150), 20, c.fillMode, false, {}});
    ASSERT_EQ(cut.size(), QSize(150, 150));
    EXPECT_EQ(cut.pixel(75, 75), qRgba(255, 0, 0, 255));
    EXPECT_EQ(cut.pixel(2, 75), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(cut.pixel(75, 10)), c.bandsEmpty ? 0 : 255);
    EXPECT_EQ(qAlpha(cut.pixel(75, 140)), c.bandsEmpty ? 0 : 255);
    if (!c.bandsEmpty) {
      for (auto [x, y] : {std::pair{0, 0}, {149, 0}, {0, 149}, {149, 149}, {3, 3}})
        EXPECT_EQ(qAlpha(cut.pixel(x, y)), 0) << x << "," << y;  // outside the corners
      // On the arc, a pixel is partly covered (and premultiplied).
      const QRgb edge = cut.pixel(5, 6);
      EXPECT_GT(qAlpha(edge), 0);
      EXPECT_LT(qAlpha(edge), 255);
      EXPECT_EQ(qRed(edge), qAlpha(edge));
    }
  }
}

// Unsmoothed, a picture is sampled between its four nearest pixels at each pixel's centre, the
// edge pixels repeated, as a linearly filtered texture is; smoothed, it is averaged first.
TEST(RoundedPicture, SamplesAsATextureWould) {
  QImage halves(2, 2, QImage::Format_RGB32);
  for (int y = 0; y < 2; ++y) {
    halves.setPixel(0, y, qRgb(0, 0, 0));
    halves.setPixel(1, y, qRgb(255, 255, 255));
  }
  const QImage wide = cutToCorners(halves, {QSize(4, 2), 0, 0, false, {}});
  const int expected[] = {0, 64, 191, 255};
  // Within a few levels: the filtering is done in fixed point, as a texture unit does it.
  for (int x = 0; x < 4; ++x) EXPECT_NEAR(qRed(wide.pixel(x, 0)), expected[x], 3) << x;

  QImage stripes(40, 40, QImage::Format_RGB32);
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 40; ++y) stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  const QImage averaged = cutToCorners(stripes, {QSize(10, 10), 0, 0, true, {}});
  EXPECT_NEAR(qRed(averaged.pixel(5, 5)), 128, 16);  // the stripes blend into grey
}

TEST(RoundedPicture, TheProviderReadsTheFile) {
  QTemporaryDir folder;
  QImage blue(60, 30, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  const QString file = folder.filePath("blue picture.png");
  ASSERT_TRUE(blue.save(file));
  RoundedPictureProvider provider;
  QSize size;
  const QImage cut =
      provider.requestImage(roundedId("40x40/8/2/0", QUrl::fromLocalFile(file).toString()), &size, QSize());
  EXPECT_EQ(size, QSize(40, 40));
  EXPECT_EQ(cut.pixel(20, 20), qRgba(0, 0, 255, 255));
  EXPECT_EQ(qAlpha(cut.pixel(0, 0)), 0);
  // A file that is not there, or not a picture, makes no image.
  EXPECT_TRUE(provider.requestImage(roundedId("40x40/8/2/0", QUrl::fromLocalFile(folder.filePath("none.png")).toString()),
                                    &size, QSize()).isNull());
  EXPECT_TRUE(size.isEmpty());
}

}  // namespace

namespace {

// Corners covered in the colour around a box look as the picture cut to them does over that
// colour: at every pixel, the cap over the picture gives the cut picture over the background.
TEST(CornerCaps, CoveringTheCornersEqualsCuttingThem) {
  const QColor card(249, 247, 244);
  for (const qreal radius : {10.0, 20.0, 4.5}) {
    SCOPED_TRACE(radius);
    const QImage caps = kest::ui::drawCornerCaps(radius, card);
    const int reach = static_cast<int>(std::ceil(radius));
    ASSERT_EQ(caps.size(), QSize(2 * reach + 1, 2 * reach + 1));
    EXPECT_EQ(caps.pixel(0, 0), card.rgba());           // the very corner: all background
    EXPECT_EQ(qAlpha(caps.pixel(reach, reach)), 0);     // the middle: nothing
    EXPECT_EQ(qAlpha(caps.pixel(0, reach)), 0);         // the straight edge: nothing
    // The box the caps stand for, at their own size: a blue picture cut, over the card colour.
    QImage blue(caps.size(), QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QImage cut = cutToCorners(blue, {caps.size(), radius, 0, false, {}});
    for (int y = 0; y < caps.height(); ++y)
      for (int x = 0; x < caps.width(); ++x) {
        const QRgb c = caps.pixel(x, y), p = cut.pixel(x, y);
        const int capOverBlue = qBlue(c) + (255 - qAlpha(c));  // premultiplied cap over blue
        const int cutOverCard = qBlue(p) + card.blue() * (255 - qAlpha(p)) / 255;
        EXPECT_NEAR(capOverBlue, cutOverCard, 1) << x << "," << y;
      }
  }
  kest::ui::CornerCapsProvider provider;
  QSize size;
  EXPECT_FALSE(provider.requestImage("10/FFF9F7F4", &size, QSize()).isNull());
  EXPECT_TRUE(provider.requestImage("10", &size, QSize()).isNull());
  EXPECT_TRUE(provider.requestImage("-1/FFF9F7F4", &size, QSize()).isNull());
  EXPECT_TRUE(provider.requestImage("10/nocolour", &size, QSize()).isNull());
}

}  // namespace
