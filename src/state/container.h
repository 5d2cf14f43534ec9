// The state container: owns the live holder instances, keeps the dependency graph, propagates
// changes in two phases (rebuild every affected holder, then notify), and discards unwatched
// instances after the current event-loop turn. A child container overrides chosen holders for
// one subtree of pages and defers everything else to its parent.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QObject>

#include "state/controller.h"
#include "state/element.h"
#include "state/holder.h"
#include "state/ref.h"

namespace kest::state {

// Keeps a listener registered until closed or destroyed.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<ElementBase> element, std::uint64_t id)
      : element_(std::move(element)), id_(id) {}
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      close();
      element_ = std::move(other.element_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { close(); }

  void close() {
    if (auto element = element_.lock(); element && id_) element->removeListener(id_);
    element_.reset();
    id_ = 0;
  }
  [[nodiscard]] bool active() const { return id_ != 0 && !element_.expired(); }

 private:
  std::weak_ptr<ElementBase> element_;
  std::uint64_t id_ = 0;
};

template <class V>
using Listener = std::function<void(const std::optional<V>& previous, const V& next)>;

class Container : public QObject {
 public:
  explicit Container(std::vector<Override> overrides = {}, Container* parent = nullptr);
  ~Container() override;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  template <class V>
  V read(const Holder<V>& holder) {
    return element(holder).get();
  }
  template <class V, class R>
  R read(const Selection<V, R>& selection) {
    return selection.apply(read(selection.holder()));
  }
  template <class N>
  std::shared_ptr<N> controller(const ControllerHolder<N>& holder) {
    auto& e = element(holder);
    auto* typed = dynamic_cast<ControllerElement<N>*>(&e);
    if (!typed) throw std::logic_error("holder " + holder.name() + " is not a controller here");
    return typed->controller();
  }
  template <class V>
  [[nodiscard]] bool exists(const Holder<V>& holder) const {
    const Container& scope = ownerOf(holder.key());
    return scope.elements_.count(holder.key()) > 0;
  }
  template <class V>
  void invalidate(const Holder<V>& holder) {
    Container& scope = ownerOf(holder.key());
    if (auto it = scope.elements_.find(holder.key()); it != scope.elements_.end())
      it->second->invalidate();
  }

  // Calls `onChange(previous, next)` on every real change until the subscription closes. A
  // holder whose synchronous build failed is not reported until it has a value again.
  template <class V, class F>
  Subscription listen(const Holder<V>& holder, F onChange, bool fireImmediately = false) {
    return listenTo<V, V>(
        holder, [](const V& v) { return v; }, Listener<V>(std::move(onChange)), fireImmediately);
  }
  template <class V, class R, class F>
  Subscription listen(const Selection<V, R>& selection, F onChange, bool fireImmediately = false) {
    return listenTo<V, R>(
        selection.holder(), [selection](const V& v) { return selection.apply(v); },
        Listener<R>(std::move(onChange)), fireImmediately);
  }

  // Gives an overridden holder of this scope a new value.
  template <class V>
  void updateOverride(const Holder<V>& holder, V value) {
    auto& e = element(holder);
    auto* typed = dynamic_cast<ValueElement<V>*>(&e);
    if (!typed || &e.container() != this)
      throw std::logic_error("holder " + holder.name() + " is not overridden in this scope");
    typed->update(std::move(value));
  }

  // Live instances owned by this scope (for leak checks).
  [[nodiscard]] std::size_t size() const { return elements_.size(); }

  // The instance for `holder` in the scope that owns it, created and built on first use.
  template <class V>
  Element<V>& element(const Holder<V>& holder) {
    const HolderKey key = holder.key();
    Container& scope = ownerOf(key);
    if (auto it = scope.elements_.find(key); it != scope.elements_.end())
      return static_cast<Element<V>&>(*it->second);
    std::shared_ptr<ElementBase> created;
    if (auto o = scope.overrides_.find(key); o != scope.overrides_.end())
      created = o->second(scope, key);
    else
      created = holder.definition().create(scope, key);
    return static_cast<Element<V>&>(scope.adopt(key, std::move(created)));
  }

  // Plumbing for elements.
  void propagate(ElementBase& source);
  void scheduleRebuild(ElementBase& element);
  void scheduleDisposeCheck(ElementBase& element);

 private:
  using Factory = std::function<std::shared_ptr<ElementBase>(Container&, const HolderKey&)>;

  template <class V, class R>
  Subscription listenTo(const Holder<V>& holder, std::function<R(const V&)> select,
                        Listener<R> onChange, bool fireImmediately) {
    auto& e = element(holder);
    e.ensureBuilt();  // out of date while nobody watched (a module-lifetime holder): use is now
    auto last = std::make_shared<std::optional<R>>();
    if (const V* v = e.current()) *last = select(*v);
    std::weak_ptr<ElementBase> weak = e.weak_from_this();
    const auto id = e.addListener([weak, last, select, onChange] {
      auto self = std::static_pointer_cast<Element<V>>(weak.lock());
      if (!self) return;
      const V* now = self->current();
      if (!now) return;
      R next = select(*now);
      if (*last && **last == next) return;
      auto previous = std::exchange(*last, next);
      onChange(previous, next);
    });
    if (fireImmediately && *last) onChange(std::nullopt, **last);
    return Subscription(weak, id);
  }

  [[nodiscard]] Container& ownerOf(const HolderKey& key);
  [[nodiscard]] const Container& ownerOf(const HolderKey& key) const;
  ElementBase& adopt(const HolderKey& key, std::shared_ptr<ElementBase> element);
  void scheduleFlush();
  void flush();

  Container* parent_;
  std::unordered_map<HolderKey, Factory, HolderKeyHash> overrides_;
  std::unordered_map<HolderKey, std::shared_ptr<ElementBase>, HolderKeyHash> elements_;
  std::deque<std::weak_ptr<ElementBase>> pendingSources_;
  std::vector<std::weak_ptr<ElementBase>> toRebuild_;
  std::vector<std::weak_ptr<ElementBase>> toDisposeCheck_;
  bool propagating_ = false;
  bool flushScheduled_ = false;
  bool destroying_ = false;
};

// Ref's operations, defined here where Container is complete.

template <class V>
V Ref::watch(const Holder<V>& holder) const {
  auto self = live();
  auto& dependency = self->container().element(holder);
  dependency.ensureBuilt();
  self->addDependency(dependency, {});
  return dependency.get();
}

template <class V, class R>
R Ref::watch(const Selection<V, R>& selection) const {
  auto self = live();
  auto& dependency = self->container().element(selection.holder());
  dependency.ensureBuilt();
  R selected = selection.apply(dependency.get());
  self->addDependency(dependency, [&dependency, selection, last = selected]() mutable {
    try {
      R now = selection.apply(dependency.get());
      if (now == last) return false;
      last = std::move(now);
    } catch (...) {
      // An error where a value was is a change.
    }
    return true;
  });
  return selected;
}

template <class V>
V Ref::read(const Holder<V>& holder) const {
  return live()->container().read(holder);
}

template <class N>
std::shared_ptr<N> Ref::controller(const ControllerHolder<N>& holder) const {
  return live()->container().controller(holder);
}

template <class V>
bool Ref::exists(const Holder<V>& holder) const {
  return live()->container().exists(holder);
}

template <class V>
void Ref::invalidate(const Holder<V>& holder) const {
  live()->container().invalidate(holder);
}

template <class V, class F>
void Ref::listen(const Holder<V>& holder, F onChange) const {
  auto self = live();
  auto subscription =
      std::make_shared<Subscription>(self->container().listen(holder, std::move(onChange)));
  self->addDisposer([subscription] { subscription->close(); });
}

}  // namespace kest::state
