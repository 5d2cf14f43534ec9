// The assessment holders against a scripted backend: assessments and categories as the server
// sends them, the stored answers, and the submission endpoint.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/assessments/assessments_holders.h"
#include "module/module_keys_manager.h"
#include "support/backend_fixture.h"

namespace kest::test {

inline const std::string kListPath = "/api/v1/assessments";
inline const std::string kValuesPath = "/api/v1/assessment_values";
inline const std::string kDimensionsPath = "/api/v1/assessments_dimensions";

struct AssessmentSample {
  std::int64_t id = 1;
  std::optional<std::int64_t> seriesId;
  bool bilateral = false;
};

// A drop-down assessment with a thumbnail (so a category without series lists it).
inline samples::Json assessmentJson(const AssessmentSample& sample) {
  samples::Json json = samples::assessment({.id = sample.id, .seriesId = sample.seriesId});
  json["is_bilateral"] = sample.bilateral;
  return json;
}

inline api::Assessment assessmentOf(const AssessmentSample& sample) {
  return api::Assessment::fromJson(assessmentJson(sample));
}

class AssessmentsBackendTest : public BackendTest {
 protected:
  // The list, the categories ({id, series ids}) and the user's stored answers (assessment ids).
  void serve(const std::vector<AssessmentSample>& assessments,
             const std::vector<std::pair<std::int64_t, std::vector<std::int64_t>>>& categories,
             const std::vector<std::int64_t>& answered = {}) {
    samples::Json list = samples::Json::array();
    for (const auto& sample : assessments) list.push_back(assessmentJson(sample));
    samples::Json cats = samples::Json::array();
    for (const auto& [id, seriesIds] : categories) {
      samples::Json series = samples::Json::array();
      for (const auto seriesId : seriesIds) series.push_back(samples::serie(seriesId));
      cats.push_back(samples::category(id, series));
    }
    samples::Json values = samples::Json::array();
    for (std::size_t i = 0; i < answered.size(); ++i)
      values.push_back(samples::userValue(static_cast<std::int64_t>(i + 1), answered[i]));
    server.answer("GET", kListPath, jsonReply(samples::plainBody(list)));
    server.answer("GET", kDimensionsPath,
                  jsonReply(samples::plainBody(samples::dimensions(cats))));
    server.answer("GET", kValuesPath, jsonReply(samples::plainBody(values)));
  }
  void answerSubmissions(int status) {
    server.answer("POST", kValuesPath, jsonReply(R"({"result": "ok"})", status));
  }

  // Watches the list (as the list page does) until it has loaded.
  void watchList() {
    listWatch = container.listen(features::assessments::assessmentsProvider, [](auto&, auto&) {});
    waitForList();
  }
  void waitForList() {
    ASSERT_TRUE(waitUntil(
        [&] { return !container.read(features::assessments::assessmentsProvider).isLoading(); }));
  }
  [[nodiscard]] std::size_t listRequests() const { return server.requestsTo(kListPath).size(); }
  // The "assessment_values" object of every submission, in order.
  [[nodiscard]] std::vector<samples::Json> submissions() const {
    std::vector<samples::Json> sent;
    for (const auto& request : server.requestsTo(kValuesPath)) {
      if (request.method != "POST") continue;
      const auto body = samples::Json::parse(request.body.toStdString());
      EXPECT_EQ(body.size(), 1u);
      EXPECT_EQ(body[0]["user_id"], kTestUserId);
      sent.push_back(body[0]["assessment_values"]);
    }
    return sent;
  }
  [[nodiscard]] module::UsageData usage() {
    return container.read(module::usageDataManagerProvider);
  }

  state::Subscription listWatch;
};

}  // namespace kest::test
