// The media views in the module's window: illustrative clips sharing one player, the playback
// bar's taps, the audio settings sheets and cached pictures.
#include <gtest/gtest.h>

#include <QStyleHints>
#include <QTcpServer>
#include <QTest>

#include "backend/server.h"
#include "media/audio_settings_controllers.h"
#include "media/media_cache_holders.h"
#include "media/video_player_holders.h"
#include "screen_fixture.h"
#include "support/event_loop.h"

namespace kest::test {
namespace {

// Each test has a backend and a window of its own. The pages under test are QML fixtures, driven
// by setting their properties and by real mouse events, and judged by their properties, the texts
// shown and the module's state container.
class MediaViews : public ScreenTest {
 protected:
  // The server has to listen before the configuration is written: port 0 leaves the choice of port
  // to the system, so baseUrl() can only be put into the message afterwards.
  void SetUp() override {
    ScreenTest::SetUp();
    server_.listen(0);
    // The route name is also the start of the file name: "Image" opens ImageFixture.qml. A new
    // fixture page needs an entry here before a test can push it.
    for (const char* page : {"SharedVideo", "Controls", "Sheets", "Image", "Exercise"})
      addRoute(page, QStringLiteral("qrc:/screen/fixtures/%1Fixture.qml").arg(page));
    configure(R"({"apiKey": "demo-api-key", "userId": "demo-user", "apiBaseUrl": ")" +
              server_.baseUrl().toStdString() + R"(", "startingPage": "directory"})");
  }

  [[nodiscard]] state::Container& container() { return host().module().container(); }

  // Clicks the middle of the item, in scene coordinates. Because of the wait at the end, two calls
  // in a row count as two single taps and are not joined into a double one.
  void tap(QQuickItem* target, bool twice = false) {
    const QPoint centre =
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    if (twice)
      QTest::mouseDClick(&host().view().window(), Qt::LeftButton, {}, centre);
    else
      QTest::mouseClick(&host().view().window(), Qt::LeftButton, {}, centre);
    // Longer than the double-tap interval, so a pending single tap has been told.
    QTest::qWait(qGuiApp->styleHints()->mouseDoubleClickInterval() + 100);
  }

  backend::Server server_;
};

TEST_F(MediaViews, TwoViewsOfOneUrlShareOnePlayerThatGoesWithTheLastView) {
  push("SharedVideo");
  QQuickItem* page = item("sharedVideoFixture");
  const QString url = server_.baseUrl() + "/media/videos/cat-cow.mp4";
  page->setProperty("url", url);

  ASSERT_TRUE(waitUntil([page] { return page->property("bothPlaying").toBool(); }, 15000));
  const auto holder = media::videoPlayerNotifierProvider(url.toStdString());
  ASSERT_TRUE(container().exists(holder));
  // value() gives a pointer, so the state it came from is kept in a variable while the pointer is
  // in use.
  const auto state = container().read(holder);
  const auto* player = state.value();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE((*player)->isPlaying());

  // Once both views are gone nothing watches the holder. It is discarded on a later turn of the
  // event loop, so the events are drained before the check.
  page->setProperty("showing", false);
  drainEvents();
  EXPECT_FALSE(container().exists(holder));
}

TEST_F(MediaViews, AnUnplayableClipShowsTheEmptyVideoPicture) {
  push("SharedVideo");
  item("sharedVideoFixture")->setProperty("url", server_.baseUrl() + "/media/videos/none.mp4");
  EXPECT_TRUE(waitForText("No video found for this exercise"));
}

TEST_F(MediaViews, AnExerciseCountsDownOnceItsClipIsReadyAndEndsOnce) {
  push("Exercise");
  QQuickItem* page = item("exerciseFixture");
  page->setProperty("url", server_.baseUrl() + "/media/videos/cat-cow.mp4");
  page->setProperty("running", true);
  ASSERT_TRUE(waitForText("0:02"));
  ASSERT_TRUE(waitUntil([page] { return page->property("ends").toInt() == 1; }, 10000));
  EXPECT_TRUE(shows("0:00"));
  // Longer than one count of a second, so a count-down that ran on past 0 would end a second time
  // within the wait.
  QTest::qWait(1500);
  EXPECT_EQ(page->property("ends").toInt(), 1);
}

TEST_F(MediaViews, SoundSettingsPauseTheExerciseAndConfirmPlaysOn) {
  push("Exercise");
  QQuickItem* page = item("exerciseFixture");
  page->setProperty("url", server_.baseUrl() + "/media/videos/cat-cow.mp4");
  // Long enough that the exercise cannot end by itself while the sheet is opened and confirmed.
  page->setProperty("seconds", 30);
  page->setProperty("running", true);
  // Looks the player up afresh at each call, since the page may have none until the clip is ready;
  // no player counts as not playing.
  const auto playing = [page] {
    auto* player = page->property("player").value<QObject*>();
    return player && player->property("playing").toBool();
  };
  ASSERT_TRUE(waitUntil(playing, 10000));

  tapObject("soundButton");
  ASSERT_TRUE(waitForText("CONFIRM"));
  // Checked without a further wait: the pause must already hold when the sheet's text is visible.
  EXPECT_FALSE(playing());
  tapText("CONFIRM");
  EXPECT_FALSE(shows("CONFIRM"));
  EXPECT_TRUE(playing());
}

TEST_F(MediaViews, PreviousTellsSingleFromDoubleTapsOnlyWhenDoubleTapsDoSomething) {
  // One row of the table: the set-up, then the exact counts expected. Two quick taps give 2 single
  // taps when the button has no double-tap action, but 0 single taps and 1 double tap when it has
  // one.
  struct Case {
    bool hasDoubleTap;
    bool twice;
    int taps;
    int doubleTaps;
  };
  for (const Case c : {Case{false, false, 1, 0}, Case{false, true, 2, 0}, Case{true, false, 1, 0},
                       Case{true, true, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << "double tap action " << c.hasDoubleTap << ", twice "
                                    << c.twice);
    // The expected counts are totals, so every case needs a page whose counters start from 0.
    startOver("Controls");
    QQuickItem* page = item("controlsFixture");
    page->setProperty("hasDoubleTapPrevious", c.hasDoubleTap);
    tap(item("previousButton"), c.twice);
    // A single tap is told once the double-tap interval has passed, later on a busy machine.
    const auto told = [&] {
      return page->property("previousTaps").toInt() == c.taps &&
             page->property("previousDoubleTaps").toInt() == c.doubleTaps;
    };
    // The result is not checked here, because the expectations below report the actual counts. The
    // extra wait after it leaves time for one tap too many, such as a single tap told in addition
    // to the double one.
    waitUntil(told, 5000);
    QTest::qWait(qGuiApp->styleHints()->mouseDoubleClickInterval() + 100);
    EXPECT_EQ(page->property("previousTaps").toInt(), c.taps);
    EXPECT_EQ(page->property("previousDoubleTaps").toInt(), c.doubleTaps);
  }
}

TEST_F(MediaViews, PlayAndForwardReportTheirTaps) {
  push("Controls");
  QQuickItem* page = item("controlsFixture");
  tap(item("playButton"));
  tap(item("nextButton"));
  tap(item("nextButton"));
  EXPECT_EQ(page->property("playTaps").toInt(), 1);
  EXPECT_EQ(page->property("forwardTaps").toInt(), 2);
  EXPECT_EQ(page->property("previousTaps").toInt(), 0);
}

TEST_F(MediaViews, SheetsShowTheirOwnTextsAndFlipOnlyTheirOwnSet) {
  push("Sheets");
  const QStringList texts = visibleTexts();
  // Both sheets have the same title, hence 2. Their other texts are told apart by small
  // differences, the curly or straight apostrophe and "Confirm" or "CONFIRM", so these strings
  // must not be made uniform.
  EXPECT_EQ(texts.count("Audio Settings"), 2);
  EXPECT_TRUE(texts.contains("Select the types of audio you’d like to hear during each exercise."));
  EXPECT_TRUE(texts.contains("Select the types of audio you'd like to hear during each exercise."));
  EXPECT_TRUE(texts.contains("Confirm"));
  EXPECT_TRUE(texts.contains("CONFIRM"));
  EXPECT_TRUE(texts.contains("Guidance on setting up each exercise "));

  QQuickItem* workout = item("workoutSheet");
  QQuickItem* prescription = item("prescriptionSheet");
  // All six switches start on. One tap turns the workout form tips off; in the prescription set
  // two taps bring the timing cues back on and one turns the audio name off.
  tap(findNamed(workout, "formTipsSwitch"));
  tap(findNamed(prescription, "timingCuesSwitch"));
  tap(findNamed(prescription, "timingCuesSwitch"));
  tap(findNamed(prescription, "audioNameSwitch"));

  const media::AudioSettings workoutSet = container().read(media::audioSettingsControllerProvider);
  const media::AudioSettings prescriptionSet =
      container().read(media::prescriptionAudioSettingsControllerProvider);
  EXPECT_EQ(workoutSet, (media::AudioSettings{.audioName = true, .timingCues = true, .formTips = false}));
  EXPECT_EQ(prescriptionSet,
            (media::AudioSettings{.audioName = false, .timingCues = true, .formTips = true}));
  // The switches on screen must agree with the stored sets: the same switch is now off in one
  // sheet and still on in the other.
  EXPECT_FALSE(findNamed(workout, "formTipsSwitch")->property("value").toBool());
  EXPECT_TRUE(findNamed(prescription, "formTipsSwitch")->property("value").toBool());

  // The capitals pick out the prescription sheet's button, so only that sheet may report a
  // confirmation.
  tapText("CONFIRM");
  EXPECT_EQ(item("sheetsFixture")->property("prescriptionConfirms").toInt(), 1);
  EXPECT_EQ(item("sheetsFixture")->property("workoutConfirms").toInt(), 0);
}

TEST_F(MediaViews, AnEmptyImageUrlShowsTheEmptyPictureWithoutALookup) {
  push("Image");
  QQuickItem* image = item("emptyImage");
  EXPECT_TRUE(shows("No image found"));
  EXPECT_EQ(image->width(), 150);
  EXPECT_EQ(image->height(), 120);
  // Holders are keyed by URL, so one for the empty string would mean that a lookup had been
  // started.
  EXPECT_FALSE(container().exists(media::cachedFileProvider(std::string())));
}

// A picture shows a progress indicator while it loads, then itself alone, or the error mark when it
// cannot be had; a picture with a URL has no stand-in.
TEST_F(MediaViews, APictureShowsProgressThenItselfOrTheErrorMark) {
  push("Image");
  QQuickItem* page = item("imageFixture");
  QQuickItem* picture = item("urlImage");
  // Tests for presence, not visibility: the indicator and the error mark are expected to exist
  // only while they are needed.
  const auto made = [picture](const char* name) { return findNamed(picture, name) != nullptr; };
  // The picture itself: the loaded image that is not the error mark.
  const auto loadedImage = [picture]() -> QQuickItem* {
    // The picture is found by its class name, as QQuickImage is not a public Qt class. The error
    // mark is left out by its object name, since it may be a loaded image as well.
    for (QQuickItem* child : picture->findChildren<QQuickItem*>())
      if (child->inherits("QQuickImage") && child->objectName() != "imageError" &&
          child->property("status").toInt() == 1 /* Ready */)
        return child;
    return nullptr;
  };
  const auto standIn = [picture] {
    for (QQuickItem* child : picture->findChildren<QQuickItem*>())
      if (child->property("text").toString() == "No image found") return true;
    return false;
  };

  // A server that takes the request and never answers: the picture stays loading.
  QTcpServer silent;
  // Nothing handles the server's connections, so a request is accepted by the system and then left
  // without a reply.
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  page->setProperty("url", QString("http://127.0.0.1:%1/slow.png").arg(silent.serverPort()));
  EXPECT_TRUE(waitUntil([&] { return made("imageLoading"); }, 10000));
  drainEvents();  // what went away is deleted
  EXPECT_FALSE(made("imageError"));
  EXPECT_FALSE(standIn());

  page->setProperty("url", server_.baseUrl() + "/media/images/cat-cow.png");
  // Waits for both conditions, because the image can be ready a little before the indicator has
  // gone.
  ASSERT_TRUE(waitUntil([&] { return loadedImage() && !made("imageLoading"); }, 15000));
  drainEvents();
  EXPECT_FALSE(made("imageError"));
  EXPECT_FALSE(standIn());

  page->setProperty("url", server_.baseUrl() + "/media/images/no-such-picture.png");
  ASSERT_TRUE(waitUntil([&] { return made("imageError") && !made("imageLoading"); }, 15000));
  drainEvents();
  // The picture loaded in the step before must not stay behind the error mark.
  EXPECT_EQ(loadedImage(), nullptr);
  EXPECT_FALSE(standIn());
}

}  // namespace
}  // namespace kest::test
