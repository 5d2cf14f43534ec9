// The handle a holder's build (or a controller) uses to reach other holders. It belongs to one
// build: once that build is discarded or superseded, every use except mounted() raises
// DisposedError, so work after a co_await cannot touch a holder that has moved on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "state/element.h"

namespace kest::state {

template <class V>
class Holder;
template <class V, class R>
class Selection;
template <class N>
class ControllerHolder;

class Ref {
 public:
  Ref() = default;
  Ref(std::weak_ptr<ElementBase> self, std::uint64_t generation)
      : self_(std::move(self)), generation_(generation) {}

  // Reads the value and rebuilds this holder whenever it changes.
  template <class V>
  V watch(const Holder<V>& holder) const;
  // Reads a part of the value and rebuilds this holder only when that part changes.
  template <class V, class R>
  R watch(const Selection<V, R>& selection) const;
  // Reads the value once, without subscribing.
  template <class V>
  V read(const Holder<V>& holder) const;
  template <class N>
  std::shared_ptr<N> controller(const ControllerHolder<N>& holder) const;
  template <class V>
  [[nodiscard]] bool exists(const Holder<V>& holder) const;
  template <class V>
  void invalidate(const Holder<V>& holder) const;
  // Calls `onChange(previous, next)` on every change, for as long as this build lasts.
  template <class V, class F>
  void listen(const Holder<V>& holder, F onChange) const;

  void invalidateSelf() const { live()->invalidate(); }
  // Runs when this build is discarded: on rebuild, invalidation or disposal.
  void onDispose(std::function<void()> callback) const { live()->addDisposer(std::move(callback)); }
  // False once the build this handle belongs to has been discarded.
  [[nodiscard]] bool mounted() const {
    auto self = self_.lock();
    return self && !self->isDisposed() && self->generation() == generation_;
  }
  [[nodiscard]] Container& container() const { return live()->container(); }

 private:
  [[nodiscard]] std::shared_ptr<ElementBase> live() const {
    auto self = self_.lock();
    if (!self || self->isDisposed() || self->generation() != generation_)
      throw DisposedError("a discarded holder build used its handle");
    return self;
  }

  std::weak_ptr<ElementBase> self_;
  std::uint64_t generation_ = 0;
};

}  // namespace kest::state
