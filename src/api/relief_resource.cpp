/*
 * Builds the JSON body and path for the next relief page and hands the request to the shared fetch
 * helper.
 */
#include "api/relief_resource.h"

#include "api/kest_api.h"
#include "api/plain_response.h"

namespace kest::api {

// Not a coroutine itself: the map is read in full before the task is returned.
QCoro::Task<ReliefResponse> ReliefResource::nextPage(
    const std::map<std::string, std::string>& assessmentValues, std::int64_t currentNode,
    std::int64_t reliefId) const {
  Json body = Json::object();
  body["current_node"] = currentNode;
  // Set up front so that an empty map still sends {} instead of no key.
  body["assessment_values"] = Json::object();
  for (const auto& [key, value] : assessmentValues) body["assessment_values"][key] = value;
  const std::string path = "/api/v1/relief/" + std::to_string(reliefId) + "/next_page";
  // The label names the route, not the relief id.
  return plain::fetch<ReliefResponse>(api_->post(path, plain::bodyText(body)),
                                      {"POST /api/v1/relief/:reliefId/next_page", api_->apiKey()},
                                      &ReliefResponse::fromJson);
}

}  // namespace kest::api
