// The two sets of audio switches: all on at first, each operation flips one switch, the sets
// are independent, and they outlive their watchers.
#include <gtest/gtest.h>

#include "media/audio_settings_controllers.h"
#include "support/event_loop.h"

using namespace kest::media;
using kest::state::Container;

namespace {

constexpr AudioSettings kAllOn{.audioName = true, .timingCues = true, .formTips = true};

TEST(AudioSettings, EachOperationFlipsItsOwnSwitch) {
  // The values in `after` stand in the order audioName, timingCues, formTips, and each row has
  // just its own switch off.
  const struct {
    const char* what;
    void (AudioSwitches::*operation)();
    AudioSettings after;
  } cases[] = {
      {"exercise name", &AudioSwitches::setAudioName, {false, true, true}},
      {"timing cues", &AudioSwitches::setTimingCues, {true, false, true}},
      {"form tips", &AudioSwitches::setFormTips, {true, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new container for each case, so that each starts with all switches on.
    Container container;
    std::vector<AudioSettings> heard;
    // The subscription lasts as long as `watching`, so it has to stay in scope while the switches
    // are flipped.
    auto watching = container.listen(audioSettingsControllerProvider,
                                     [&](auto&, const AudioSettings& s) { heard.push_back(s); });
    EXPECT_EQ(container.read(audioSettingsControllerProvider), kAllOn);
    auto switches = container.controller(audioSettingsControllerProvider);
    (*switches.*c.operation)();
    EXPECT_EQ(container.read(audioSettingsControllerProvider), c.after);
    (*switches.*c.operation)();
    EXPECT_EQ(container.read(audioSettingsControllerProvider), kAllOn);
    // One notification for each flip and none for the starting value, all heard without running
    // the event loop.
    EXPECT_EQ(heard, (std::vector<AudioSettings>{c.after, kAllOn}));
  }
}

TEST(AudioSettings, TheTwoSetsAreIndependentAndKeptWhileTheModuleRuns) {
  Container container;
  {
    // The inner block ends the watch when `watching` goes out of scope, with formTips already off.
    auto watching = container.listen(audioSettingsControllerProvider, [](auto&, auto&) {});
    container.controller(audioSettingsControllerProvider)->setFormTips();
  }
  // Gives any cleanup that was put off until the event loop runs its chance before the check.
  kest::test::drainEvents();  // no screen watches any more
  // Asked before the read, because reading a provider that is gone could create it afresh and hide
  // the loss.
  EXPECT_TRUE(container.exists(audioSettingsControllerProvider));
  EXPECT_EQ(container.read(audioSettingsControllerProvider),
            (AudioSettings{.audioName = true, .timingCues = true, .formTips = false}));
  EXPECT_EQ(container.read(prescriptionAudioSettingsControllerProvider), kAllOn);

  // Now the other way round: a flip in the second set leaves the first as it was.
  container.controller(prescriptionAudioSettingsControllerProvider)->setAudioName();
  EXPECT_FALSE(container.read(prescriptionAudioSettingsControllerProvider).audioName);
  EXPECT_TRUE(container.read(audioSettingsControllerProvider).audioName);
}

}  // namespace
