// Semantics of the asynchronous holders: loading, data, error, reload keeping the previous value,
// superseded builds, and discarded holders while a build is awaiting.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "gate.h"
#include "state/container.h"
#include "support/event_loop.h"

using namespace kest::state;
using kest::test::drainEvents;
using kest::test::Gate;

namespace {

class UserId : public Controller<int> {
 public:
  // Starts at 1, so a build of name asks for "user 1" unless the test sets another id first.
  int build() override { return 1; }
  void set(int v) { setState(v); }
};

// Each build waits for its own gate, so tests decide which build finishes when.
struct Backend {
  // One gate per request, in request order: gates[0] belongs to the oldest build and back() to the
  // newest. Shared ownership lets the suspended coroutine and the test both hold a gate.
  std::deque<std::shared_ptr<Gate>> gates;
  int requests = 0;
  std::shared_ptr<Gate> nextGate() {
    gates.push_back(std::make_shared<Gate>());
    return gates.back();
  }
};

// The request is counted and its gate created before the first suspension, so a test can reach the
// gate as soon as the build has started. The id is checked after the gate, so a negative id fails
// late, once the build has already been loading.
QCoro::Task<std::string> fetchName(Backend& backend, int id) {
  ++backend.requests;
  auto gate = backend.nextGate();
  co_await gate->wait();
  if (id < 0) throw std::runtime_error("no such user");
  co_return "user " + std::to_string(id);
}

// The build lambda captures this, so a graph must stay where it was constructed. The tests declare
// it before the container, which makes it outlive the builds that use it.
struct AsyncGraph {
  Backend backend;
  ControllerHolder<UserId> userId = controller<UserId>("userId", Lifetime::Module);
  Holder<LoadState<std::string>> name =
      asyncComputed<std::string>("name", [this](Ref ref) -> QCoro::Task<std::string> {
        // Watched before the first co_await, so the dependency is known while the build is still
        // suspended and a new id can supersede it.
        const int id = ref.watch(userId);
        co_return co_await fetchName(backend, id);
      });
};

TEST(AsyncHolder, LoadsThenHoldsData) {
  AsyncGraph g;
  Container c;
  std::vector<LoadState<std::string>> seen;
  auto sub = c.listen(
      g.name, [&](auto&, const auto& s) { seen.push_back(s); }, true);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].isLoading());
  EXPECT_FALSE(seen[0].hasValue());
  // Opening the gate resumes the coroutine inside this call, so the data state is there without
  // draining events.
  g.backend.gates.back()->open();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1], LoadState<std::string>::data("user 1"));
}

TEST(AsyncHolder, AFailedBuildBecomesAnErrorState) {
  AsyncGraph g;
  Container c;
  // Set before anything listens, so the first build already reads -1 and throws after its gate
  // opens.
  c.controller(g.userId)->set(-1);
  auto sub = c.listen(g.name, [](auto&, auto&) {});
  g.backend.gates.back()->open();
  const auto state = c.read(g.name);
  ASSERT_TRUE(state.hasError());
  EXPECT_EQ(state.trace(), "no such user");
}

TEST(AsyncHolder, AReloadKeepsThePreviousValueWhileLoading) {
  AsyncGraph g;
  Container c;
  auto sub = c.listen(g.name, [](auto&, auto&) {});
  g.backend.gates.back()->open();
  // The new id starts a second build behind its own gate. Until that gate opens, the state is
  // loading but still carries "user 1" from the first build.
  c.controller(g.userId)->set(2);
  const auto reloading = c.read(g.name);
  EXPECT_TRUE(reloading.isLoading());
  ASSERT_TRUE(reloading.hasValue());
  EXPECT_EQ(*reloading.value(), "user 1");
  g.backend.gates.back()->open();
  EXPECT_EQ(c.read(g.name), LoadState<std::string>::data("user 2"));
}

TEST(AsyncHolder, ASupersededBuildHasItsResultDropped) {
  AsyncGraph g;
  Container c;
  std::vector<LoadState<std::string>> seen;
  auto sub = c.listen(g.name, [&](auto&, const auto& s) { seen.push_back(s); });
  auto userId = c.controller(g.userId);
  // The first build is still suspended when the id changes, so two requests are now open: gates[0]
  // for user 1 and gates[1] for user 2.
  userId->set(2);
  ASSERT_EQ(g.backend.gates.size(), 2u);
  // The newer request answers first, then the older one: the older answer must not win.
  g.backend.gates[1]->open();
  g.backend.gates[0]->open();
  EXPECT_EQ(c.read(g.name), LoadState<std::string>::data("user 2"));
  // Loading states without a value count as "", so the loop checks that "user 1" was not delivered
  // even briefly.
  for (const auto& s : seen) EXPECT_NE(s.value() ? *s.value() : "", "user 1");
}

TEST(AsyncHolder, InvalidationStartsANewBuildAndDropsTheAwaitedOne) {
  AsyncGraph g;
  Container c;
  auto sub = c.listen(g.name, [](auto&, auto&) {});
  c.invalidate(g.name);
  // The rebuild of a watched holder waits for the next turn, hence the drain before counting
  // requests.
  drainEvents();
  ASSERT_EQ(g.backend.requests, 2);
  g.backend.gates[0]->open();
  // Both builds fetch user 1, so the text cannot tell them apart. Still loading after the first
  // gate opened is what proves the old result was dropped.
  EXPECT_TRUE(c.read(g.name).isLoading());
  g.backend.gates[1]->open();
  EXPECT_EQ(c.read(g.name), LoadState<std::string>::data("user 1"));
}

TEST(AsyncHolder, ADisposedHolderIgnoresItsLateResult) {
  AsyncGraph g;
  auto c = std::make_unique<Container>();
  auto sub = c->listen(g.name, [](auto&, auto&) {});
  sub.close();
  drainEvents();
  EXPECT_FALSE(c->exists(g.name));
  // The gate is owned by the graph's backend, so it can still resume the build after the holder is
  // gone.
  g.backend.gates.back()->open();  // completes into nothing
  c.reset();
  // A build still awaiting when the whole container goes away is harmless too.
  auto c2 = std::make_unique<Container>();
  auto sub2 = c2->listen(g.name, [](auto&, auto&) {});
  // Here the container goes first, so sub2 is later destroyed without it.
  c2.reset();
  g.backend.gates.back()->open();
  SUCCEED();
}

class ProfileLoader : public AsyncController<std::string> {
 public:
  explicit ProfileLoader(Backend* backend) : backend_(backend) {}
  QCoro::Task<std::string> build() override {
    // The guard lives in the coroutine frame, so it is held across the await until the build
    // returns or throws.
    auto guard = keepAlive();
    co_return co_await fetchName(*backend_, 7);
  }
  // Replaces the state with data at once, without a new request to the backend.
  void rename(std::string name) { setState(LoadState<std::string>::data(std::move(name))); }

 private:
  Backend* backend_;
};

TEST(AsyncHolder, AnAsyncControllerBuildsThenTakesOperations) {
  Backend backend;
  // The pointer is the family's argument, so each profile(&backend) below names the same holder.
  auto profile = controllerFamily<ProfileLoader, Backend*>("profile");
  Container c;
  std::vector<LoadState<std::string>> seen;
  auto sub = c.listen(
      profile(&backend), [&](auto&, const auto& s) { seen.push_back(s); }, true);
  EXPECT_TRUE(seen.back().isLoading());
  backend.gates.back()->open();
  EXPECT_EQ(seen.back(), LoadState<std::string>::data("user 7"));
  c.controller(profile(&backend))->rename("renamed");
  EXPECT_EQ(c.read(profile(&backend)), LoadState<std::string>::data("renamed"));
}

}  // namespace
