// Holder descriptions: stateless constants naming a piece of shared state and how to build it.
// The container owns the live instances. Families give one instance per argument value.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include <QCoro/QCoroTask>

#include "state/elements.h"
#include "state/holder_key.h"

namespace kest::state {

class Container;

// Replaces a holder inside one container scope (see Container).
struct Override {
  // Identity of the holder being replaced, compared by definition and argument, so overriding one
  // family member leaves its siblings alone.
  HolderKey key;
  // Receives the key as a parameter, so the new element carries the identity of the holder it
  // replaces.
  std::function<std::shared_ptr<ElementBase>(Container&, const HolderKey&)> create;
};

// The shared recipe behind a holder: a name and a function that makes elements. Its address is the
// holder's identity, so two definitions with the same name are still different holders.
template <class V>
class HolderDef {
 public:
  using Create =
      std::function<std::shared_ptr<Element<V>>(Container&, const HolderKey&, const ArgBox*)>;
  HolderDef(std::string name, Create create) : name_(std::move(name)), create_(std::move(create)) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  // Passes the argument as a borrowed raw pointer, null for holders outside a family; the key
  // keeps ownership.
  [[nodiscard]] std::shared_ptr<Element<V>> create(Container& c, const HolderKey& key) const {
    return create_(c, key, key.argument.get());
  }

 private:
  std::string name_;
  Create create_;
};

// A holder paired with a function that picks out a part of its value, for the Ref::watch overload
// that reacts to that part alone.
template <class V, class R>
class Selection {
 public:
  Selection(Holder<V> holder, std::function<R(const V&)> select)
      : holder_(std::move(holder)), select_(std::move(select)) {}
  [[nodiscard]] const Holder<V>& holder() const { return holder_; }
  [[nodiscard]] R apply(const V& value) const { return select_(value); }

 private:
  Holder<V> holder_;
  std::function<R(const V&)> select_;
};

// A light handle of two shared pointers. Copies give equal keys and so name the same instance; no
// value is stored here.
template <class V>
class Holder {
 public:
  using Value = V;
  Holder(std::shared_ptr<const HolderDef<V>> definition, std::shared_ptr<const ArgBox> argument)
      : definition_(std::move(definition)), argument_(std::move(argument)) {}

  // The definition goes in as a raw pointer, so a key does not keep it alive, while the argument
  // is shared. A family called twice with 7 makes two boxes but equal keys, because boxes compare
  // by value.
  [[nodiscard]] HolderKey key() const { return {definition_.get(), argument_}; }
  [[nodiscard]] const HolderDef<V>& definition() const { return *definition_; }
  [[nodiscard]] const std::string& name() const { return definition_->name(); }

  // R is decayed, so a selector returning const std::string& yields a std::string copy instead of
  // a reference into the holder's value.
  template <class F>
  [[nodiscard]] auto select(F select) const {
    using R = std::decay_t<std::invoke_result_t<F, const V&>>;
    return Selection<V, R>(*this, std::function<R(const V&)>(std::move(select)));
  }

  // Within a scope, this holder holds `value` (replaceable with Container::updateOverride).
  [[nodiscard]] Override overrideWithValue(V value) const {
    // The closure owns copies of the value and the name, so the Override does not depend on this
    // holder staying alive.
    return {
        key(), [value = std::move(value), name = name()](Container& c, const HolderKey& k) {
          // Copies `value` rather than moving it, so the same Override can create an element more
          // than once.
          return std::shared_ptr<ElementBase>(std::make_shared<ValueElement<V>>(c, k, name, value));
        }};
  }

 private:
  std::shared_ptr<const HolderDef<V>> definition_;
  std::shared_ptr<const ArgBox> argument_;
};

// Adds no state to Holder; the type N is what lets Ref::controller return the concrete controller.
template <class N>
class ControllerHolder : public Holder<typename N::StateType> {
 public:
  using Holder<typename N::StateType>::Holder;

  // Within a scope, the controller comes from `factory` (a fake in tests, for example).
  [[nodiscard]] Override overrideWith(std::function<std::shared_ptr<N>()> factory,
                                      Lifetime lifetime = Lifetime::AutoDispose) const {
    // The lifetime comes from the parameter, not from the original definition: a holder defined
    // with another lifetime becomes AutoDispose here unless the caller passes one.
    return {this->key(), [factory = std::move(factory), lifetime, name = this->name()](
                             Container& c, const HolderKey& k) {
              return std::shared_ptr<ElementBase>(
                  std::make_shared<ControllerElement<N>>(c, k, lifetime, name, factory));
            }};
  }
};

// One holder per argument value; arguments need == and std::hash.
template <class H, class A>
class Family {
 public:
  using Definition = HolderDef<typename H::Value>;
  explicit Family(std::shared_ptr<const Definition> definition)
      : definition_(std::move(definition)) {}
  // Allocates a new box on each call, but all results share one definition, so equal arguments
  // lead to equal keys.
  [[nodiscard]] H operator()(A argument) const {
    return H(definition_, std::make_shared<TypedArg<A>>(std::move(argument)));
  }

 private:
  std::shared_ptr<const Definition> definition_;
};

namespace detail {

// The cast is unchecked: `box` must be non-null and hold exactly an A. The family functions below
// keep this by using the same A here and in the Family they return. The reference points into the
// box.
template <class A>
const A& argumentOf(const ArgBox* box) {
  return static_cast<const TypedArg<A>*>(box)->value();
}

// Wraps `make` so that it also gets the name, and converts its concrete element to Element<V>.
template <class V, class MakeElement>
std::shared_ptr<const HolderDef<V>> define(std::string name, MakeElement make) {
  // The name is copied, not moved, because both the definition and the closure need it.
  return std::make_shared<const HolderDef<V>>(
      name,
      [make = std::move(make), name](Container& c, const HolderKey& key, const ArgBox* argument) {
        return std::shared_ptr<Element<V>>(make(c, key, name, argument));
      });
}

template <class N, class MakeController>
auto defineController(std::string name, Lifetime lifetime, MakeController makeController) {
  using S = typename N::StateType;
  return define<S>(std::move(name), [lifetime, makeController](Container& c, const HolderKey& key,
                                                               const std::string& name,
                                                               const ArgBox* argument) {
    // The factory runs at the element's first build, after this call has returned. It holds only
    // the raw `argument`, so the box must still be alive then.
    return std::make_shared<ControllerElement<N>>(
        c, key, lifetime, name, [makeController, argument] { return makeController(argument); });
  });
}

}  // namespace detail

// A value computed from other holders: `build(Ref) -> V`.
template <class V, class F>
Holder<V> computed(std::string name, F build, Lifetime lifetime = Lifetime::AutoDispose) {
  auto def = detail::define<V>(
      std::move(name),
      [build, lifetime](Container& c, const HolderKey& k, const std::string& n, const ArgBox*) {
        // Each element gets its own copy of `build`, so the callable must be copyable.
        return std::make_shared<ComputedElement<V>>(c, k, lifetime, n, build);
      });
  // With no argument the key rests on the definition alone. Each call to computed() makes a new
  // definition, so keep the returned holder instead of calling again to reach the same state.
  return Holder<V>(std::move(def), nullptr);
}

// `build(Ref, const A&) -> V`, one instance per argument.
template <class V, class A, class F>
Family<Holder<V>, A> computedFamily(std::string name, F build,
                                    Lifetime lifetime = Lifetime::AutoDispose) {
  auto def = detail::define<V>(
      std::move(name), [build, lifetime](Container& c, const HolderKey& k, const std::string& n,
                                         const ArgBox* argument) {
        // Copied out of the box, so the build closure does not depend on the box's lifetime.
        const A arg = detail::argumentOf<A>(argument);
        return std::make_shared<ComputedElement<V>>(
            c, k, lifetime, n, [build, arg](Ref ref) -> V { return build(std::move(ref), arg); });
      });
  return Family<Holder<V>, A>(std::move(def));
}

// A value loaded by a task: `build(Ref) -> QCoro::Task<T>`, exposed as LoadState<T>.
template <class T, class F>
Holder<LoadState<T>> asyncComputed(std::string name, F build,
                                   Lifetime lifetime = Lifetime::AutoDispose) {
  auto def = detail::define<LoadState<T>>(
      std::move(name),
      [build, lifetime](Container& c, const HolderKey& k, const std::string& n, const ArgBox*) {
        // The element wraps the task's outcome in LoadState itself, so `build` returns a plain T
        // and reports failure by throwing.
        return std::make_shared<AsyncComputedElement<T>>(c, k, lifetime, n, build);
      });
  return Holder<LoadState<T>>(std::move(def), nullptr);
}

// `build(Ref, A) -> QCoro::Task<T>`, one instance per argument. The argument is passed by value
// so that it lives in the coroutine frame.
template <class T, class A, class F>
Family<Holder<LoadState<T>>, A> asyncComputedFamily(std::string name, F build,
                                                    Lifetime lifetime = Lifetime::AutoDispose) {
  auto def = detail::define<LoadState<T>>(
      std::move(name), [build, lifetime](Container& c, const HolderKey& k, const std::string& n,
                                         const ArgBox* argument) {
        const A arg = detail::argumentOf<A>(argument);
        // The closure belongs to the element, which may go away while the task is suspended; a
        // builder taking the argument by reference would then be left with a dangling one.
        return std::make_shared<AsyncComputedElement<T>>(
            c, k, lifetime, n, [build, arg](Ref ref) { return build(std::move(ref), arg); });
      });
  return Family<Holder<LoadState<T>>, A>(std::move(def));
}

// A controller holder; N derives from Controller<T> or AsyncController<T> and is
// default-constructible.
template <class N>
ControllerHolder<N> controller(std::string name, Lifetime lifetime = Lifetime::AutoDispose) {
  // Outside a family the argument is null, so the lambda ignores it.
  auto def = detail::defineController<N>(std::move(name), lifetime,
                                         [](const ArgBox*) { return std::make_shared<N>(); });
  return ControllerHolder<N>(std::move(def), nullptr);
}

// A controller per argument; N is constructed from the argument.
template <class N, class A>
Family<ControllerHolder<N>, A> controllerFamily(std::string name,
                                                Lifetime lifetime = Lifetime::AutoDispose) {
  // Captures nothing; the argument reaches N's constructor as a const reference into the box, so N
  // must copy what it wants to keep.
  auto def = detail::defineController<N>(std::move(name), lifetime, [](const ArgBox* argument) {
    return std::make_shared<N>(detail::argumentOf<A>(argument));
  });
  return Family<ControllerHolder<N>, A>(std::move(def));
}

}  // namespace kest::state
