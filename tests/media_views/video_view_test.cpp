// Video views share their window's outputs: an output given back by a hidden or destroyed view is
// taken by the next view without ever leaving the window (leaving it would make the media back
// end set up its graphics again), emptied of the last picture; an output that left the window
// with its view is destroyed, and the window keeps only a few unused ones.
#include <gtest/gtest.h>

#include <QPointer>
#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <algorithm>
#include <vector>

#include "media_views/video_output_pool.h"
#include "media_views/video_view.h"
#include "support/event_loop.h"

namespace kest::media_views {
namespace {

QVideoSink* sinkOf(QQuickItem* output) {
  return output ? output->property("videoSink").value<QVideoSink*>() : nullptr;
}

class VideoViewTest : public ::testing::Test {
 protected:
  // A view made as QML makes one: in the engine's context, then put in the window.
  VideoView* addView() {
    auto* view = new VideoView;
    QQmlEngine::setContextForObject(view, window_.engine()->rootContext());
    view->setParent(window_.contentItem());
    view->setParentItem(window_.contentItem());
    view->setSize({40, 30});
    return view;
  }

  VideoOutputPool& pool() { return VideoOutputPool::of(window_); }

  QQuickView window_;
};

TEST_F(VideoViewTest, AnOutputGivenBackIsTakenAgainWithoutLeavingTheWindow) {
  VideoView* first = addView();
  QPointer<QQuickItem> output = first->output();
  ASSERT_TRUE(output);
  EXPECT_TRUE(output->inherits("QQuickVideoOutput"));
  EXPECT_EQ(output->size(), QSizeF(40, 30));
  QSignalSpy windowChanges(output.data(), &QQuickItem::windowChanged);

  first->setVisible(false);
  EXPECT_EQ(first->output(), nullptr);
  EXPECT_EQ(pool().kept(), 1u);
  VideoView* second = addView();
  EXPECT_EQ(second->output(), output.data());
  EXPECT_EQ(pool().kept(), 0u);

  // A view destroyed in the window gives its output back too.
  delete second;
  test::drainEvents();
  ASSERT_TRUE(output);
  EXPECT_EQ(pool().kept(), 1u);
  first->setVisible(true);
  EXPECT_EQ(first->output(), output.data());
  EXPECT_EQ(output->window(), &window_);
  EXPECT_EQ(windowChanges.count(), 0);
}

TEST_F(VideoViewTest, FramesReachTheOutputHeldAndAGivenBackOutputIsEmptied) {
  VideoView* view = addView();
  const QVideoFrame frame(QVideoFrameFormat(QSize(4, 4), QVideoFrameFormat::Format_BGRA8888));
  view->videoSink()->setVideoFrame(frame);
  QQuickItem* output = view->output();
  ASSERT_TRUE(sinkOf(output));
  EXPECT_EQ(sinkOf(output)->videoFrame(), frame);

  view->setVisible(false);
  EXPECT_FALSE(sinkOf(output)->videoFrame().isValid());
  // Shown again, the view's last picture is back at once.
  view->setVisible(true);
  ASSERT_EQ(view->output(), output);
  EXPECT_EQ(sinkOf(output)->videoFrame(), frame);
}

TEST_F(VideoViewTest, AnOutputThatLeftTheWindowWithItsViewIsDestroyed) {
  VideoView* view = addView();
  QPointer<QQuickItem> output = view->output();
  ASSERT_TRUE(output);

  view->setParentItem(nullptr);  // as a loader drops what it showed
  test::drainEvents();
  EXPECT_FALSE(output);
  EXPECT_EQ(pool().kept(), 0u);
  delete view;
}

TEST_F(VideoViewTest, TheWindowKeepsOnlyAFewUnusedOutputs) {
  std::vector<VideoView*> views;
  std::vector<QPointer<QQuickItem>> outputs;
  for (std::size_t i = 0; i < VideoOutputPool::kKept + 1; ++i) {
    views.push_back(addView());
    outputs.emplace_back(views.back()->output());
  }
  for (VideoView* view : views) view->setVisible(false);
  test::drainEvents();
  EXPECT_EQ(pool().kept(), VideoOutputPool::kKept);
  EXPECT_EQ(std::count_if(outputs.begin(), outputs.end(), [](const auto& o) { return !o; }), 1);
}

}  // namespace
}  // namespace kest::media_views
