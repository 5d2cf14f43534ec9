#include "features/relief/relief_qml.h"

#include "ui/qml_id.h"

namespace kest::features::relief {

ReliefStep::Kind screenOf(const api::ReliefResponse& response) {
  using Screen = ReliefStep::Kind;
  if (!response.nodeId) return Screen::success;
  if (!response.page) return Screen::error;
  switch (response.page->type) {
    case api::PageType::assessment:
      return Screen::assessment;
    case api::PageType::prescription:
      return Screen::prescription;
    case api::PageType::infographic:
      return Screen::infographic;
  }
  return Screen::error;
}

void ReliefFlowWatch::setReliefId(double reliefId) {
  if (reliefId_ == reliefId) return;
  reliefId_ = reliefId;
  emit reliefIdChanged();
  resubscribe();
}

void ReliefFlowWatch::fetchNextPage() {
  step(std::nullopt);
}

void ReliefFlowWatch::fetchNextPageWith(double assessmentId, const QString& answer) {
  step(Answers{{std::to_string(ui::idFromQml(assessmentId)), answer.toStdString()}});
}

void ReliefFlowWatch::step(std::optional<Answers> answers) {
  // The step runs on by itself; the page follows it through this element's value.
  act(reliefFlowControllerProvider(ui::idFromQml(reliefId_)),
      [&](ReliefFlowController& flow) { (void)flow.fetchNextPage(std::move(answers)); });
}

state::Subscription ReliefFlowWatch::subscribe(state::Container& container) {
  return watch(container, reliefFlowControllerProvider(ui::idFromQml(reliefId_)),
               [this](const api::ReliefResponse* response) {
                 value_ = response ? ReliefStepValue{static_cast<int>(screenOf(*response)),
                                                     response->page
                                                         ? ui::idToQml(response->page->id)
                                                         : 0.0}
                                   : ReliefStepValue{};
               });
}

}  // namespace kest::features::relief
