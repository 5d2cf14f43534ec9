// The relief request of the plain client: the next page of a backend-driven relief flow.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <QCoroTask>

#include "api/records/relief_records.h"

namespace kest::api {

class KestApi;

// Failures are ApiClientErrors (see plain_response.h) or transport errors.
class ReliefResource {
 public:
  explicit ReliefResource(const KestApi& api) : api_(&api) {}

  // Posts {"current_node": currentNode, "assessment_values": {...}} for relief `reliefId`.
  [[nodiscard]] QCoro::Task<ReliefResponse> nextPage(
      const std::map<std::string, std::string>& assessmentValues, std::int64_t currentNode,
      std::int64_t reliefId) const;

 private:
  const KestApi* api_;
};

}  // namespace kest::api
