// For tests that start child processes: under user-mode emulation (a cross-build's tests run on
// the build machine) Qt cannot start any, since the emulator refuses the clone with a process file
// descriptor that QProcess makes them with. Such a build defines the reason
// (kest_note_child_processes in cmake/kest_helpers.cmake) and these tests skip with it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kest::test {

[[nodiscard]] inline std::optional<std::string> childProcessesUnavailable() {
#ifdef KEST_CHILD_PROCESSES_UNAVAILABLE
  return std::string(KEST_CHILD_PROCESSES_UNAVAILABLE);
#else
  return std::nullopt;
#endif
}

}  // namespace kest::test

#define KEST_REQUIRE_CHILD_PROCESSES()                                        \
  do {                                                                        \
    if (const auto why = ::kest::test::childProcessesUnavailable()) {         \
      GTEST_SKIP() << *why;                                                   \
    }                                                                         \
  } while (false)
