// Semantics of the synchronous holders: computed, controller, select, listen, invalidate,
// families, disposal, overrides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/container.h"
#include "support/event_loop.h"

using namespace kest::state;
using kest::test::drainEvents;

namespace {

class Counter : public Controller<int> {
 public:
  int build() override { return 0; }
  void increment() { setState(state() + 1); }
  void set(int v) { setState(v); }
};

// Equality covers both fields, so a change of age makes a different Profile even though a
// selection of the name stays equal.
struct Profile {
  std::string name;
  int age = 0;
  bool operator==(const Profile&) const = default;
};

class ProfileController : public Controller<Profile> {
 public:
  Profile build() override { return {"ann", 30}; }
  // State is replaced as a whole, so each setter copies the other field from the current value.
  void setAge(int age) { setState({state().name, age}); }
  void setName(std::string name) { setState({std::move(name), state().age}); }
};

// Each test gets fresh holder definitions, so build counters start at zero.
struct Graph {
  int doubledBuilds = 0;
  int nameBuilds = 0;
  int disposed = 0;
  ControllerHolder<Counter> counter = controller<Counter>("counter");
  ControllerHolder<Counter> moduleCounter = controller<Counter>("moduleCounter", Lifetime::Module);
  ControllerHolder<ProfileController> profile = controller<ProfileController>("profile");
  // Each build registers its own dispose callback, so disposed counts discarded builds of doubled,
  // not holders.
  Holder<int> doubled = computed<int>("doubled", [this](Ref ref) {
    ++doubledBuilds;
    ref.onDispose([this] { ++disposed; });
    return ref.watch(counter) * 2;
  });
  // Depends on counter directly and again through doubled, which gives the tests a diamond: with
  // counter at 4 it is 4 + 8 = 12.
  Holder<int> tripled =
      computed<int>("tripled", [this](Ref ref) { return ref.watch(counter) + ref.watch(doubled); });
  // Watches the name alone, so nameBuilds shows whether a change elsewhere in the profile caused a
  // needless rebuild.
  Holder<std::string> greeting = computed<std::string>("greeting", [this](Ref ref) {
    ++nameBuilds;
    return "hi " + ref.watch(profile.select([](const Profile& p) { return p.name; }));
  });
};

TEST(Container, ComputedFollowsItsDependency) {
  Graph g;
  Container c;
  EXPECT_EQ(c.read(g.doubled), 0);
  auto sub = c.listen(g.doubled, [](auto&, auto&) {});
  c.controller(g.counter)->increment();
  EXPECT_EQ(c.read(g.doubled), 2);
  EXPECT_EQ(c.read(g.tripled), 3);
  // One build for the first read and one after the increment; computing tripled reuses the current
  // doubled instead of building it again.
  EXPECT_EQ(g.doubledBuilds, 2);
}

TEST(Container, ListenReportsPreviousAndNextOnlyOnRealChanges) {
  Graph g;
  Container c;
  std::vector<std::pair<std::optional<int>, int>> seen;
  auto sub = c.listen(g.counter, [&](const std::optional<int>& prev, const int& next) {
    seen.emplace_back(prev, next);
  });
  auto counter = c.controller(g.counter);
  counter->set(5);
  counter->set(5);  // same value: nobody hears of it
  counter->set(6);
  ASSERT_EQ(seen.size(), 2u);
  // The previous value comes from the last real change: 0 to 5, then 5 to 6, with the repeated 5
  // leaving no entry.
  EXPECT_EQ(seen[0], std::make_pair(std::optional<int>(0), 5));
  EXPECT_EQ(seen[1], std::make_pair(std::optional<int>(5), 6));

  sub.close();
  counter->set(7);
  EXPECT_EQ(seen.size(), 2u);
}

TEST(Container, FireImmediatelyDeliversTheCurrentValue) {
  Graph g;
  Container c;
  std::vector<int> seen;
  auto sub = c.listen(
      g.doubled,
      [&](const auto& prev, const int& next) {
        // Nothing was delivered to this listener before, so the immediate call has no previous
        // value.
        EXPECT_FALSE(prev.has_value());
        seen.push_back(next);
      },
      true);
  EXPECT_EQ(seen, std::vector<int>{0});
}

TEST(Container, SelectRebuildsOnlyWhenTheSelectedPartChanges) {
  Graph g;
  Container c;
  std::vector<std::string> greetings;
  // Without the immediate flag the listener does not hear the first value, so "hi ann" is missing
  // from greetings below.
  auto sub = c.listen(g.greeting, [&](auto&, const std::string& s) { greetings.push_back(s); });
  auto profile = c.controller(g.profile);
  profile->setAge(31);  // the name is unchanged: no rebuild
  EXPECT_EQ(g.nameBuilds, 1);
  profile->setName("bob");
  EXPECT_EQ(g.nameBuilds, 2);
  EXPECT_EQ(greetings, std::vector<std::string>{"hi bob"});

  // A listener on a selection hears only of its part.
  int ageChanges = 0;
  auto ages = c.listen(g.profile.select([](const Profile& p) { return p.age; }),
                       [&](auto&, const int&) { ++ageChanges; });
  // Changes the name while the age stays 31, so only the setAge(40) that follows reaches the age
  // listener.
  profile->setName("cy");
  profile->setAge(40);
  EXPECT_EQ(ageChanges, 1);
  EXPECT_EQ(c.read(g.profile.select([](const Profile& p) { return p.age; })), 40);
}

TEST(Container, ListenersOnlySeeFullyUpdatedState) {
  Graph g;
  Container c;
  // doubled is notified while tripled (which also depends on it) must already be current.
  std::vector<std::pair<int, int>> seen;
  // Keeps tripled built and watched before the change, so a stale value of 0 would show up in the
  // read made by the other listener.
  auto t = c.listen(g.tripled, [](auto&, auto&) {});
  auto d = c.listen(g.doubled,
                    [&](auto&, const int& next) { seen.emplace_back(next, c.read(g.tripled)); });
  c.controller(g.counter)->set(4);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], std::make_pair(8, 12));
}

TEST(Container, InvalidateDiscardsNowAndRebuildsLazily) {
  Graph g;
  Container c;
  EXPECT_EQ(c.read(g.doubled), 0);
  // Keeps counter alive but leaves doubled unwatched, which is the case where invalidation must
  // not rebuild by itself.
  auto counterSub = c.listen(g.counter, [](auto&, auto&) {});
  EXPECT_EQ(g.doubledBuilds, 1);

  c.invalidate(g.doubled);
  EXPECT_EQ(g.disposed, 1);       // dispose callbacks run at once
  EXPECT_EQ(g.doubledBuilds, 1);  // nothing watches it: no rebuild until used
  EXPECT_EQ(c.read(g.doubled), 0);
  EXPECT_EQ(g.doubledBuilds, 2);
}

TEST(Container, RepeatedInvalidationsCoalesceIntoOneRebuildOnTheNextTurn) {
  Graph g;
  Container c;
  // With a watcher the rebuild is scheduled for the next turn rather than left until the next
  // read.
  auto sub = c.listen(g.doubled, [](auto&, auto&) {});
  c.invalidate(g.doubled);
  c.invalidate(g.doubled);
  c.invalidate(g.doubled);
  EXPECT_EQ(g.doubledBuilds, 1);
  drainEvents();
  EXPECT_EQ(g.doubledBuilds, 2);
  // The first invalidation disposed the only existing build, and the two after it found nothing
  // more to dispose. The new build is still watched, so its callback has not run.
  EXPECT_EQ(g.disposed, 1);
}

TEST(Container, InvalidatingAControllerRebuildsItsState) {
  Graph g;
  Container c;
  auto counter = c.controller(g.moduleCounter);
  counter->set(3);
  c.invalidate(g.moduleCounter);
  // The rebuild runs build() again, so the 3 set from outside is lost and the state is back at 0.
  EXPECT_EQ(c.read(g.moduleCounter), 0);
  EXPECT_EQ(c.controller(g.moduleCounter), counter);  // same object, built again
}

TEST(Container, AHolderInvalidatedWhileUnwatchedIsRebuiltForItsNextWatcher) {
  Graph g;
  Container c;
  c.controller(g.moduleCounter)->set(3);
  // Ends the turn with no watcher; the holder survives it because of its module lifetime.
  drainEvents();
  c.invalidate(g.moduleCounter);
  std::optional<int> seen;
  // The immediate call must rebuild first and deliver 0, not the 3 from before the invalidation.
  auto sub = c.listen(g.moduleCounter, [&](auto&, int next) { seen = next; }, true);
  EXPECT_EQ(seen, 0);
}

TEST(Container, UnwatchedHoldersAreDisposedAfterTheTurnUnlessModuleLifetime) {
  Graph g;
  Container c;
  // Fetching a controller creates its holder but does not watch it, so both holders here are
  // unwatched when the turn ends.
  c.controller(g.counter)->set(2);
  c.controller(g.moduleCounter)->set(2);
  EXPECT_TRUE(c.exists(g.counter));
  drainEvents();
  EXPECT_FALSE(c.exists(g.counter));
  EXPECT_TRUE(c.exists(g.moduleCounter));
  EXPECT_EQ(c.read(g.counter), 0);  // built afresh
  EXPECT_EQ(c.read(g.moduleCounter), 2);
}

TEST(Container, ClosingTheLastWatcherDisposesTheChainOfDependencies) {
  Graph g;
  Container c;
  // Listening to tripled builds doubled and counter as well, and they are kept only by the holders
  // that watch them.
  auto sub = c.listen(g.tripled, [](auto&, auto&) {});
  drainEvents();
  EXPECT_EQ(c.size(), 3u);  // counter, doubled, tripled
  sub.close();
  EXPECT_EQ(c.size(), 3u);  // not before the turn ends
  drainEvents();
  EXPECT_EQ(c.size(), 0u);
  EXPECT_EQ(g.disposed, 1);
}

TEST(Container, AWatcherArrivingInTheSameTurnKeepsTheHolder) {
  Graph g;
  Container c;
  (void)c.read(g.doubled);
  // The read left doubled unwatched, but disposal waits for the end of the turn. This watcher
  // arrives before that, so the first build is kept and the count stays at 1.
  auto sub = c.listen(g.doubled, [](auto&, auto&) {});
  drainEvents();
  EXPECT_TRUE(c.exists(g.doubled));
  EXPECT_EQ(g.doubledBuilds, 1);
}

TEST(Container, ExistsNeverCreates) {
  Graph g;
  Container c;
  EXPECT_FALSE(c.exists(g.doubled));
  // Asked twice because the first call could itself have created the holder.
  EXPECT_FALSE(c.exists(g.doubled));
  EXPECT_EQ(c.size(), 0u);
}

TEST(Container, DependenciesDroppedByARebuildAreUnwatched) {
  Graph g;
  Container c;
  // A plain variable the container does not track. Changing it rebuilds nothing, so the test sets
  // flag to make choice run again.
  bool useCounter = true;
  auto flag = controller<Counter>("flag");
  auto choice = computed<int>("choice", [&](Ref ref) {
    ref.watch(flag);
    return useCounter ? ref.watch(g.counter) : -1;
  });
  auto sub = c.listen(choice, [](auto&, auto&) {});
  EXPECT_TRUE(c.exists(g.counter));
  useCounter = false;
  // This rebuild takes the -1 branch and no longer watches counter, which thus loses its last
  // watcher and is disposed when the turn ends.
  c.controller(flag)->set(1);
  drainEvents();
  EXPECT_FALSE(c.exists(g.counter));
  EXPECT_EQ(c.read(choice), -1);
}

TEST(Container, FamiliesKeepOneInstancePerArgumentValue) {
  int builds = 0;
  auto square = computedFamily<int, int>("square", [&](Ref, int n) {
    ++builds;
    return n * n;
  });
  auto label = computedFamily<std::string, std::string>(
      "label", [](Ref, const std::string& s) { return "<" + s + ">"; });
  Container c;
  auto s1 = c.listen(square(3), [](auto&, auto&) {});
  EXPECT_EQ(c.read(square(3)), 9);
  EXPECT_EQ(c.read(square(4)), 16);
  // One build for 3, shared by the listener and the read, and one for 4.
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(c.read(label(std::string("a"))), "<a>");
  EXPECT_FALSE(c.exists(square(5)));
}

TEST(Container, ASynchronousBuildErrorIsRethrownOnReadAndSkippedByListeners) {
  Graph g;
  auto fragile = computed<int>("fragile", [&](Ref ref) {
    // Watched before the throw, so the failed build still depends on counter and runs again when
    // it changes.
    const int v = ref.watch(g.counter);
    if (v == 1) throw std::runtime_error("one is not allowed");
    return v;
  });
  Container c;
  std::vector<int> seen;
  auto sub = c.listen(fragile, [&](auto&, const int& v) { seen.push_back(v); });
  auto counter = c.controller(g.counter);
  counter->set(1);
  EXPECT_THROW((void)c.read(fragile), std::runtime_error);
  counter->set(2);
  EXPECT_EQ(c.read(fragile), 2);
  // The first value 0 is not delivered, and the build that failed at 1 is not reported; the
  // listener hears again at 2.
  EXPECT_EQ(seen, std::vector<int>{2});
}

TEST(Container, ACycleIsReportedNotRecursedForever) {
  // An auto variable cannot be used in its own initializer, so the lambda reaches the holder
  // through this pointer. It is set before the read that first runs the lambda.
  Holder<int>* self = nullptr;
  auto loop = computed<int>("loop", [&](Ref ref) { return ref.watch(*self) + 1; });
  self = &loop;
  Container c;
  EXPECT_THROW((void)c.read(loop), CircularDependencyError);
}

TEST(Container, AHandleOfADiscardedBuildIsNoLongerUsable) {
  Graph g;
  Ref kept;
  auto holder = computed<int>("keeper", [&](Ref ref) {
    // Carries the handle out of the build, so the test can use it after that build has been
    // discarded.
    kept = ref;
    return 1;
  });
  Container c;
  (void)c.read(holder);
  EXPECT_TRUE(kept.mounted());
  c.invalidate(holder);
  // No drain is needed: the invalidation discards the build at once, even though nothing has
  // rebuilt it.
  EXPECT_FALSE(kept.mounted());
  EXPECT_THROW((void)kept.read(g.counter), DisposedError);
}

TEST(Container, RefListenLastsAsLongAsTheBuild) {
  Graph g;
  std::vector<int> heard;
  auto spy = computed<int>("spy", [&](Ref ref) {
    ref.listen(g.moduleCounter, [&](auto&, const int& v) { heard.push_back(v); });
    return 0;
  });
  Container c;
  auto sub = c.listen(spy, [](auto&, auto&) {});
  auto counter = c.controller(g.moduleCounter);
  counter->set(1);
  // Takes away spy's last watcher, so the turn's end disposes it along with the listener its build
  // registered. The module counter lives on, and its change to 2 goes unheard.
  sub.close();
  drainEvents();
  counter->set(2);
  EXPECT_EQ(heard, std::vector<int>{1});
}

TEST(Container, AScopedOverrideAppliesOnlyInsideItsScope) {
  Graph g;
  // The explicit return type is needed because the body only throws and would otherwise deduce
  // void.
  auto current = computed<std::string>("current", [](Ref) -> std::string {
    throw std::logic_error("only available inside a scope");
  });
  Container root;
  // Declared after root, so the scope is destroyed before the parent it points to.
  Container scope({current.overrideWithValue("item 1")}, &root);
  EXPECT_EQ(scope.read(current), "item 1");
  EXPECT_THROW((void)root.read(current), std::logic_error);

  // Holders not overridden are shared with the parent.
  root.controller(g.moduleCounter)->set(9);
  EXPECT_EQ(scope.read(g.moduleCounter), 9);

  std::vector<std::string> seen;
  auto sub = scope.listen(current, [&](auto&, const std::string& s) { seen.push_back(s); });
  scope.updateOverride(current, std::string("item 2"));
  // The listener was added without the immediate flag, so it hears the update but not "item 1".
  EXPECT_EQ(seen, std::vector<std::string>{"item 2"});
  // The override belongs to the scope; root has none for this holder, so there is nothing to
  // update.
  EXPECT_THROW(root.updateOverride(current, std::string("x")), std::logic_error);
}

TEST(Container, AControllerCanBeReplacedInAScope) {
  struct FakeCounter : Counter {
    int build() override { return 100; }
  };
  Graph g;
  // The factory supplies the controller object itself, so doubled watches the replacement and
  // yields 100 * 2 = 200.
  Container c({g.counter.overrideWith([] { return std::make_shared<FakeCounter>(); })});
  EXPECT_EQ(c.read(g.doubled), 200);
}

}  // namespace
