// Base classes of controller holders: an object with a state value and operations replacing it.
// `Controller<T>` builds its state synchronously; `AsyncController<T>` builds it as a task and
// exposes a LoadState<T>.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include <QCoro/QCoroTask>

#include "state/load_state.h"
#include "state/ref.h"

namespace kest::state {

template <class N>
class ControllerElement;

template <class S>
class ControllerBase : public std::enable_shared_from_this<ControllerBase<S>> {
 public:
  using StateType = S;
  virtual ~ControllerBase() = default;

  [[nodiscard]] const S& state() const {
    if (!state_) throw std::logic_error("controller state read before its build");
    return *state_;
  }
  [[nodiscard]] bool hasState() const { return state_.has_value(); }

  // Replaces the state; watchers hear of it only when it really changed. Harmless after the
  // holder was discarded (nobody is listening any more).
  void setState(S next) {
    if (state_ && *state_ == next) return;
    state_ = std::move(next);
    if (auto element = element_.lock()) element->notifyChanged();
  }

 protected:
  [[nodiscard]] const Ref& ref() const { return ref_; }
  // Member coroutines hold this across co_await so the object outlives a discarded holder.
  [[nodiscard]] std::shared_ptr<void> keepAlive() { return this->shared_from_this(); }

 private:
  template <class N>
  friend class ControllerElement;

  std::optional<S> state_;
  Ref ref_;
  std::weak_ptr<ElementBase> element_;
};

template <class T>
class Controller : public ControllerBase<T> {
 public:
  static constexpr bool isAsync = false;
  // Returns the initial state; runs again on invalidation or when a watched holder changes.
  virtual T build() = 0;
};

template <class T>
class AsyncController : public ControllerBase<LoadState<T>> {
 public:
  static constexpr bool isAsync = true;
  using ValueType = T;
  // Produces the value; the state is loading (keeping the previous value) until it completes.
  virtual QCoro::Task<T> build() = 0;
};

}  // namespace kest::state
