// The relief flows: small state machines whose nodes each show one page (an assessment, a
// prescribed exercise or an infographic) and choose the next node from the answers given so far.
#pragma once

#include <map>
#include <string>

#include "backend/json.h"

namespace kest::backend {

class ReliefFlows {
 public:
  explicit ReliefFlows(const Json& fixture);

  // Answers a step, {"current_node": n, "assessment_values": {"<id>": "<answer>"}}, with
  // {"node_id": ..., "page": {"type": ..., "id": ...}}; node 0 is the flow's start, and
  // {"node_id": null, "page": null} ends the flow. Unknown flows are a 404, malformed steps and
  // unknown nodes a 400 ApiError.
  [[nodiscard]] Json nextPage(long long reliefId, const Json& step) const;

 private:
  [[nodiscard]] const Json& flow(long long reliefId) const;

  Json flows_;
};

}  // namespace kest::backend
