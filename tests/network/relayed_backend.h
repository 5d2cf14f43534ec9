// The demo backend behind a counting relay: its fixtures copied to a folder of their own with
// every media URL pointing at the relay, so the module's API calls and its media downloads
// (players included) all pass through the relay and are written down.
#pragma once

#include <QTemporaryDir>
#include <memory>

#include "backend/server.h"
#include "counting_relay.h"

namespace kest::test {

class RelayedBackend {
 public:
  // Fails (ready() false) when the fixtures cannot be copied.
  RelayedBackend();

  [[nodiscard]] bool ready() const { return server_ != nullptr; }
  [[nodiscard]] QString baseUrl() const { return relay_.baseUrl(); }
  [[nodiscard]] CountingRelay& relay() { return relay_; }

 private:
  CountingRelay relay_;
  QTemporaryDir data_;
  std::unique_ptr<backend::Server> server_;
};

}  // namespace kest::test
