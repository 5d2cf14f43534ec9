#include "features/health_score/health_score_controller.h"

#include <QColor>

#include "module/module_keys_manager.h"
#include "repositories/repository_holders.h"

namespace kest::features::health_score {

const state::ControllerHolder<HealthScoreController> healthScoreControllerProvider =
    state::controller<HealthScoreController>("healthScoreControllerProvider");

// Four flags are shown in full, but five are cut to the first three. The cut keeps the order
// received.
std::vector<UserBodyFlag> shortListOf(const std::vector<UserBodyFlag>& flags) {
  if (flags.size() < 5) return flags;
  return {flags.begin(), flags.begin() + 3};
}

QCoro::Task<HealthScoreState> HealthScoreController::build() {
  const auto guard = keepAlive();
  // Taken before the first suspension, so the mounted check after the requests asks about this
  // build and not a later one.
  const state::Ref ref = this->ref();
  const std::string userId = ref.watch(module::moduleKeysManagerProvider.select(
      [](const module::ModuleKeys& k) { return k.userId; }));
  const auto repository = ref.watch(repositories::healthScoreRepositoryProvider);
  // One after the other: the flags are asked for only once the score has arrived.
  const std::int64_t score = co_await repository->getUserHealthScore(userId);
  std::vector<UserBodyFlag> flags = co_await repository->getUserBodyFlags(userId);
  // A newer build owns the lists now; this one's result is dropped anyway.
  if (!ref.mounted()) co_return HealthScoreState{};
  // The members are written only after both requests succeeded, so a failed load leaves the
  // earlier lists in place.
  fullList_ = std::move(flags);
  shortList_ = shortListOf(fullList_);
  // The total counts the full list: with seven flags the state holds three and the total 7, which
  // tells the page that more exist.
  co_return HealthScoreState{score, shortList_, static_cast<std::int64_t>(fullList_.size())};
}

void HealthScoreController::setList(bool all) {
  // While reloading this is the previous value; in the error case the error is raised again.
  const HealthScoreState& current = state().requireValue();
  // Score and total are carried over unchanged; only the visible flags are replaced.
  setState(state::LoadState<HealthScoreState>::data(
      {current.score, all ? fullList_ : shortList_, current.totalBodyFlags}));
}

// The comparison is exact, so \"red\" or an unknown status falls through to black.
QColor statusColor(const std::string& status) {
  if (status == "RED") return QColor(0xF0, 0x54, 0x49);
  if (status == "GREEN") return QColor(0x38, 0xBF, 0xA7);
  if (status == "YELLOW") return QColor(0xF1, 0xE6, 0x43);
  return Qt::black;
}

}  // namespace kest::features::health_score
