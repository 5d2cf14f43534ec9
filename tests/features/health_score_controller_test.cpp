// The health-score state: score first, then flags, the short and full lists, and failures.
#include <gtest/gtest.h>

#include "features/health_score/health_score_controller.h"
#include "module/module_keys_manager.h"
#include "repositories/repository_holders.h"
#include "support/event_loop.h"

using namespace kest::features::health_score;
using kest::repositories::IHealthScoreRepository;
using kest::state::LoadState;

namespace {

// Answers with preset values and logs each call as a name, a space and the user id, so that one
// vector shows both the order of the calls and the user they were made for.
class FakeRepository : public IHealthScoreRepository {
 public:
  std::int64_t score = 72;
  std::vector<UserBodyFlag> flags;
  bool scoreFails = false;
  // Mutable because the overridden getters are const and still have to log.
  mutable std::vector<std::string> calls;

  QCoro::Task<std::int64_t> getUserHealthScore(const std::string& userId) const override {
    calls.push_back("score " + userId);
    // Thrown inside a coroutine, so the exception reaches the caller through the awaited task. The
    // call is logged first and therefore shows up even when it fails.
    if (scoreFails) throw std::runtime_error("Exception: Error getUserHealthScore");
    co_return std::int64_t(score);
  }
  QCoro::Task<std::vector<UserBodyFlag>> getUserBodyFlags(
      const std::string& userId) const override {
    calls.push_back("flags " + userId);
    co_return std::vector<UserBodyFlag>(flags);
  }
};

// Gives each flag its own number and segment name, so a list with the wrong entries or order
// compares unequal. For n = 2 these are 0 with "Segment 0" and 1 with "Segment 1"; for 0 the list
// is empty.
std::vector<UserBodyFlag> makeFlags(int n) {
  std::vector<UserBodyFlag> flags;
  for (int i = 0; i < n; ++i) flags.push_back({i, "RED", "Segment " + std::to_string(i)});
  return flags;
}

// The order of the members matters: the container's override needs the repository to exist
// already, and the subscription, declared last, is destroyed before the container.
struct Fixture {
  std::shared_ptr<FakeRepository> repository = std::make_shared<FakeRepository>();
  kest::state::Container container{
      {kest::repositories::healthScoreRepositoryProvider.overrideWithValue(
          std::shared_ptr<IHealthScoreRepository>(repository))}};
  kest::state::Subscription watching;

  // Returns once loading is over, with a value or an error, so callers check which one they got.
  // The subscription stays open in the fixture after the return.
  LoadState<HealthScoreState> load() {
    watching = container.listen(healthScoreControllerProvider, [](auto&, auto&) {});
    kest::test::waitUntil(
        [&] { return !container.read(healthScoreControllerProvider).isLoading(); });
    return container.read(healthScoreControllerProvider);
  }
  void setUser(std::string userId) {
    kest::module::ModuleKeysUpdate update;
    update.userId = std::move(userId);
    container.controller(kest::module::moduleKeysManagerProvider)->updateModuleKeys(update);
  }
  std::size_t shown() {
    return container.read(healthScoreControllerProvider).requireValue().userBodyFlags.size();
  }
};

TEST(HealthScoreController, ShortAndFullLists) {
  struct Case {
    int flags;
    std::size_t shortShown;
  };
  // Four flags are still listed whole while five are cut to three, so these two cases pin the
  // limit from both sides.
  for (const Case c : {Case{0, 0}, Case{4, 4}, Case{5, 3}, Case{8, 3}}) {
    Fixture f;
    f.repository->flags = makeFlags(c.flags);
    const auto state = f.load();
    ASSERT_TRUE(state.hasValue()) << c.flags;
    EXPECT_EQ(state.value()->score, 72);
    EXPECT_EQ(state.value()->totalBodyFlags, c.flags);
    EXPECT_EQ(f.shown(), c.shortShown);
    auto controller = f.container.controller(healthScoreControllerProvider);
    controller->setList(true);
    EXPECT_EQ(f.shown(), static_cast<std::size_t>(c.flags));
    controller->setList(false);
    EXPECT_EQ(f.shown(), c.shortShown);
    // The counts alone would accept any three flags; this compares the entries too.
    EXPECT_EQ(f.container.read(healthScoreControllerProvider).value()->userBodyFlags,
              shortListOf(f.repository->flags));
  }
}

TEST(HealthScoreController, ScoreThenFlagsForTheConfiguredUser) {
  Fixture f;
  // Set before the load, so that the first score call already carries this user.
  f.setUser("u-7");
  (void)f.load();
  EXPECT_EQ(f.repository->calls, (std::vector<std::string>{"score u-7", "flags u-7"}));
}

TEST(HealthScoreController, AFailedScoreCallIsAnErrorAndNoFlagsAreAskedFor) {
  Fixture f;
  f.repository->scoreFails = true;
  const auto state = f.load();
  ASSERT_TRUE(state.hasError());
  EXPECT_EQ(kest::state::exceptionMessage(state.error()), "Exception: Error getUserHealthScore");
  // The single entry shows that the flags call was never reached.
  EXPECT_EQ(f.repository->calls, std::vector<std::string>{"score "});
  EXPECT_THROW(f.container.controller(healthScoreControllerProvider)->setList(true),
               std::runtime_error);
}

TEST(HealthScoreController, ANewUserLoadsAgain) {
  Fixture f;
  (void)f.load();
  // Changed before the new user is set, so that 10 can only come from a second load; the first one
  // gave 72.
  f.repository->score = 10;
  f.setUser("someone-else");
  kest::test::waitUntil(
      [&] { return !f.container.read(healthScoreControllerProvider).isLoading(); });
  EXPECT_EQ(f.container.read(healthScoreControllerProvider).requireValue().score, 10);
}

}  // namespace
