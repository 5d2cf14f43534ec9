// The health-score page's state: the user's score and flagged body segments, loaded one call
// after the other, with a short list of at most three flags when there are five or more.
#pragma once

#include <QColor>
#include <vector>

#include "api/records/health_score_records.h"
#include "state/container.h"

namespace kest::features::health_score {

using api::health_score::HealthScoreState;
using api::health_score::UserBodyFlag;

// The colour of a flag's status square; black for a status the page does not know.
[[nodiscard]] QColor statusColor(const std::string& status);

class HealthScoreController : public state::AsyncController<HealthScoreState> {
 public:
  QCoro::Task<HealthScoreState> build() override;
  // Shows the full list (true) or the short list (false); no backend call.
  void setList(bool all);

 private:
  std::vector<UserBodyFlag> fullList_;
  std::vector<UserBodyFlag> shortList_;
};

// All flags when there are fewer than five, otherwise the first three.
[[nodiscard]] std::vector<UserBodyFlag> shortListOf(const std::vector<UserBodyFlag>& flags);

extern const state::ControllerHolder<HealthScoreController> healthScoreControllerProvider;

}  // namespace kest::features::health_score
