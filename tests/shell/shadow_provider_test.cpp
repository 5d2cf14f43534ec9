// Drop shadows drawn as images: the fall-off across the box's edge, the stretchable middle the
// page's BorderImage relies on, and ids that must not make an image.
#include <gtest/gtest.h>

#include <QImage>

#include "ui/shadow_provider.h"

using kest::ui::drawShadow;
using kest::ui::ShadowProvider;

namespace {

int alphaAt(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)); }

TEST(Shadow, FallsOffAcrossTheEdge) {
  // A 40x30 box with corners of 8 and a spread of 4: margins of 4 around it.
  const QImage image = drawShadow(QSize(40, 30), 8, 4, QColor(0, 0, 0, 128));
  ASSERT_EQ(image.size(), QSize(48, 38));
  EXPECT_EQ(alphaAt(image, 24, 19), 128);  // the middle of the box
  EXPECT_EQ(alphaAt(image, 0, 0), 0);      // beyond the fall-off of the rounded corner
  EXPECT_EQ(alphaAt(image, 1, 1), 0);      // still outside: the corner is round
  EXPECT_EQ(alphaAt(image, 24, 0), 8);     // half a pixel in from the outer end of the ramp
  // Along the middle row the shadow grows from nothing to full, half strength on the edge.
  int previous = -1;
  for (int x = 0; x <= 12; ++x) {
    const int alpha = alphaAt(image, x, 19);
    EXPECT_GE(alpha, previous) << "x = " << x;
    previous = alpha;
  }
  EXPECT_NEAR(alphaAt(image, 3, 19) + alphaAt(image, 4, 19), 128, 1);  // either side of the edge
  EXPECT_EQ(alphaAt(image, 8, 19), 128);
  // Mirrored about both axes.
  for (auto [x, y] : {std::pair{2, 3}, {6, 1}, {10, 7}, {3, 15}})
    EXPECT_EQ(image.pixel(x, y), image.pixel(47 - x, 37 - y)) << x << "," << y;
}

TEST(Shadow, ColourIsPremultiplied) {
  const QImage image = drawShadow(QSize(20, 20), 0, 2, QColor(200, 100, 0, 128));
  const QRgb middle = image.pixel(12, 12);
  EXPECT_EQ(qAlpha(middle), 128);
  EXPECT_EQ(qRed(middle), 100);
  EXPECT_EQ(qGreen(middle), 50);
  EXPECT_EQ(qBlue(middle), 0);
}

// The page stretches the middle pixel of a box just long enough for its two corners and fall-offs
// (2 * reach + 1, reach = ceil(radius + spread)) along a longer side: the short box must have the
// long box's corners and its middle the long box's straight edge, row for row.
TEST(Shadow, ShortBoxStretchesToTheLongOne) {
  struct Case {
    qreal radius;
    qreal spread;
  };
  for (const Case c : {Case{12, 6.86}, Case{0, 3.5}, Case{20, 0}, Case{4.5, 10}}) {
    const int margin = static_cast<int>(std::ceil(c.spread));
    const int reach = static_cast<int>(std::ceil(c.radius + c.spread));
    const int shortSide = 2 * reach + 1;
    const int height = 2 * reach + 20;
    const QImage small = drawShadow(QSize(shortSide, height), c.radius, c.spread, Qt::black);
    const QImage large = drawShadow(QSize(300, height), c.radius, c.spread, Qt::black);
    const int border = margin + reach;
    for (int y = 0; y < small.height(); ++y) {
      for (int x = 0; x < border; ++x) {
        ASSERT_EQ(small.pixel(x, y), large.pixel(x, y)) << "left corner " << x << "," << y;
        ASSERT_EQ(small.pixel(small.width() - 1 - x, y), large.pixel(large.width() - 1 - x, y))
            << "right corner " << x << "," << y;
      }
      for (int x = border; x < large.width() - border; ++x)
        ASSERT_EQ(small.pixel(border, y), large.pixel(x, y)) << "edge " << x << "," << y;
    }
  }
}

TEST(ShadowProvider, MakesImagesOnlyForWellFormedIds) {
  ShadowProvider provider;
  QSize size;
  const QImage image = provider.requestImage("40x30/8.0/6.86/29000000", &size, {});
  EXPECT_EQ(image.size(), QSize(54, 44));
  EXPECT_EQ(size, image.size());
  EXPECT_EQ(qAlpha(image.pixel(27, 22)), 0x29);

  for (const char* id : {"", "40x30/8/4", "40/8/4/29000000", "0x30/8/4/29000000",
                         "-5x30/8/4/29000000", "40x30/8/4/notacolour", "99999x30/8/4/29000000"}) {
    size = QSize(1, 1);
    EXPECT_TRUE(provider.requestImage(id, &size, {}).isNull()) << id;
    EXPECT_TRUE(size.isEmpty()) << id;
  }
  // Odd numbers are tamed rather than trusted.
  EXPECT_EQ(provider.requestImage("10x10/nan/1e9/ff000000", &size, {}).size(), QSize(138, 138));
}

}  // namespace
