// What the soak run measures between rounds: the process's resident memory, and how many media
// players, timers and state holders are alive in the module.
#pragma once

#include <cstddef>
#include <ostream>

#include "demo_host.h"

namespace kest::test {

struct LiveCounts {
  int videoPlayers = 0;     // Qt Multimedia video players
  int audioPlayers = 0;     // Qt Multimedia clip outputs (cues, form tips, one-shot sounds)
  int countdownTimers = 0;  // exercise count-downs
  int qtTimers = 0;         // QTimer and QML Timer objects in the module's window and container
  int objects = 0;          // every QObject of the module's window and container
  std::size_t holders = 0;  // holder instances the module's container keeps
  int holderInstances = 0;  // holder instances alive anywhere (a discarded one still referenced)

  bool operator==(const LiveCounts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LiveCounts& counts);

[[nodiscard]] LiveCounts liveCounts(demo::DemoHost& host);

// Resident memory in kB (VmRSS), as it is and after giving freed heap back (malloc_trim), and
// the heap the process has allocated and not freed: growth there is the program's own, growth
// outside it lies in mappings such as the GL driver's or the script engine's.
struct ResidentMemory {
  long kb = 0;
  long trimmedKb = 0;
  long heapInUseKb = 0;
};

[[nodiscard]] ResidentMemory residentMemory();

}  // namespace kest::test
