#include "features/relief/relief_flow_controller.h"

#include "api/api_holders.h"
#include "api/relief_resource.h"

namespace kest::features::relief {
namespace {

// Keeps the client alive for the whole request.
QCoro::Task<api::ReliefResponse> postStep(std::shared_ptr<api::KestApi> client, Answers values,
                                          std::int64_t currentNode, std::int64_t reliefId) {
  co_return co_await client->reliefResource().nextPage(values, currentNode, reliefId);
}

}  // namespace

const state::Family<state::ControllerHolder<ReliefFlowController>, std::int64_t>
    reliefFlowControllerProvider = state::controllerFamily<ReliefFlowController, std::int64_t>(
        "reliefFlowControllerProvider", state::Lifetime::Module);

QCoro::Task<api::ReliefResponse> ReliefFlowController::build() {
  const auto guard = keepAlive();
  // A step still under way belongs to the flow before this restart.
  ++lastRequest_;
  auto client = ref().watch(api::apiClientProvider);
  co_return co_await postStep(std::move(client), newValues_, 0, reliefId_);
}

QCoro::Task<> ReliefFlowController::fetchNextPage(std::optional<Answers> answers) {
  const auto guard = keepAlive();
  if (answers)
    for (const auto& [assessmentId, answer] : *answers) newValues_[assessmentId] = answer;

  // Taken before the loading state replaces it, since it supplies both the node to post and the
  // response kept on show.
  const std::optional<api::ReliefResponse> present =
      hasState() ? state().optionalValue() : std::nullopt;
  // Without a response, or with one that has no node, the step posts the start node 0.
  const std::int64_t currentNode = present && present->nodeId ? *present->nodeId : 0;
  setState(state::LoadState<api::ReliefResponse>::loading(present));

  const state::Ref ref = this->ref();
  // If step 4 is waiting when step 5 starts, lastRequest_ becomes 5 and the result of step 4 is
  // dropped below.
  const std::uint64_t request = ++lastRequest_;
  state::LoadState<api::ReliefResponse> outcome;
  try {
    outcome = state::LoadState<api::ReliefResponse>::data(
        co_await postStep(ref.read(api::apiClientProvider), newValues_, currentNode, reliefId_));
  } catch (...) {
    // Stored rather than published here, so a failure passes the same check as a success and an
    // outdated error cannot replace newer state.
    outcome = state::LoadState<api::ReliefResponse>::error(std::current_exception());
  }
  // A restart (new client) or a later step has taken over.
  if (!ref.mounted() || request != lastRequest_) co_return;
  setState(std::move(outcome));
}

}  // namespace kest::features::relief
