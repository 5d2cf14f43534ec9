// What the module asks of the network, counted at a relay in front of the demo backend: each
// page makes exactly the API requests its content needs (a repeated request shows as an extra
// line); and a video played a second time (same URL, a new player) comes from the media cache,
// with no byte downloaded.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "relayed_backend.h"
#include "screen_fixture.h"
#include "support/event_loop.h"

namespace kest::test {
namespace {

constexpr int kNetworkTimeoutMs = 15'000;
// How long the network must stay quiet before a page counts as done asking.
constexpr int kQuietMs = 800;

class NetworkTest : public ScreenTest {
 protected:
  void SetUp() override {
    // A media cache of this test's own: what earlier runs cached must not hide downloads.
    ASSERT_TRUE(cache_.isValid());
    qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
    ASSERT_TRUE(backend_.ready());
    ScreenTest::SetUp();
  }

  void open(const std::string& startingPage, const std::string& extra = {}) {
    configure(R"({"apiKey": "demo-api-key", "userId": "demo-user", "apiBaseUrl": ")" +
              backend_.baseUrl().toStdString() + R"(", "startingPage": ")" + startingPage + '"' +
              (extra.empty() ? "" : ", " + extra) + "}");
  }

  // Waits until every request has been answered and nothing new was asked for a while.
  void waitForQuiet() {
    std::size_t seen = static_cast<std::size_t>(-1);
    ASSERT_TRUE(waitUntil(
        [&] {
          const auto& all = relay().exchanges();
          const bool answered = std::all_of(all.begin(), all.end(),
                                            [](const auto& e) { return e.complete; });
          if (!answered || all.size() != seen) {
            seen = all.size();
            return false;
          }
          QTest::qWait(kQuietMs);
          return relay().exchanges().size() == seen;
        },
        kNetworkTimeoutMs));
  }

  // The API requests so far, sorted: pages ask for several things at once, in no fixed order.
  [[nodiscard]] QStringList apiRequests() {
    QStringList list = relay().requests("/api/");
    list.sort();
    return list;
  }
  [[nodiscard]] CountingRelay& relay() { return backend_.relay(); }

 private:
  QTemporaryDir cache_;
  RelayedBackend backend_;
};

// A page counted: opened as the start page, or by a tap on the start page (`tapText` or
// `tapObject`), after which only the requests of the page opened count.
struct PageCase {
  const char* name;
  std::string startingPage;
  std::string extra;        // more configuration members, or empty
  QString readyText;        // shown once the start page has loaded
  QString tapText;          // the control leading to the page counted, or empty
  QString tapObject;
  QString pageReadyText;    // shown once the page counted has loaded; empty: the network settling
                            // is enough
  QStringList expected;     // its API requests, sorted
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class PageRequestsTest : public NetworkTest, public testing::WithParamInterface<PageCase> {};

TEST_P(PageRequestsTest, AsksForWhatItShowsOnce) {
  const PageCase& c = GetParam();
  open(c.startingPage, c.extra);
  ASSERT_TRUE(waitForText(c.readyText));
  waitForQuiet();
  if (!c.tapText.isEmpty() || !c.tapObject.isEmpty()) {
    relay().clear();
    if (c.tapObject.isEmpty()) {
      tapText(c.tapText);
    } else {
      tapObject(c.tapObject);
    }
    if (!c.pageReadyText.isEmpty()) {
      ASSERT_TRUE(waitForText(c.pageReadyText));
    }
    waitForQuiet();
  }
  const QStringList requests = apiRequests();
  // Exact: a request made twice shows as an extra line.
  EXPECT_EQ(requests, c.expected) << "made:\n  " << requests.join("\n  ").toStdString();
}

const QString kUser = QStringLiteral("user_id=demo-user");
const std::string kCategories =
    R"("workout_categories": [{"name": "Morning Routines", "tags": ["morning"]}])";

INSTANTIATE_TEST_SUITE_P(
    Pages, PageRequestsTest,
    testing::Values(
        PageCase{"dashboard", "movement-health-dashboard", "", "Assessments", "", "", "", {}},
        // The list's merge reads the user's stored values twice: once with the assessments and
        // again with the dimensions, each read deciding its own failure kind.
        PageCase{"assessments", "assessments", "", "Quick Checks", "", "", "",
                 {"GET /api/v1/assessment_values?" + kUser,
                  "GET /api/v1/assessment_values?" + kUser, "GET /api/v1/assessments",
                  "GET /api/v1/assessments_dimensions"}},
        PageCase{"prescriptions", "prescriptions", "", "Cat-Cow", "", "", "",
                 {"GET /api/v1/body_segments/body_segment_exercises?" + kUser +
                  "&exclude_all_equipment=true"}},
        PageCase{"sessionBuilder", "workout", "", "BUILD SESSION", "", "", "",
                 {"GET /api/v1/exercises/equipment", "GET /api/v1/workout_templates/attributes"}},
        // Categories come from the configuration and are filled from the full list.
        PageCase{"sessions", "minis", kCategories, "Morning Mobility Flow", "", "", "",
                 {"GET /api/v1/workout_templates/list?" + kUser,
                  "GET /api/v1/workout_templates/list?" + kUser + "&tags=recommended"}},
        PageCase{"healthScore", "movement-health-dashboard", "", "Assessments",
                 "kest Health Score", "", "72",
                 {"GET /api/v1/body_segments/user_body_flags?" + kUser,
                  "GET /api/v1/movement_health/score?" + kUser}},
        PageCase{"assessment", "assessments", "", "Quick Checks", "Toe Touch", "", "Do not bounce.",
                 {"GET /api/v1/assessments/122"}},
        PageCase{"prescription", "prescriptions", "", "Cat-Cow", "", "prescribedExercise201",
                 "PRESCRIPTION", {"GET /api/v1/partner_exercises/201"}},
        PageCase{"reliefFlow", "relief", R"("reliefId": 1)", "GET STARTED", "GET STARTED", "", "",
                 {"GET /api/v1/assessments/122", "POST /api/v1/relief/1/next_page"}},
        PageCase{"sessionOverview", "minis", kCategories, "Morning Mobility Flow", "",
                 "workout-401", "Get Started",
                 {"GET /api/v1/workout_templates/401/generate_workout?" + kUser}}),
    [](const auto& info) { return std::string(info.param.name); });

// Opens exercise 201 of the demo user's prescriptions over the list, as its card does.
class SecondPlayTest : public NetworkTest {
 protected:
  void openExercise() {
    navigator().push("prescription", {{"prescribedExerciseId", QVariant::fromValue(201)},
                                      {"index", QVariant::fromValue(0)}});
    settle();
    ASSERT_TRUE(waitForText("PRESCRIPTION"));
  }
  // Bytes of the clip received so far, and whether one of its downloads ran to the end.
  [[nodiscard]] qint64 clipBytes() {
    qint64 bytes = 0;
    for (const auto& e : relay().exchanges())
      if (e.target == kClip) bytes += e.responseBytes;
    return bytes;
  }
  [[nodiscard]] bool clipDownloaded() {
    const auto& all = relay().exchanges();
    return std::any_of(all.begin(), all.end(),
                       [](const auto& e) { return e.target == kClip && e.complete; });
  }
  static inline const QString kClip = QStringLiteral("/media/videos/cat-cow.mp4");
};

TEST_F(SecondPlayTest, TheSameClipInANewPlayerDownloadsNothing) {
  open("prescriptions");
  ASSERT_TRUE(waitForText("Cat-Cow"));
  openExercise();
  ASSERT_TRUE(waitUntil([&] { return clipDownloaded(); }, kNetworkTimeoutMs))
      << "the first play never fetched the whole clip";
  EXPECT_GT(clipBytes(), 0);
  waitForQuiet();
  navigator().pop();
  settle();

  relay().clear();
  openExercise();
  ASSERT_TRUE(waitUntil([&] { return findNamed(host().view().window().contentItem(),
                                              "prescriptionContent") != nullptr; }));
  QTest::qWait(2000);  // time for a player to start streaming, were it to
  waitForQuiet();
  EXPECT_EQ(relay().requests(kClip), QStringList{});
  EXPECT_EQ(clipBytes(), 0);
}

}  // namespace
}  // namespace kest::test
