// Helpers for tests that need the Qt event loop to turn.
#pragma once

#include <functional>

namespace kest::test {

// Processes pending events and queued calls until none are left (bounded).
void drainEvents();

// Spins the event loop until `done` returns true or `timeoutMs` passes; returns `done()`.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

}  // namespace kest::test
