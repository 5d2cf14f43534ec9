// The relief flow as the backend drives it: the module only remembers the node the backend last
// reported and every assessment answer given so far, and posts both to get the next page.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <QCoroTask>

#include "api/records/relief_records.h"
#include "state/container.h"

namespace kest::features::relief {

using Answers = std::map<std::string, std::string>;

class ReliefFlowController : public state::AsyncController<api::ReliefResponse> {
 public:
  explicit ReliefFlowController(std::int64_t reliefId) : reliefId_(reliefId) {}

  // From the start node (0) with the answers collected so far; runs again for a new API client.
  QCoro::Task<api::ReliefResponse> build() override;

  // Adds `answers` to the collected ones (a later answer to the same assessment wins), then
  // posts the present node with all of them. Meanwhile the state is loading with the present
  // response kept; afterwards it is the new response or the request's error.
  QCoro::Task<> fetchNextPage(std::optional<Answers> answers = std::nullopt);

  [[nodiscard]] std::int64_t reliefId() const { return reliefId_; }
  // Never cleared while the controller lives.
  [[nodiscard]] const Answers& newValues() const { return newValues_; }

 private:
  std::int64_t reliefId_;
  Answers newValues_;
  // Each request takes a number; only the latest one may set the state.
  std::uint64_t lastRequest_ = 0;
};

// One controller per relief id, kept for the module's life once created.
extern const state::Family<state::ControllerHolder<ReliefFlowController>, std::int64_t>
    reliefFlowControllerProvider;

}  // namespace kest::features::relief
