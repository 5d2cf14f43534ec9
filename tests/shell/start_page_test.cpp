// The first page follows the configured start page and its ids.
#include <gtest/gtest.h>

#include "shell/start_page.h"

using kest::module::ModuleKeys;
using kest::shell::StartPage;
using kest::shell::startPageFor;

namespace {

// One row: the configured page and ids, and the page they must lead to. An empty optional is an id
// that was not configured.
struct Case {
  std::string startingPage;
  std::optional<std::int64_t> assessmentId;
  std::optional<std::int64_t> reliefId;
  StartPage expected;
};

TEST(StartPage, FollowsTheStartingPageAndItsIds) {
  // Names without a start page of their own, the empty one included, fall back to the directory.
  // Assessment and relief each need their own id: relief with only assessmentId 7 still gives
  // empty-keys, while reliefId 3 opens it with that argument.
  const std::vector<Case> cases = {
      {"directory", {}, {}, {"directory", {}}},
      {"health-score", {}, {}, {"directory", {}}},
      {"relief-flow", {}, {}, {"directory", {}}},
      {"", {}, {}, {"directory", {}}},
      {"assessments", {}, {}, {"assessments", {}}},
      {"prescriptions", {}, {}, {"prescriptions", {}}},
      {"workout", {}, {}, {"workout", {}}},
      {"minis", {}, {}, {"minis", {}}},
      {"movement-health-dashboard", {}, {}, {"movement-health-dashboard", {}}},
      {"assessment", {}, {}, {"empty-keys", {}}},
      {"assessment",
       7,
       {},
       {"assessment", {{"assessmentId", QVariant::fromValue(std::int64_t{7})}}}},
      {"relief", 7, {}, {"empty-keys", {}}},
      {"relief", {}, 3, {"relief", {{"reliefId", QVariant::fromValue(std::int64_t{3})}}}},
  };
  for (const auto& c : cases) {
    // Made anew for each row, so no id carries over from the row before.
    ModuleKeys keys;
    keys.startingPage = c.startingPage;
    keys.assessmentId = c.assessmentId;
    keys.reliefId = c.reliefId;
    const StartPage start = startPageFor(keys);
    EXPECT_EQ(start.route, c.expected.route) << c.startingPage;
    EXPECT_EQ(start.arguments, c.expected.arguments) << c.startingPage;
  }
}

}  // namespace
