#include "features/health_score/health_score_qml.h"

namespace kest::features::health_score {

HealthScoreValue valueOf(const HealthScoreState& state) {
  HealthScoreValue value{static_cast<int>(state.score), {}, static_cast<int>(state.totalBodyFlags)};
  for (const auto& flag : state.userBodyFlags)
    value.userBodyFlags.append({QString::fromStdString(flag.label), statusColor(flag.status)});
  return value;
}

void HealthScoreWatch::setList(bool all) {
  act(healthScoreControllerProvider, [all](HealthScoreController& c) { c.setList(all); });
}

state::Subscription HealthScoreWatch::subscribe(state::Container& container) {
  return watch(container, healthScoreControllerProvider, [this](const HealthScoreState* state) {
    value_ = state ? valueOf(*state) : HealthScoreValue{};
  });
}

}  // namespace kest::features::health_score
