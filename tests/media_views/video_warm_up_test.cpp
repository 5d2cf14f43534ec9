// A list's video warm-up: nothing before the list holds still and a frame of it was drawn; then,
// once per process, the media back end readied and a video output kept for the window, with no
// player left and nothing drawn again afterwards.
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include "media/media_video_player.h"
#include "media/video_back_end_warm_up.h"
#include "media_views/video_output_pool.h"
#include "media_views/video_warm_up.h"
#include "support/event_loop.h"

namespace kest::media_views {
namespace {

using media::VideoBackEndWarmUp;
using kest::test::waitUntil;

VideoWarmUp* addWarmUp(QQuickView& window) {
  auto* warmUp = new VideoWarmUp;
  QQmlEngine::setContextForObject(warmUp, window.engine()->rootContext());
  warmUp->setParent(window.contentItem());
  warmUp->setParentItem(window.contentItem());
  return warmUp;
}

VideoBackEndWarmUp::State processState() { return media::videoBackEndWarmUp().state(); }

// One test: the warm-up it watches is the process's own, which happens once.
TEST(VideoWarmUpTest, WarmsOnceAfterTheListHoldsStillAndAFrameWasDrawn) {
  QQuickView window;
  window.resize(100, 100);
  VideoWarmUp* list = addWarmUp(window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QSignalSpy frames(&window, &QQuickWindow::frameSwapped);

  // The list moving: frames come and go, nothing is readied.
  list->setWhen(false);
  window.update();
  ASSERT_TRUE(frames.wait(5'000));
  QTest::qWait(100);
  EXPECT_EQ(processState(), VideoBackEndWarmUp::State::NotStarted);
  EXPECT_EQ(VideoOutputPool::of(window).kept(), 0u);

  // Holding still, then moving again before the frame after it: put off.
  list->setWhen(true);
  list->setWhen(false);
  ASSERT_TRUE(frames.wait(5'000));
  QTest::qWait(100);
  EXPECT_EQ(processState(), VideoBackEndWarmUp::State::NotStarted);

  // Holding still: readied after the next frame (the element asks for one at rest).
  frames.clear();
  list->setWhen(true);
  EXPECT_EQ(processState(), VideoBackEndWarmUp::State::NotStarted);
  ASSERT_TRUE(waitUntil([] { return processState() != VideoBackEndWarmUp::State::NotStarted; }));
  EXPECT_GE(frames.count(), 1);
  EXPECT_EQ(VideoOutputPool::of(window).kept(), 1u);
  ASSERT_TRUE(waitUntil([] { return processState() == VideoBackEndWarmUp::State::Done; }, 15'000));
  EXPECT_EQ(media::MediaVideoPlayer::liveInstances(), 0);

  // Nothing left drawing or playing, and a second list readies nothing more.
  VideoWarmUp* another = addWarmUp(window);
  QTest::qWait(300);  // the frame drawing the window with the item added
  frames.clear();
  another->setWhen(true);
  QTest::qWait(300);
  EXPECT_EQ(frames.count(), 0);
  EXPECT_EQ(VideoOutputPool::of(window).kept(), 1u);
  EXPECT_EQ(media::MediaVideoPlayer::liveInstances(), 0);
}

}  // namespace
}  // namespace kest::media_views
