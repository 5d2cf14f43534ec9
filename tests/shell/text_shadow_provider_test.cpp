// Text shadows drawn as images: the ids the page builds and those that must not make an image,
// the blur, and the layout the shadow must share with its text (wrapping, line limit, alignment).
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QUrl>
#include <cmath>

#include "ui/text_shadow_provider.h"

using kest::ui::drawTextShadow;
using kest::ui::parseTextShadow;
using kest::ui::TextShadow;
using kest::ui::TextShadowProvider;

namespace {

// An id as ShadowedText builds it, with the text percent-encoded.
QString textShadowId(const QString& text, const QString& fields = "120x30/2/1.6547/29000000/20/400/0/4/1/32/0/0/Sans") {
  return fields + "/" + QString::fromUtf8(QUrl::toPercentEncoding(text));
}

TextShadow shadowOf(const QString& text, QSizeF box, qreal sigma, int wrap = 4, int align = 1) {
  TextShadow shadow;
  shadow.text = text;
  shadow.font.setPixelSize(20);
  shadow.font.setHintingPreference(QFont::PreferNoHinting);
  shadow.box = box;
  shadow.sigma = sigma;
  shadow.color = QColor(0, 0, 0, 41);
  shadow.wrapMode = wrap;
  shadow.horizontalAlignment = align;
  return shadow;
}

// The rows and columns the shadow reaches (alpha above nothing), and its total alpha.
struct Ink {
  int top = -1, bottom = -1, left = -1, right = -1;
  long total = 0;
};
Ink inkOf(const QImage& image) {
  Ink ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (const int a = qAlpha(image.pixel(x, y)); a > 0) {
        ink.total += a;
        if (ink.top < 0) ink.top = y;
        ink.bottom = y;
        if (ink.left < 0 || x < ink.left) ink.left = x;
        ink.right = std::max(ink.right, x);
      }
  return ink;
}

TEST(TextShadowId, ReadsWhatThePageAsksFor) {
  const auto shadow = parseTextShadow(textShadowId("50% / #1 – é"));
  ASSERT_TRUE(shadow);
  EXPECT_EQ(shadow->text, QString::fromUtf8("50% / #1 – é"));
  EXPECT_EQ(shadow->box, QSizeF(120, 30));
  EXPECT_EQ(shadow->scale, 2);
  EXPECT_NEAR(shadow->sigma, 1.6547, 1e-9);
  EXPECT_EQ(shadow->color, QColor(0, 0, 0, 0x29));
  EXPECT_EQ(shadow->font.pixelSize(), 20);
  EXPECT_EQ(shadow->font.family(), "Sans");
  EXPECT_EQ(shadow->wrapMode, 4);
  EXPECT_EQ(shadow->verticalAlignment, 32);
}

TEST(TextShadowId, MalformedOrOversizedIdsMakeNoImage) {
  for (const char* fields : {
           "120x30/1/1.6/29000000/20/400/0/4/1/32/0/0",          // no family: the text is missing
           "120/1/1.6/29000000/20/400/0/4/1/32/0/0/Sans",        // no height
           "0x30/1/1.6/29000000/20/400/0/4/1/32/0/0/Sans",       // an empty box
           "5000x30/1/1.6/29000000/20/400/0/4/1/32/0/0/Sans",    // larger than any page
           "120x30/1/-1/29000000/20/400/0/4/1/32/0/0/Sans",      // a negative blur
           "120x30/1/99/29000000/20/400/0/4/1/32/0/0/Sans",      // a blur beyond any design
           "120x30/1/1.6/notacolour/20/400/0/4/1/32/0/0/Sans",   // no colour
           "120x30/1/1.6/29000000/0/400/0/4/1/32/0/0/Sans",      // no font size
           "120x30/1/1.6/29000000/20/heavy/0/4/1/32/0/0/Sans",   // a weight that is no number
           "120x30/0/1.6/29000000/20/400/0/4/1/32/0/0/Sans",     // no scale
           "120x30/99/1.6/29000000/20/400/0/4/1/32/0/0/Sans",    // finer than any screen
       }) {
    SCOPED_TRACE(fields);
    EXPECT_FALSE(parseTextShadow(textShadowId("Title", fields)));
    TextShadowProvider provider;
    QSize size(-1, -1);
    EXPECT_TRUE(provider.requestImage(textShadowId("Title", fields), &size, QSize()).isNull());
    EXPECT_TRUE(size.isEmpty());
  }
}

// The id alone sets the image's pixels, whatever size the Image asks for, so a text whose size
// changes is drawn once, at its new size: the Image's box (the text's, rounded up to whole
// pixels, and the margins) in the screen's pixels.
TEST(TextShadowId, TheScaleInTheIdSetsTheImagesPixels) {
  TextShadowProvider provider;
  const auto pixels = [&provider](const char* box, const char* scale, QSize requested) {
    const QString fields =
        QStringLiteral("%1/%2/1.6547/29000000/20/400/0/4/1/32/0/0/Sans").arg(box, scale);
    QSize size;
    const QImage image = provider.requestImage(textShadowId("Title", fields), &size, requested);
    EXPECT_EQ(image.size(), size);
    return size;
  };
  const int margin = kest::ui::textShadowMargin(1.6547);
  EXPECT_EQ(pixels("120x30", "1", QSize()), QSize(120 + 2 * margin, 30 + 2 * margin));
  EXPECT_EQ(pixels("120x30", "1", QSize(600, 0)), pixels("120x30", "1", QSize()));
  EXPECT_EQ(pixels("120x30", "2", QSize()), QSize(2 * (120 + 2 * margin), 2 * (30 + 2 * margin)));
  EXPECT_EQ(pixels("120x30", "0.5", QSize()), pixels("120x30", "1", QSize()))
      << "never coarser than the text's pixels";
  EXPECT_EQ(pixels("97.35x30", "1", QSize()).width(), 98 + 2 * margin);
}

// The blur spreads the text's alpha over a margin of three deviations without adding or losing
// any; unblurred, the copy keeps to its glyphs.
TEST(TextShadow, TheBlurSpreadsTheTextWithinItsMargin) {
  const QImage sharp = drawTextShadow(shadowOf("Shadow", QSizeF(100, 30), 0));
  const QImage soft = drawTextShadow(shadowOf("Shadow", QSizeF(100, 30), 2));
  ASSERT_EQ(sharp.size(), QSize(100, 30));
  ASSERT_EQ(soft.size(), QSize(112, 42));  // ceil(3 * 2) on every side
  const Ink a = inkOf(sharp), b = inkOf(soft);
  EXPECT_NEAR(double(b.total), double(a.total), 0.02 * a.total);
  // Wider than the glyphs by several pixels each way, and fainter at its strongest.
  EXPECT_LE(b.left, a.left + 6 - 4);
  EXPECT_GE(b.right, a.right + 6 + 4);
  int strongestSharp = 0, strongestSoft = 0;
  for (int y = 0; y < sharp.height(); ++y)
    for (int x = 0; x < sharp.width(); ++x) strongestSharp = std::max(strongestSharp, qAlpha(sharp.pixel(x, y)));
  for (int y = 0; y < soft.height(); ++y)
    for (int x = 0; x < soft.width(); ++x) strongestSoft = std::max(strongestSoft, qAlpha(soft.pixel(x, y)));
  EXPECT_EQ(strongestSharp, 41);
  EXPECT_LT(strongestSoft, strongestSharp);
  // Nothing reaches the image's edge: the margin holds the whole fall-off.
  EXPECT_GT(b.left, 0);
  EXPECT_GT(b.top, 0);
  EXPECT_LT(b.right, soft.width() - 1);
  EXPECT_LT(b.bottom, soft.height() - 1);
}

// The shadow lays out its text as the text does: wrapped at words in a narrow box, on one line
// when it may not wrap or its lines are limited to one, where its alignment puts it.
TEST(TextShadow, FollowsTheTextsLayout) {
  const QString words = "Lower body stretch";
  const Ink oneLine = inkOf(drawTextShadow(shadowOf("Lower", QSizeF(80, 100), 0)));
  const int lineHeight = oneLine.bottom - oneLine.top;
  struct Case {
    const char* name;
    int wrap;
    int maxLines;
    int lines;  // expected
  };
  for (const Case c : {Case{"wraps", 4, 0, 3}, Case{"no wrap", 0, 0, 1}, Case{"one line", 4, 1, 1},
                       Case{"two lines", 4, 2, 2}}) {
    SCOPED_TRACE(c.name);
    TextShadow shadow = shadowOf(words, QSizeF(80, 100), 0, c.wrap);
    shadow.maximumLineCount = c.maxLines;
    const Ink ink = inkOf(drawTextShadow(shadow));
    // Each further line starts a line's height (about 1.2 times the font's size) lower.
    EXPECT_NEAR(ink.bottom - ink.top, lineHeight + (c.lines - 1) * 24, 8);
  }
  // Centred in a wide box the text sits in its middle; left-aligned at its start.
  const Ink left = inkOf(drawTextShadow(shadowOf("Lower", QSizeF(300, 30), 0, 4, Qt::AlignLeft)));
  const Ink centred = inkOf(drawTextShadow(shadowOf("Lower", QSizeF(300, 30), 0, 4, Qt::AlignHCenter)));
  EXPECT_LE(left.left, 3);
  EXPECT_NEAR((centred.left + centred.right) / 2.0, 150, 3);
}

// A line limit with elision ends the last line in an ellipsis instead of at a word.
TEST(TextShadow, TheLastLineIsElided) {
  TextShadow cut = shadowOf("Lower stretching exercises", QSizeF(120, 60), 0, 4);
  cut.maximumLineCount = 1;
  TextShadow elided = cut;
  elided.elide = 2;  // Text.ElideRight
  const Ink plain = inkOf(drawTextShadow(cut));
  const Ink ending = inkOf(drawTextShadow(elided));
  // Both one line (a line is about 24 high); the elided one runs on past the last whole word
  // that fits, up to the box's edge, where the wrapped one stops at that word.
  EXPECT_LT(plain.bottom, 28);
  EXPECT_LT(ending.bottom, 28);
  EXPECT_GT(ending.right, plain.right + 10);
  EXPECT_LE(ending.right, 122);  // a glyph may reach a pixel past its advance
}

}  // namespace
