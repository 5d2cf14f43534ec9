// The element kinds behind the holder kinds: computed, fixed value (an override), controller,
// and the asynchronous builds shared by async computed holders and async controllers.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QCoro/QCoroTask>

#include "state/controller.h"
#include "state/element.h"
#include "state/load_state.h"
#include "state/ref.h"

namespace kest::state {

// Awaits a build task and hands its outcome to `deliver`, which drops it when the build has
// been superseded. The returned task runs on detached.
template <class T>
QCoro::Task<> awaitBuild(QCoro::Task<T> task, std::function<void(LoadState<T>)> deliver) {
  // Held in an optional so that T need not be default-constructible. After the try block exactly
  // one of `value` and `error` is set, which is what the choice at the end relies on.
  std::optional<T> value;
  std::exception_ptr error;
  try {
    // The task was taken by value, so it lives in this coroutine's frame until the await finishes.
    value.emplace(co_await std::move(task));
  } catch (...) {
    error = std::current_exception();
  }
  // Stays outside the try block, so an exception thrown by `deliver` is not mistaken for a failed
  // build.
  deliver(value ? LoadState<T>::data(std::move(*value)) : LoadState<T>::error(error));
}

// Synchronous holder: a build leaves either a value or an error, and listeners hear of it only if
// the outcome differs from an equal earlier value.
template <class V>
class ComputedElement final : public Element<V> {
 public:
  using Build = std::function<V(Ref)>;
  ComputedElement(Container& c, HolderKey key, Lifetime lifetime, std::string name, Build build)
      : Element<V>(c, std::move(key), lifetime, std::move(name)), build_(std::move(build)) {}

  [[nodiscard]] const V* current() const override { return value_ ? &*value_ : nullptr; }

 private:
  void performBuild() override {
    try {
      // Each build gets a handle stamped with the current generation, so a handle kept from an
      // earlier build stops working.
      V next = build_(Ref(this->weak_from_this(), this->generation()));
      this->error_ = nullptr;
      // An equal result ends here without notifying, so dependents are not rebuilt for nothing.
      if (value_ && *value_ == next) return;
      value_ = std::move(next);
    } catch (...) {
      // Dropping the old value makes current() return null beside the error. It also means that 5,
      // then a throw, then 5 again notifies on the last build, as there is no value left to
      // compare with.
      value_.reset();
      this->error_ = std::current_exception();
    }
    this->notifyChanged();
  }

  Build build_;
  std::optional<V> value_;
};

// A value given from outside (a scoped override); replaced only through update().
template <class V>
class ValueElement final : public Element<V> {
 public:
  ValueElement(Container& c, HolderKey key, std::string name, V value)
      : Element<V>(c, std::move(key), Lifetime::AutoDispose, std::move(name)),
        value_(std::move(value)) {}

  [[nodiscard]] const V* current() const override { return &value_; }
  void update(V value) {
    // Setting an equal value is a no-op, so V needs ==.
    if (value_ == value) return;
    value_ = std::move(value);
    this->notifyChanged();
  }

 private:
  // Nothing to compute: the value is there from construction, and a rebuild leaves it as it is.
  void performBuild() override {}
  V value_;
};

// Async computed holder: the builder returns a task; the value is a LoadState.
template <class T>
class AsyncComputedElement final : public Element<LoadState<T>> {
 public:
  using Build = std::function<QCoro::Task<T>(Ref)>;
  AsyncComputedElement(Container& c, HolderKey key, Lifetime lifetime, std::string name,
                       Build build)
      : Element<LoadState<T>>(c, std::move(key), lifetime, std::move(name)),
        build_(std::move(build)) {}

  [[nodiscard]] const LoadState<T>* current() const override { return &state_; }

 private:
  // Goes to loading first, carrying over the last value: data(5) becomes loading(5), then data(6).
  // After an error there is no value to carry. On the first build the state already equals an
  // empty loading state, so set() stays silent.
  void performBuild() override {
    set(LoadState<T>::loading(state_.optionalValue()));
    const auto generation = this->generation();
    std::weak_ptr<ElementBase> weak = this->weak_from_this();
    // Holds the element weakly, so a pending load does not keep it alive. A result is dropped if
    // the element is gone, disposed or already in a later generation.
    auto deliver = [weak, generation](LoadState<T> outcome) {
      auto self = std::static_pointer_cast<AsyncComputedElement>(weak.lock());
      if (!self || self->isDisposed() || self->generation() != generation) return;
      self->set(std::move(outcome));
    };
    QCoro::Task<T> task = build_(Ref(weak, generation));
    awaitBuild<T>(std::move(task), std::move(deliver));
  }

  void set(LoadState<T> next) {
    if (state_ == next) return;
    state_ = std::move(next);
    this->notifyChanged();
  }

  Build build_;
  LoadState<T> state_;
};

// Controller holder: the controller object lives as long as the element; a rebuild calls its
// build() again on the same object.
template <class N>
class ControllerElement final : public Element<typename N::StateType> {
 public:
  using S = typename N::StateType;
  using Factory = std::function<std::shared_ptr<N>()>;
  ControllerElement(Container& c, HolderKey key, Lifetime lifetime, std::string name,
                    Factory factory)
      : Element<S>(c, std::move(key), lifetime, std::move(name)), factory_(std::move(factory)) {}

  // Reads the state straight out of the controller; null before the first build and after a
  // synchronous build that threw.
  [[nodiscard]] const S* current() const override {
    return controller_ && controller_->state_ ? &*controller_->state_ : nullptr;
  }
  [[nodiscard]] const std::shared_ptr<N>& controller() {
    // The controller is created by the first build, so it must run before the pointer is handed
    // out.
    this->ensureBuilt();
    return controller_;
  }

 private:
  void performBuild() override {
    if (!controller_) controller_ = factory_();
    const auto generation = this->generation();
    std::weak_ptr<ElementBase> weak = this->weak_from_this();
    // Both links must be set before build() runs, since the controller's own code may use them
    // during the build.
    controller_->element_ = weak;
    controller_->ref_ = Ref(weak, generation);
    if constexpr (N::isAsync) {
      using T = typename N::ValueType;
      controller_->setState(LoadState<T>::loading(
          controller_->state_ ? controller_->state_->optionalValue() : std::nullopt));
      // The build coroutine may use the controller after the element is gone, so the callback
      // shares ownership until the task ends.
      std::shared_ptr<N> keep = controller_;
      auto deliver = [weak, generation, keep](LoadState<T> outcome) {
        auto self = weak.lock();
        if (!self || self->isDisposed() || self->generation() != generation) return;
        keep->setState(std::move(outcome));
      };
      awaitBuild<T>(controller_->build(), std::move(deliver));
    } else {
      try {
        controller_->setState(controller_->build());
        this->error_ = nullptr;
      } catch (...) {
        // Clears the state directly rather than through setState(), so the change has to be
        // announced by hand below.
        controller_->state_.reset();
        this->error_ = std::current_exception();
        this->notifyChanged();
      }
    }
  }

  Factory factory_;
  std::shared_ptr<N> controller_;
};

}  // namespace kest::state
