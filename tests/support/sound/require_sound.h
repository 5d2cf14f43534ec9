// For tests that record what the module plays: skips the test, with the reason, when nothing can
// be recorded here, so a developer without a sound server can run the suite; fails it instead
// where sound is required (scripts/test.sh, and so CI, starts a server and requires it).
#pragma once

#include <gtest/gtest.h>

#include "support/sound/sink_recorder.h"

#define KEST_REQUIRE_SOUND_RECORDING()                                        \
  do {                                                                        \
    if (const auto why = ::kest::test::sound::recordingUnavailable()) {       \
      if (::kest::test::sound::soundRequired()) {                             \
        FAIL() << *why;                                                       \
      }                                                                       \
      GTEST_SKIP() << *why;                                                   \
    }                                                                         \
  } while (false)
