// A module made ahead: configured, its data fetched and its frame rendered ahead while its window
// stays hidden, then shown. Nothing reaches the screen before show(), and the first frame on
// screen draws the start page with its data, as the frame drawn ahead did.
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>

#include "backend/server.h"
#include "screen_fixture.h"
#include "support/event_loop.h"

namespace kest::test {
namespace {

// A text of the assessment list that shows only once its data has arrived.
const QString kDataText = QStringLiteral("Quick Checks");

// The two frames are drawn into different targets (a texture ahead, the window's surface on
// screen): blended colours, the glyphs' edges among them, may round a few steps apart.
constexpr int kTolerance = 4;

struct Difference {
  int pixels = 0;   // pixels whose colour differs by more than kTolerance in a channel
  int largest = 0;  // the largest difference in any channel
};

Difference compare(const QImage& first, const QImage& second) {
  const QImage a = first.convertToFormat(QImage::Format_RGB32);
  const QImage b = second.convertToFormat(QImage::Format_RGB32);
  if (a.size() != b.size()) return {a.width() * a.height(), 255};
  Difference difference;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))});
      difference.largest = std::max(difference.largest, most);
      if (most > kTolerance) ++difference.pixels;
    }
  }
  return difference;
}

class MadeAheadScreen : public ScreenTest {
 protected:
  MadeAheadScreen() { showOnSetUp = false; }
  void SetUp() override {
    ScreenTest::SetUp();
    server_.listen(0);
  }
  // Configured on the assessment list, its data shown, the pages at rest: all while hidden.
  void makeAhead() {
    configure(R"({"apiKey": "demo-api-key", "userId": "demo-user", "apiBaseUrl": ")" +
              server_.baseUrl().toStdString() + R"(", "startingPage": "assessments"})");
    ASSERT_TRUE(waitForText(kDataText));
    settle();
  }

 private:
  backend::Server server_;
};

TEST_F(MadeAheadScreen, TheFirstFrameOnScreenDrawsTheStartPagesDataAsDrawnAhead) {
  QQuickWindow& window = host().view().window();
  // Drawing ahead warms the graphics driver's shader caches; the software renderer has neither
  // shaders nor a frame it can draw for a window that was never exposed.
  if (QQuickWindow::sceneGraphBackend() == QLatin1String("software"))
    GTEST_SKIP() << "the software renderer draws no frame ahead for a window never shown";
  makeAhead();
  const QImage ahead = host().view().renderAhead();
  ASSERT_FALSE(ahead.isNull());
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.isSceneGraphInitialized()) << "a frame was drawn for the screen while hidden";

  // What the first frame on screen draws, read before its sync, while the GUI thread is held.
  std::mutex mutex;
  QStringList firstFrameTexts;
  std::atomic<int> frames = 0;
  QObject::connect(
      &window, &QQuickWindow::beforeSynchronizing, &window,
      [&] {
        if (frames++ > 0) return;
        const std::lock_guard lock(mutex);
        firstFrameTexts = visibleTexts();
      },
      Qt::DirectConnection);
  host().view().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(waitUntil([&] { return frames > 0; }, 10000));
  settle();

  const std::lock_guard lock(mutex);
  EXPECT_TRUE(firstFrameTexts.contains(kDataText)) << firstFrameTexts.join(" | ").toStdString();
  EXPECT_EQ(firstFrameTexts, visibleTexts()) << "the first frame drew the page before it settled";
  // The frame on screen is the one drawn ahead (alpha aside: the window has none).
  const Difference difference = compare(window.grabWindow(), ahead);
  EXPECT_EQ(difference.pixels, 0) << "the largest difference: " << difference.largest;
  EXPECT_TRUE(host().view().renderAhead().isNull()) << "a window on screen is not drawn ahead";
}

}  // namespace
}  // namespace kest::test
