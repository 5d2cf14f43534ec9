/*
 * Runs the life of holder instances: finds the scope that owns one, builds it on first use,
 * spreads changes and discards what is no longer watched. propagate works at once on the caller's
 * stack, while rebuilds after an invalidation and disposal checks wait in lists that a queued
 * flush drains. Those lists hold weak pointers, so an instance may vanish while it waits.
 */
#include "state/container.h"

#include <algorithm>
#include <unordered_set>

namespace kest::state {
namespace {

// Every element that depends on `source`, directly or not, dependencies before dependents.
std::vector<ElementBase*> dependentsInOrder(ElementBase& source) {
  // Depth-first walk with its own stack; reversing the post-order puts dependencies first. If C
  // watches A and B, and B watches A, a walk from A over its dependents C, B finishes C, then B,
  // which reversed gives B, C.
  std::vector<ElementBase*> postOrder;
  std::unordered_set<ElementBase*> seen{&source};
  std::vector<std::pair<ElementBase*, std::size_t>> stack{{&source, 0}};
  while (!stack.empty()) {
    auto& [element, next] = stack.back();
    const auto& dependents = element->dependents();
    if (next < dependents.size()) {
      // next advances before the push, because emplace_back can reallocate the stack and leave
      // both references dangling.
      ElementBase* child = dependents[next++];
      if (seen.insert(child).second) stack.emplace_back(child, 0);
      continue;
    }
    if (element != &source) postOrder.push_back(element);
    stack.pop_back();
  }
  std::reverse(postOrder.begin(), postOrder.end());
  return postOrder;
}

}  // namespace

Container::Container(std::vector<Override> overrides, Container* parent) : parent_(parent) {
  for (auto& o : overrides) overrides_.insert_or_assign(o.key, std::move(o.create));
}

Container::~Container() {
  // Stops further scheduling during teardown. The elements are all disposed before the map frees
  // them, since unlinking follows raw pointers between them.
  destroying_ = true;
  for (auto& [key, element] : elements_) element->dispose();
  elements_.clear();
}

Container& Container::ownerOf(const HolderKey& key) {
  return const_cast<Container&>(std::as_const(*this).ownerOf(key));
}

const Container& Container::ownerOf(const HolderKey& key) const {
  const Container* scope = this;
  while (scope->parent_ && !scope->overrides_.count(key)) scope = scope->parent_;
  return *scope;
}

ElementBase& Container::adopt(const HolderKey& key, std::shared_ptr<ElementBase> element) {
  ElementBase& adopted = *element;
  // Stored before it is built, so a build that watches its own holder finds this instance and gets
  // a CircularDependencyError instead of recursing.
  elements_.emplace(key, std::move(element));
  adopted.ensureBuilt();
  // Read once and never watched: discarded after this turn unless a watcher arrives.
  scheduleDisposeCheck(adopted);
  return adopted;
}

void Container::propagate(ElementBase& source) {
  pendingSources_.push_back(source.weak_from_this());
  if (propagating_) return;  // the running propagation picks it up
  propagating_ = true;
  std::vector<std::weak_ptr<ElementBase>> changed;
  // Phase one: bring every affected holder up to date.
  while (!pendingSources_.empty()) {
    auto origin = pendingSources_.front().lock();
    pendingSources_.pop_front();
    if (!origin || origin->isDisposed()) continue;
    changed.push_back(origin);
    for (ElementBase* element : dependentsInOrder(*origin)) {
      // A rebuild that kept its version ends the change there: its dependents see nothing new and
      // are skipped.
      if (element->isDisposed() || !element->dependenciesChanged()) continue;
      if (!element->isWatched()) {
        element->markDirty();
        continue;
      }
      const auto before = element->version();
      element->rebuild();
      if (element->version() != before) changed.push_back(element->weak_from_this());
    }
  }
  // Cleared before notifying, so a listener that sets state runs a full propagation of its own.
  propagating_ = false;
  // Phase two: tell the listeners, now that nothing is half-updated.
  std::unordered_set<ElementBase*> notified;
  for (const auto& weak : changed) {
    auto element = weak.lock();
    if (element && notified.insert(element.get()).second) element->notifyListeners();
  }
}

void Container::scheduleRebuild(ElementBase& element) {
  if (destroying_) return;
  toRebuild_.push_back(element.weak_from_this());
  scheduleFlush();
}

void Container::scheduleDisposeCheck(ElementBase& element) {
  if (destroying_ || element.lifetime() == Lifetime::Module) return;
  toDisposeCheck_.push_back(element.weak_from_this());
  scheduleFlush();
}

void Container::scheduleFlush() {
  if (flushScheduled_) return;
  flushScheduled_ = true;
  QMetaObject::invokeMethod(
      this, [this] { flush(); }, Qt::QueuedConnection);
}

void Container::flush() {
  flushScheduled_ = false;
  auto rebuild = std::move(toRebuild_);
  toRebuild_.clear();
  for (const auto& weak : rebuild) {
    auto element = weak.lock();
    if (element && !element->isDisposed() && element->isDirty() && element->isWatched())
      element->ensureBuilt();
  }
  // Disposing one instance may leave its dependencies unwatched in turn.
  while (!toDisposeCheck_.empty()) {
    // If only B watches A and B is disposed, unlinking queues A, which the next round takes.
    auto candidates = std::move(toDisposeCheck_);
    toDisposeCheck_.clear();
    for (const auto& weak : candidates) {
      auto element = weak.lock();
      if (!element || element->isDisposed() || element->isWatched()) continue;
      element->dispose();
      // The local shared pointer keeps the element, and so the key passed by reference, alive
      // through the erase.
      elements_.erase(element->key());
    }
  }
}

}  // namespace kest::state
