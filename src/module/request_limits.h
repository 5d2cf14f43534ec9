// What every backend request is held to: a host-side setting, given with the platform pieces
// (`Platform::requestLimits`), not with the configuration. A request that breaks one fails like
// a refused connection.
#pragma once

#include <chrono>
#include <cstdint>

#include "state/container.h"

namespace kest::module {

struct RequestLimits {
  // From sending the request to the answer's head (connecting included): the network layer
  // tells of the answer's first bytes once its head is whole.
  std::chrono::milliseconds firstByte{20'000};
  // Between one piece of the answer's body (or of the request's upload) and the next: a slow
  // answer that keeps coming is waited for, one that stops is not.
  std::chrono::milliseconds betweenBytes{15'000};
  // The largest body accepted: the largest real answer (the workout catalogue, under 50 KB)
  // many times over. The request ends as soon as it is announced or received larger.
  std::int64_t maxBodyBytes = std::int64_t{4} << 20;

  bool operator==(const RequestLimits&) const = default;
};

// The host's limits; the composition root gives them. The defaults above when nobody does.
extern const state::Holder<RequestLimits> requestLimitsProvider;

}  // namespace kest::module
