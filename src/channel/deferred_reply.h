// A reply the host gives later, or never: a host handler returns wait() and whoever holds a
// copy calls resolve() when the answer is known.
#pragma once

#include <memory>

#include <QCoroTask>

#include "channel/bytes.h"

namespace kest::channel {

// Copies share one reply. Awaiting a reply that is never resolved stays suspended for good:
// QCoro tasks cannot be cancelled, so its waiters are only freed by a (late) resolve().
class DeferredReply {
 public:
  DeferredReply();

  // Resumes every waiter with `reply`, right here. Only the first call counts; returns whether
  // this call was it.
  bool resolve(Bytes reply) const;
  [[nodiscard]] bool isResolved() const;
  // Completes with the reply once resolved (immediately if it already is).
  [[nodiscard]] QCoro::Task<Bytes> wait() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace kest::channel
