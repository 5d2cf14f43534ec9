/*
 * Keeps one instance's place in the dependency graph and decides when it builds. Versions count
 * real changes and tell watchers whether to rebuild; the generation moves on with each build,
 * invalidation and disposal, so a late result can be told from a current one. Edges run both ways
 * as raw pointers, which rebuild and dispose keep in step, and losing the last watcher queues a
 * disposal check with the container.
 */
#include "state/element.h"

#include <algorithm>

#include "state/container.h"

namespace kest::state {

ElementBase::ElementBase(Container& container, HolderKey key, Lifetime lifetime, std::string name)
    : container_(container), key_(std::move(key)), lifetime_(lifetime), name_(std::move(name)) {}

void ElementBase::ensureBuilt() {
  if (disposed_) throw DisposedError("holder " + name_ + " was discarded");
  if (building_) throw CircularDependencyError("holder " + name_ + " depends on itself");
  if (built_ && !dirty_) return;
  const bool first = !built_;
  const auto before = version_;
  rebuild();
  // A first build replaces no value that a watcher could have seen, so only a later one
  // propagates.
  if (!first && version_ != before) container_.propagate(*this);
}

void ElementBase::invalidate() {
  if (disposed_) return;
  runDisposers();
  ++generation_;  // an awaited result of the discarded build is dropped
  if (!built_ || dirty_) return;
  dirty_ = true;
  if (isWatched()) container_.scheduleRebuild(*this);
}

void ElementBase::markDirty() {
  if (built_) dirty_ = true;
}

void ElementBase::rebuild() {
  runDisposers();
  // The old edges stay linked during the build, so a dependency that is watched again does not
  // become unwatched in between. With A, B before and B, C now, only A loses its edge.
  auto previous = std::move(dependencies_);
  dependencies_.clear();
  ++generation_;
  // Both flags are set before performBuild, so an invalidate() arriving during the build marks the
  // result dirty again.
  dirty_ = false;
  built_ = true;
  building_ = true;
  performBuild();
  building_ = false;
  unlinkStale(previous);
}

bool ElementBase::dependenciesChanged() {
  bool changed = dirty_;
  // No early exit: each seenVersion and each selection's remembered value must move on, or the
  // same change would count again later.
  for (auto& dependency : dependencies_) {
    const auto now = dependency.element->version_;
    if (now == dependency.seenVersion) continue;
    dependency.seenVersion = now;
    if (!dependency.selectionChanged || dependency.selectionChanged()) changed = true;
  }
  return changed;
}

void ElementBase::addDependency(ElementBase& dependency, std::function<bool()> selectionChanged) {
  dependencies_.push_back({&dependency, dependency.version_, std::move(selectionChanged)});
  auto& theirs = dependency.dependents_;
  // Watching one holder twice records two dependencies but a single back edge.
  if (std::find(theirs.begin(), theirs.end(), this) == theirs.end()) theirs.push_back(this);
}

void ElementBase::addDisposer(std::function<void()> callback) {
  disposers_.push_back(std::move(callback));
}

std::uint64_t ElementBase::addListener(std::function<void()> onChange) {
  const auto id = nextListenerId_++;
  listeners_.emplace_back(id, std::move(onChange));
  return id;
}

void ElementBase::removeListener(std::uint64_t id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  if (!isWatched()) container_.scheduleDisposeCheck(*this);
}

void ElementBase::notifyListeners() {
  std::vector<std::uint64_t> ids;
  ids.reserve(listeners_.size());
  for (const auto& entry : listeners_) ids.push_back(entry.first);
  // A callback may close its own or another subscription: look each one up again.
  for (const auto id : ids) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [id](const auto& entry) { return entry.first == id; });
    if (it == listeners_.end()) continue;
    // Copied, because a callback that closes its own subscription erases the stored function while
    // it runs.
    auto callback = it->second;
    callback();
  }
}

void ElementBase::notifyChanged() {
  ++version_;
  // During a build only the version moves; ensureBuilt or propagate compares it afterwards and
  // spreads the change.
  if (built_ && !building_ && !disposed_) container_.propagate(*this);
}

void ElementBase::dispose() {
  if (disposed_) return;
  disposed_ = true;
  runDisposers();
  ++generation_;
  auto dependencies = std::move(dependencies_);
  dependencies_.clear();
  unlinkStale(dependencies);
  listeners_.clear();
}

void ElementBase::runDisposers() {
  // Taken out first, so a callback that registers another one adds it to a fresh list.
  auto callbacks = std::move(disposers_);
  disposers_.clear();
  for (auto& callback : callbacks) callback();
}

void ElementBase::unlinkStale(const std::vector<Dependency>& previous) {
  for (const auto& old : previous) {
    const bool kept = std::any_of(dependencies_.begin(), dependencies_.end(),
                                  [&](const Dependency& d) { return d.element == old.element; });
    if (!kept) old.element->removeDependent(this);
  }
}

void ElementBase::removeDependent(ElementBase* dependent) {
  std::erase(dependents_, dependent);
  if (!isWatched()) container_.scheduleDisposeCheck(*this);
}

}  // namespace kest::state
