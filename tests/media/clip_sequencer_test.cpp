// What the playlist's rules make heard, sample by sample: clips in turn, a seek cutting the
// clip that sounds at the sample it happens, stops, clips on their way and clips that failed.
#include <gtest/gtest.h>

#include "media/clip_sequencer.h"
#include "support/fake_pcm_output.h"

using namespace kest::media;
using kest::media::test::fakeClip;

namespace {

std::shared_ptr<ClipSlot> ready(int id, int length) {
  auto slot = std::make_shared<ClipSlot>();
  slot->state = ClipSlot::State::Ready;
  slot->samples = fakeClip(id, length);
  return slot;
}

std::shared_ptr<ClipSlot> failed() {
  auto slot = std::make_shared<ClipSlot>();
  slot->state = ClipSlot::State::Failed;
  return slot;
}

std::vector<std::int16_t> render(ClipSequencer& sequencer, std::size_t count,
                                 std::size_t* sound = nullptr) {
  std::vector<std::int16_t> out(count, -1);
  const std::size_t n = sequencer.render(out);
  if (sound) *sound = n;
  return out;
}

// `a` then `b`, as one buffer.
std::vector<std::int16_t> join(std::vector<std::int16_t> a, const std::vector<std::int16_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<std::int16_t> slice(const std::vector<std::int16_t>& samples, std::size_t from,
                                std::size_t count) {
  return {samples.begin() + static_cast<std::ptrdiff_t>(from),
          samples.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

TEST(ClipSequencer, PlaysClipsInTurnAcrossBuffersThenFallsSilent) {
  ClipSequencer sequencer;
  sequencer.append(ready(1, 5));
  sequencer.append(ready(2, 4));
  sequencer.play();
  std::size_t sound = 0;
  EXPECT_EQ(render(sequencer, 3, &sound), fakeClip(1, 3));
  EXPECT_EQ(sound, 3u);
  EXPECT_EQ(render(sequencer, 8, &sound),
            join(join(slice(fakeClip(1, 5), 3, 2), fakeClip(2, 4)), {0, 0}));
  EXPECT_EQ(sound, 6u);
  EXPECT_EQ(sequencer.currentIndex(), std::nullopt);
  EXPECT_FALSE(sequencer.hasSound());
  EXPECT_EQ(render(sequencer, 2, &sound), (std::vector<std::int16_t>{0, 0}));
  EXPECT_EQ(sound, 0u);
}

TEST(ClipSequencer, ASeekCutsTheClipThatSoundsAtTheSampleItHappens) {
  const struct {
    const char* what;
    std::size_t heardBefore;  // samples of clip 1 heard before the seek
    std::size_t target;
    std::vector<std::int16_t> after;
  } cases[] = {
      {"forward to a later clip", 4, 2, fakeClip(3, 6)},
      {"back to the clip that sounds", 4, 0, fakeClip(1, 6)},
      {"before the first sample", 0, 1, fakeClip(2, 6)},
      {"past the end: silence", 4, 9, std::vector<std::int16_t>(6, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClipSequencer sequencer;
    for (int id = 1; id <= 3; ++id) sequencer.append(ready(id, 10));
    sequencer.play();
    EXPECT_EQ(render(sequencer, c.heardBefore), fakeClip(1, static_cast<int>(c.heardBefore)));
    sequencer.seekToClip(c.target);
    EXPECT_EQ(render(sequencer, 6), c.after);
  }
}

TEST(ClipSequencer, AStopSilencesAtOnceAndPlayStartsThatClipAfresh) {
  ClipSequencer sequencer;
  sequencer.append(ready(1, 10));
  sequencer.append(ready(2, 10));
  sequencer.play();
  (void)render(sequencer, 13);  // into the second clip
  sequencer.stop();
  EXPECT_FALSE(sequencer.hasSound());
  EXPECT_EQ(render(sequencer, 4), std::vector<std::int16_t>(4, 0));
  sequencer.play();
  EXPECT_EQ(render(sequencer, 4), fakeClip(2, 4));
}

TEST(ClipSequencer, AClipOnItsWayHoldsTheHeadInSilenceAndAFailedOneIsPassedOver) {
  ClipSequencer sequencer;
  auto late = std::make_shared<ClipSlot>();
  sequencer.append(ready(1, 3));
  sequencer.append(failed());
  sequencer.append(late);
  sequencer.append(ready(4, 3));
  sequencer.play();
  EXPECT_EQ(render(sequencer, 5), (std::vector<std::int16_t>{1001, 1002, 1003, 0, 0}));
  EXPECT_EQ(sequencer.currentIndex(), 2u);  // waiting for the late clip, not past it
  EXPECT_FALSE(sequencer.hasSound());
  late->samples = fakeClip(3, 2);
  late->state = ClipSlot::State::Ready;
  EXPECT_TRUE(sequencer.hasSound());
  EXPECT_EQ(render(sequencer, 6), (std::vector<std::int16_t>{3001, 3002, 4001, 4002, 4003, 0}));
}

TEST(ClipSequencer, ClearingStartsAFreshPlaylistFromItsFirstClip) {
  ClipSequencer sequencer;
  sequencer.append(ready(1, 10));
  sequencer.append(ready(2, 10));
  sequencer.play();
  (void)render(sequencer, 15);
  sequencer.clear();
  EXPECT_EQ(sequencer.size(), 0u);
  EXPECT_EQ(render(sequencer, 2), std::vector<std::int16_t>(2, 0));
  sequencer.append(ready(3, 10));
  EXPECT_EQ(render(sequencer, 3), fakeClip(3, 3));
}

}  // namespace
