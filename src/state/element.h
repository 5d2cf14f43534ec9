// One live instance of a holder inside a container: its value, the holders it watches, the
// holders and listeners watching it, and the callbacks to run when its current build is discarded.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/holder_key.h"
#include "state/live_count.h"

namespace kest::state {

class Container;

enum class Lifetime {
  AutoDispose,  // discarded once nothing watches it (after the current event-loop turn)
  Module,       // lives as long as the container
};

// Raised when a discarded build (a disposed holder, or a build superseded by a newer one) keeps
// using its handle; the result of such a build is dropped anyway.
class DisposedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class CircularDependencyError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ElementBase : public std::enable_shared_from_this<ElementBase>,
                    public LiveCount<ElementBase> {
 public:
  ElementBase(Container& container, HolderKey key, Lifetime lifetime, std::string name);
  virtual ~ElementBase() = default;
  ElementBase(const ElementBase&) = delete;
  ElementBase& operator=(const ElementBase&) = delete;

  [[nodiscard]] Container& container() const { return container_; }
  [[nodiscard]] const HolderKey& key() const { return key_; }
  [[nodiscard]] Lifetime lifetime() const { return lifetime_; }
  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] std::uint64_t version() const { return version_; }
  [[nodiscard]] std::uint64_t generation() const { return generation_; }
  [[nodiscard]] bool isDirty() const { return dirty_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }
  [[nodiscard]] bool isWatched() const { return !dependents_.empty() || !listeners_.empty(); }
  [[nodiscard]] const std::vector<ElementBase*>& dependents() const { return dependents_; }

  // Builds now if never built or invalidated since; a change reaches the watchers.
  void ensureBuilt();
  // Discards the current build now (its dispose callbacks run, an awaited result is dropped);
  // the rebuild happens on next use, or on the next event-loop turn when something watches.
  void invalidate();
  // A dependency changed while nothing watches this one: rebuild lazily, on next use.
  void markDirty();
  // Records a real change of the value; outside a build the change reaches the watchers now.
  void notifyChanged();
  // Runs one build with a fresh handle; bumps the version when the value really changed.
  void rebuild();
  // True when a watched dependency changed since the last build (selections compare their part).
  [[nodiscard]] bool dependenciesChanged();

  void addDependency(ElementBase& dependency, std::function<bool()> selectionChanged);
  void addDisposer(std::function<void()> callback);

  std::uint64_t addListener(std::function<void()> onChange);
  void removeListener(std::uint64_t id);
  // Calls every listener; each compares against the value it saw last.
  void notifyListeners();

  // Runs the dispose callbacks and unlinks from the graph; the container drops the instance.
  void dispose();

 protected:
  // Computes the value for the current generation; calls notifyChanged() on a real change.
  // Exceptions are captured by the typed element, never thrown from here.
  virtual void performBuild() = 0;

 private:
  struct Dependency {
    ElementBase* element;
    std::uint64_t seenVersion;
    std::function<bool()> selectionChanged;  // empty for a plain watch
  };

  void runDisposers();
  // Drops the edges to dependencies that the latest build no longer watches.
  void unlinkStale(const std::vector<Dependency>& previous);
  void removeDependent(ElementBase* dependent);

  Container& container_;
  HolderKey key_;
  Lifetime lifetime_;
  std::string name_;
  std::uint64_t version_ = 0;
  std::uint64_t generation_ = 0;
  bool built_ = false;
  bool dirty_ = false;
  bool building_ = false;
  bool disposed_ = false;
  std::vector<Dependency> dependencies_;
  std::vector<ElementBase*> dependents_;
  std::vector<std::function<void()>> disposers_;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> listeners_;
  std::uint64_t nextListenerId_ = 1;
};

// An element whose value has type V. A synchronous build that throws stores the error, and
// reading the value rethrows it.
template <class V>
class Element : public ElementBase {
 public:
  using ElementBase::ElementBase;

  [[nodiscard]] const V& get() {
    ensureBuilt();
    if (const V* v = current()) return *v;
    if (error_) std::rethrow_exception(error_);
    throw std::logic_error("holder " + name() + " has no value");
  }
  // The value if built without error, without building.
  [[nodiscard]] virtual const V* current() const = 0;

 protected:
  std::exception_ptr error_;
};

}  // namespace kest::state
