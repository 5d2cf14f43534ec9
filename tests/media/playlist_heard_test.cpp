// The playlist on the real output, heard: played into the sound server's sink and recorded from
// its monitor. Entries play one after another in full even when two share a URL, a cue appended
// and sought to cuts off the clip still playing and plays from its own start, and clips appended
// while the player moves on are played in their turn. Spoken clips come from the demo backend
// through a media cache, as on an exercise screen.
#include <gtest/gtest.h>

#include "backend/server.h"
#include "media/audio_cues.h"
#include "media/audio_sink_output.h"
#include "media/media_file_cache.h"
#include "media/playlist_player.h"
#include "support/event_loop.h"
#include "support/task_outcome.h"
#include "support/sound/require_sound.h"
#include "support/sound/sink_recorder.h"
#include "support/sound/sound_analysis.h"
#include "support/sound/warm_up.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

using namespace kest::media;
using kest::test::runTask;
using namespace kest::test::sound;

namespace {

QUrl local(const QString& file) {
  return QUrl::fromLocalFile(kest::backend::defaultMediaDir() + "/audio/" + file);
}

// The clips, decoded once for the whole run.
struct Clips {
  Clip name = loadClip("name", local("cat-cow-name.mp3"));
  Clip tip = loadClip("form tip", local("cat-cow-tip.mp3"));
  Clip halfWay = loadClip("half-way", halfWayCue());
  Clip countdown = loadClip("count-down", countdownCue());
};
const Clips& clips() {
  static const Clips decoded;
  return decoded;
}

void spinFor(int ms) {
  kest::test::waitUntil([] { return false; }, ms);
}

class HeardPlaylist : public ::testing::Test {
 protected:
  void SetUp() override {
    KEST_REQUIRE_SOUND_RECORDING();
    (void)clips();
    ASSERT_FALSE(runTask(player_.attach()).error) << "the sound server is up, yet no output";
    backend_.listen(0);
    warmUpMediaBackEnd(served("cat-cow-name.mp3"));
    // Fetched and decoded before the recording starts: what is judged is the playing.
    for (const QUrl& clip : {served("cat-cow-name.mp3"), served("cat-cow-tip.mp3"), halfWayCue(),
                             countdownCue()}) {
      const auto slot = library_->clip(clip);
      kest::test::waitUntil([&] { return slot->state != ClipSlot::State::Pending; }, 10000);
      ASSERT_EQ(slot->state, ClipSlot::State::Ready) << clip.toString().toStdString();
    }
    ASSERT_TRUE(recorder_.start()) << recorder_.error();
  }
  // The demo backend serves the spoken clips, as it does to the module.
  [[nodiscard]] QUrl served(const QString& file) const {
    return QUrl(backend_.baseUrl() + "/media/audio/" + file);
  }
  void append(const QUrl& clip) { ASSERT_TRUE(runTask(player_.append(clip)).finished); }
  // Appends a cue and plays it at once, as the exercise player does; returns when that was.
  double cue(const QUrl& clip) {
    const double at = recorder_.secondsNow();
    append(clip);
    (void)runTask(player_.seekToClip(player_.clips().size() - 1));
    player_.play();
    return at;
  }
  // Records for `ms` more, stops, and judges the recording.
  Hearing hearAfter(int ms, const std::vector<Expected>& expected) {
    spinFor(ms);
    recorder_.stop();
    return hear(recorder_.envelope(), expected);
  }

  kest::backend::Server backend_;
  QTemporaryDir cacheDir_;
  std::shared_ptr<MediaFileCache> cache_ = std::make_shared<MediaFileCache>(
      cacheDir_.path(), std::make_shared<QNetworkAccessManager>());
  std::shared_ptr<ClipLibrary> library_ = std::make_shared<ClipLibrary>(cachedClipLoader(cache_));
  PlaylistPlayer player_{std::make_unique<AudioSinkOutput>(), library_};
  SinkRecorder recorder_;
};

TEST_F(HeardPlaylist, TwoEntriesOfOneUrlArePlayedOneAfterTheOtherInFull) {
  const double start = recorder_.secondsNow();
  append(served("cat-cow-name.mp3"));
  append(served("cat-cow-name.mp3"));
  player_.play();
  const Hearing hearing = hearAfter(static_cast<int>(clips().name.envelope.seconds() * 2000) + 1000,
                                    {{&clips().name, start}, {&clips().name}});
  EXPECT_TRUE(hearing.ok()) << hearing.describe();
}

TEST_F(HeardPlaylist, ClipsAppendedWhilePlayingFollowInTurn) {
  const double start = recorder_.secondsNow();
  player_.play();
  append(served("cat-cow-name.mp3"));  // starts at once
  append(served("cat-cow-tip.mp3"));
  const Hearing hearing =
      hearAfter(static_cast<int>((clips().name.envelope.seconds() + clips().tip.envelope.seconds()) *
                                 1000) + 1000,
                {{&clips().name, start}, {&clips().tip}});
  EXPECT_TRUE(hearing.ok()) << hearing.describe();
}

TEST_F(HeardPlaylist, ACueCutsOffTheClipStillPlayingAndPlaysFromItsStart) {
  const double start = recorder_.secondsNow();
  append(served("cat-cow-tip.mp3"));
  player_.play();
  spinFor(1000);
  const double halfWay = cue(halfWayCue());
  spinFor(800);  // the half-way clip is still playing
  const double countdown = cue(countdownCue());
  const Hearing hearing =
      hearAfter(static_cast<int>(clips().countdown.envelope.seconds() * 1000) + 1000,
                {{&clips().tip, start}, {&clips().halfWay, halfWay}, {&clips().countdown, countdown}});
  EXPECT_TRUE(hearing.ok()) << hearing.describe();
}

// The player ran out of clips, so the appended cue starts at once; the seek that follows must
// not play it a second time or from elsewhere than its start.
TEST_F(HeardPlaylist, ACueAfterThePlaylistRanOutPlaysOnceFromItsStart) {
  const double start = recorder_.secondsNow();
  append(halfWayCue());
  player_.play();
  spinFor(static_cast<int>(clips().halfWay.envelope.seconds() * 1000) + 600);
  const double countdown = cue(countdownCue());
  const Hearing hearing =
      hearAfter(static_cast<int>(clips().countdown.envelope.seconds() * 1000) + 1000,
                {{&clips().halfWay, start}, {&clips().countdown, countdown}});
  EXPECT_TRUE(hearing.ok()) << hearing.describe();
}

}  // namespace
