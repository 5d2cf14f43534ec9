// The application look follows the host's app-bar switch, primary colour and shadow switch;
// colours move to new ones over a short linear change; pictures and boxes are cut to their
// rounded corners and text shadows are soft; the window chrome is asked of the host; texts are
// drawn at the user's text scale that the host gives.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "screen_fixture.h"
#include "support/event_loop.h"
#include "support/scripted_http_server.h"
#include "ui/look.h"
#include "ui/text_shadow_provider.h"

namespace kest::test {
namespace {

struct LookCase {
  const char* name;
  std::string fields;
  QColor barColor;
  QColor titleColor;
  bool buttonRaised;
};

class LookTest : public ScreenTest, public testing::WithParamInterface<LookCase> {};

TEST_P(LookTest, AppBarAndButtonsFollowTheConfiguration) {
  const LookCase& c = GetParam();
  addRoute("look", "qrc:/screen/fixtures/LookFixture.qml");
  configure(R"({"apiKey": "key", "userId": "user", "startingPage": "directory", )" + c.fields +
            "}");
  push("look");

  QQuickItem* bar = item("appBar");
  QQuickItem* title = item("appBarTitle");
  QQuickItem* shadow = findNamed(item("raisedButton"), "buttonShadow");
  ASSERT_TRUE(bar && title && shadow);
  // The configuration's colours are reached once the change of colours has run.
  EXPECT_TRUE(waitUntil([&] { return bar->property("color").value<QColor>() == c.barColor; }, 2000))
      << bar->property("color").value<QColor>().name(QColor::HexArgb).toStdString();
  EXPECT_EQ(title->property("color").value<QColor>(), c.titleColor);
  // A progress indicator without a colour of its own has the primary colour.
  EXPECT_EQ(item("defaultProgress")->property("color").value<QColor>(),
            host().view().context().look()->primaryColor());
  EXPECT_EQ(shadow->isVisible(), c.buttonRaised);
  // A disabled button lies flat whatever the configuration says, as a flat one always does.
  EXPECT_FALSE(findNamed(item("disabledButton"), "buttonShadow")->isVisible());
  EXPECT_FALSE(findNamed(item("flatButton"), "buttonShadow")->isVisible());
  // A shown shadow has its image drawn; a hidden one asks for none.
  QQuickItem* image = findNamed(shadow, "shadowImage");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->property("status").toInt() == 1 /* Ready */, c.buttonRaised);
  EXPECT_EQ(image->property("sourceSize").toSize().isEmpty(), !c.buttonRaised);
  // So does a text's shadow, drawn once as an image.
  QQuickItem* textShadow = findNamed(item("shadowedTitle"), "textShadow");
  ASSERT_TRUE(textShadow);
  EXPECT_EQ(textShadow->isVisible(), c.buttonRaised);
  EXPECT_EQ(textShadow->property("status").toInt() == 1 /* Ready */, c.buttonRaised);
  EXPECT_EQ(textShadow->property("source").toUrl().isEmpty(), !c.buttonRaised);
}

INSTANTIATE_TEST_SUITE_P(
    Look, LookTest,
    testing::Values(LookCase{"primaryBar",
                             R"("isAppBarTransparent": false, "primaryColor": "#AA3300")",
                             QColor("#AA3300"), QColor(Qt::white), true},
                    LookCase{"transparentBar",
                             R"("isAppBarTransparent": true, "primaryColor": "#AA3300")",
                             QColor::fromRgba(0x00AA3300), QColor("#AA3300"), true},
                    LookCase{"hiddenShadows", R"("theme": {"colors": {"hide_drop_shadow": true}})",
                             QColor("#3E66B9"), QColor(Qt::white), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The host's text scale multiplies every text role's size; a factor that is no positive finite
// number leaves the normal size.
struct TextScaleCase {
  const char* name;
  double given;
  double drawn;
};

class TextScaleTest : public ScreenTest, public testing::WithParamInterface<TextScaleCase> {
 protected:
  TextScaleTest() { textScale = GetParam().given; }
};

TEST_P(TextScaleTest, EveryRoleIsDrawnAtItsSizeTimesTheScale) {
  addRoute("look", "qrc:/screen/fixtures/LookFixture.qml");
  configure(R"({"apiKey": "key", "userId": "user", "startingPage": "directory",
                "theme": {"text_styles": {"label_medium": {"size": 30}}}})");
  push("look");
  QQuickItem* title = item("appBarTitle");
  ASSERT_TRUE(title);
  const ui::Look& look = *host().view().context().look();
  const ui::TextStyleValue style =
      look.textStyles().value(ui::Look::textRole(title->property("role").toString()));
  EXPECT_DOUBLE_EQ(style.size, 30) << "the configured size of the title's role";
  EXPECT_DOUBLE_EQ(title->property("font").value<QFont>().pixelSize(),
                   std::round(style.size * GetParam().drawn));
}

INSTANTIATE_TEST_SUITE_P(
    Scales, TextScaleTest,
    testing::Values(TextScaleCase{"normal", 1.0, 1.0}, TextScaleCase{"double", 2.0, 2.0},
                    TextScaleCase{"smaller", 0.9, 0.9}, TextScaleCase{"zero", 0.0, 1.0},
                    TextScaleCase{"negative", -2.0, 1.0},
                    TextScaleCase{"notANumber", std::numeric_limits<double>::quiet_NaN(), 1.0},
                    TextScaleCase{"infinite", std::numeric_limits<double>::infinity(), 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

class LookScreen : public ScreenTest {
 protected:
  void open(const std::string& primary) {
    addRoute("look", "qrc:/screen/fixtures/LookFixture.qml");
    configure(R"({"apiKey": "key", "userId": "user", "startingPage": "directory", "primaryColor": ")" +
              primary + R"("})");
    push("look");
  }
  [[nodiscard]] QImage grab() { return host().view().window().grabWindow(); }
  // Rounded cuts and soft shadows are drawn by shaders, which Qt Quick's software renderer
  // (QT_QUICK_BACKEND=software, as where no GPU driver runs) does not run: it clips square and
  // draws shadows unblurred, as the components say.
  [[nodiscard]] std::optional<std::string> shadersUnavailable() {
    if (host().view().window().rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
      return std::nullopt;
    return "the software renderer draws no shaders, so this look cannot be drawn here";
  }
  // The colour of the window at `point` of `item`.
  [[nodiscard]] QColor pixel(const QImage& shot, QQuickItem* item, QPointF point) {
    return shot.pixelColor(item->mapToScene(point).toPoint());
  }
};

// Start-up asks the host's chrome for portrait-up only and a transparent status bar, once each,
// before anything else.
TEST_F(LookScreen, TheWindowChromeIsAskedOfTheHostFirst) {
  open("#AA3300");
  const std::string out = hostOutput();
  const std::string chrome = "platform orientation portrait-up\nplatform status-bar transparent\n";
  EXPECT_EQ(out.rfind(chrome, 0), 0u) << out;
  EXPECT_EQ(out.find("platform", chrome.size()), std::string::npos) << out;
}

// A new primary colour is reached through colours in between, each nearer the new one, and the
// progress indicators follow it.
TEST_F(LookScreen, ANewPrimaryColourMovesThereLinearly) {
  open("#FF0000");
  QQuickItem* bar = item("appBar");
  ASSERT_TRUE(waitUntil([&] { return bar->property("color").value<QColor>() == QColor("#FF0000"); }));

  ASSERT_TRUE(host().configure(R"({"apiKey": "key", "userId": "user", "startingPage": "directory", "primaryColor": "#0000FF"})"));
  std::vector<QColor> seen;
  ASSERT_TRUE(waitUntil(
      [&] {
        const QColor now = bar->property("color").value<QColor>();
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        return now == QColor("#0000FF");
      },
      2000));
  ASSERT_GE(seen.size(), 3u) << "no colour in between";
  for (std::size_t i = 1; i < seen.size(); ++i) {
    EXPECT_LT(seen[i].red(), seen[i - 1].red());
    EXPECT_GT(seen[i].blue(), seen[i - 1].blue());
    // On the straight line between the two: red and blue add up to the full channel.
    EXPECT_NEAR(seen[i].red() + seen[i].blue(), 255, 2);
  }
  EXPECT_EQ(item("defaultProgress")->property("color").value<QColor>(), QColor("#0000FF"));
}

// A picture and a box cut to rounded corners show the page at their corners and themselves
// inside; the picture covers its box. A picture on this device is cut once as it is decoded; one
// from the network has its corners covered in the colour around it when that is known, and is
// cut by the shader only when it is not.
struct CutCase {
  const char* name;
  bool fromNetwork;
  const char* background;  // "" for none
  const char* drawnBy;     // the class of the item that draws the cut picture
};

class CutTest : public LookScreen, public testing::WithParamInterface<CutCase> {};

TEST_P(CutTest, PicturesAndBoxesAreCutToTheirCorners) {
  const CutCase& c = GetParam();
  QImage red(300, 200, QImage::Format_RGB32);
  red.fill(Qt::red);
  QTemporaryDir folder;
  const QString file = folder.filePath("red.png");
  ASSERT_TRUE(red.save(file));
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  ScriptedHttpServer server;
  server.answer("GET", "/red.png", fileReply(saved.readAll()));
  open("#3E66B9");
  if (const auto why = shadersUnavailable()) GTEST_SKIP() << *why;
  QQuickItem* picture = item("roundedPicture");
  if (*c.background) picture->setProperty("background", QColor(c.background));
  picture->setProperty("source", c.fromNetwork ? QUrl(server.url("/red.png")) : QUrl::fromLocalFile(file));
  ASSERT_TRUE(waitUntil([&] {
    QQuickItem* drawn = findNamed(picture, "roundedImage");
    return drawn && drawn->isVisible();
  }));
  settle();
  EXPECT_TRUE(findNamed(picture, "roundedImage")->inherits(c.drawnBy));

  const QImage shot = grab();
  for (QQuickItem* cut : {picture, item("roundedClip")}) {
    SCOPED_TRACE(cut->objectName().toStdString());
    for (const QPointF corner : {QPointF(1, 1), QPointF(148, 1), QPointF(1, 148), QPointF(148, 148)})
      EXPECT_EQ(pixel(shot, cut, corner), QColor(Qt::white)) << corner.x() << "," << corner.y();
    for (const QPointF inside : {QPointF(75, 1), QPointF(1, 75), QPointF(75, 75), QPointF(148, 75)})
      EXPECT_EQ(pixel(shot, cut, inside), QColor(Qt::red)) << inside.x() << "," << inside.y();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, CutTest,
    testing::Values(CutCase{"onThisDevice", false, "", "QQuickImage"},
                    CutCase{"fromTheNetworkOnAKnownColour", true, "white", "QQuickBorderImage"},
                    CutCase{"fromTheNetwork", true, "", "QQuickShaderEffect"}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts the faint shadow pixels around a text: pixels a little darker than the white page.
int faintPixelsAround(const QImage& shot, QQuickItem* text) {
  const QRect around = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()))
                           .toRect()
                           .adjusted(-14, -14, 14, 18);
  int faint = 0;
  for (int y = around.top(); y <= around.bottom(); ++y)
    for (int x = around.left(); x <= around.right(); ++x)
      if (const int grey = qGray(shot.pixel(x, y)); grey >= 235 && grey <= 252) ++faint;
  return faint;
}

// A blurred text shadow fades out over a wide halo; an unblurred copy has only its glyphs' edges.
TEST_F(LookScreen, TextShadowsAreSoft) {
  open("#3E66B9");
  if (const auto why = shadersUnavailable()) GTEST_SKIP() << *why;
  QQuickItem* soft = item("shadowedTitle");
  const int softFaint = faintPixelsAround(grab(), soft);
  soft->setProperty("shadowBlur", 0);
  settle();
  const int hardFaint = faintPixelsAround(grab(), soft);
  EXPECT_GT(softFaint, 3 * hardFaint) << softFaint << " against " << hardFaint;
}

// Counts the shadows it draws.
class CountedTextShadows : public ui::TextShadowProvider {
 public:
  explicit CountedTextShadows(std::atomic<int>& drawn) : drawn_(drawn) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
    ++drawn_;
    return TextShadowProvider::requestImage(id, size, requestedSize);
  }

 private:
  std::atomic<int>& drawn_;
};

// A shadowed text whose text, and with it its width, changes draws its new shadow once.
TEST_F(LookScreen, AChangedTextDrawsItsShadowOnce) {
  std::atomic<int> drawn = 0;
  host().view().engine().removeImageProvider(QStringLiteral("textshadow"));
  host().view().engine().addImageProvider(QStringLiteral("textshadow"),
                                          new CountedTextShadows(drawn));
  open("#3E66B9");
  QQuickItem* title = item("shadowedTitle");
  QQuickItem* shadow = findNamed(title, "textShadow");
  ASSERT_TRUE(shadow);
  const double width = title->width();
  for (const char* text : {"A wider shadow", "Thin"}) {
    SCOPED_TRACE(text);
    const int before = drawn;
    title->setProperty("text", QString::fromUtf8(text));
    settle();
    ASSERT_NE(title->width(), width);
    EXPECT_EQ(drawn - before, 1);
    EXPECT_EQ(shadow->property("status").toInt(), 1 /* Ready */);
  }
}

}  // namespace
}  // namespace kest::test
