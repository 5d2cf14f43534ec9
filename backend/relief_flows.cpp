/*
 * Walks a client through a relief flow without keeping any state between requests: the client
 * sends its current node and its answers each time. nextPage validates the body, finds the current
 * node, lets that node's "next" rule choose a target and returns the target's page. Flows and
 * nodes are found by linear search in the fixture, and null as a target ends the flow.
 */
#include "backend/relief_flows.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "backend/api_error.h"

namespace kest::backend {
namespace {

using Answers = std::map<std::string, std::string>;

// A validated request body; the answers are keyed by assessment id written as text, as JSON object
// keys are.
struct Step {
  long long currentNode = 0;
  Answers answers;
};

Step readStep(const Json& body) {
  // The order matters: each at() runs only after the object and key tests before it have passed,
  // so a malformed body gets the 400 below and not a JSON exception.
  if (!body.is_object() || !body.contains("current_node") ||
      !body.at("current_node").is_number_integer() || !body.contains("assessment_values") ||
      !body.at("assessment_values").is_object()) {
    throw ApiError::badRequest(
        "The body needs an integer \"current_node\" and an object \"assessment_values\"");
  }
  Step step;
  step.currentNode = body.at("current_node").get<long long>();
  for (const auto& [key, value] : body.at("assessment_values").items()) {
    if (!value.is_string()) {
      throw ApiError::badRequest("The answer to assessment " + key + " must be a string");
    }
    step.answers[key] = value.get<std::string>();
  }
  return step;
}

// The whole text must be a number: "3.5" is read, while "", "3 kg" and "+3" give nothing.
std::optional<double> number(const std::string& text) {
  double value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
  return value;
}

// A rule has either a "values" list, matched by exact text, or an exclusive upper bound "below".
// With "below" 4, the answer "3" matches and "4" does not; an answer that is not a number never
// matches a bound.
bool caseMatches(const Json& rule, const std::string& answer) {
  if (rule.contains("values")) {
    const Json& values = rule.at("values");
    return std::any_of(values.begin(), values.end(), [&](const Json& value) {
      return value.is_string() && value.get_ref<const std::string&>() == answer;
    });
  }
  const auto value = number(answer);
  return value && *value < rule.at("below").get<double>();
}

// The node that follows `node`: {"goto": n}, or a choice on one assessment's answer.
Json nextNodeId(const Json& node, const Answers& answers) {
  // An unconditional "goto" is taken at once and the answers are not looked at.
  const Json& next = node.at("next");
  if (next.contains("goto")) return next.at("goto");
  // The numeric id is turned into text to match the answer keys: assessment 12 is looked up as
  // "12".
  const auto answer = answers.find(std::to_string(next.at("assessment_id").get<long long>()));
  if (answer != answers.end()) {
    for (const Json& rule : next.at("cases")) {
      // The first matching case wins, so bounds must be listed in ascending order: with "below" 4
      // before "below" 7, the answer "5" takes the second. In the reverse order, "3" would already
      // match 7.
      if (caseMatches(rule, answer->second)) return rule.at("goto");
    }
  }
  // Reached when the assessment has no answer yet as well as when no case fits.
  return next.at("otherwise");
}

// Returns a pointer into the flow, valid as long as the flow is, or null for an unknown id.
const Json* findNode(const Json& flow, long long nodeId) {
  for (const Json& node : flow.at("nodes")) {
    if (node.at("node_id").get<long long>() == nodeId) return &node;
  }
  return nullptr;
}

}  // namespace

ReliefFlows::ReliefFlows(const Json& fixture) : flows_(fixture.at("flows")) {}

const Json& ReliefFlows::flow(long long reliefId) const {
  for (const Json& flow : flows_) {
    if (flow.at("id").get<long long>() == reliefId) return flow;
  }
  throw ApiError::notFound("Relief " + std::to_string(reliefId) + " not found");
}

Json ReliefFlows::nextPage(long long reliefId, const Json& body) const {
  const Json& reliefFlow = flow(reliefId);
  const Step step = readStep(body);
  Json target;
  // Zero is reserved for entering the flow, so no node may use it as its id. The answers are still
  // validated but do not affect the start.
  if (step.currentNode == 0) {
    target = reliefFlow.at("start");
  } else {
    const Json* current = findNode(reliefFlow, step.currentNode);
    if (current == nullptr) {
      throw ApiError::badRequest("Relief " + std::to_string(reliefId) + " has no node " +
                                 std::to_string(step.currentNode));
    }
    target = nextNodeId(*current, step.answers);
  }
  // Must come before the lookup, since null cannot be converted to a node id.
  if (target.is_null()) return {{"node_id", nullptr}, {"page", nullptr}};
  const Json* node = findNode(reliefFlow, target.get<long long>());
  return {{"node_id", target}, {"page", node->at("page")}};
}

}  // namespace kest::backend
