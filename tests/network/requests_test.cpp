// What the module asks of the network, counted at a relay in front of the demo backend: each
// page makes exactly the API requests its content needs (a repeated request shows as an extra
// line); an exercise screen asks for its video and its spoken clips once each, however often the
// video loops, with byte ranges or without; a video played a second time (same URL, a new
// player) comes from the media cache, with no byte downloaded; and the next exercise plays the
// clips fetched ahead while the one before it played.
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

// Plays exercises of the demo user's prescriptions: the first over the list, as its card does,
// the next in place of the one before, as the player's next does.
class ExercisePlayTest : public NetworkTest {
 protected:
  struct Exercise {
    int id;
    int index;  // in the prescription list
  };
  static constexpr Exercise kCatCow{201, 0};
  static constexpr Exercise kGluteBridge{202, 1};
  static inline const QString kClip = QStringLiteral("/media/videos/cat-cow.mp4");
  // What exercise 202 plays.
  static inline const QStringList kNextClips = {
      QStringLiteral("/media/videos/glute-bridge.mp4"),
      QStringLiteral("/media/audio/glute-bridge-name.mp3"),
      QStringLiteral("/media/audio/glute-bridge-tip.mp3")};

  void openExercise(const Exercise& exercise, bool inPlace = false) {
    const QVariantMap arguments{{"prescribedExerciseId", exercise.id}, {"index", exercise.index}};
    if (inPlace)
      navigator().replaceTop("prescription", arguments);
    else
      navigator().push("prescription", arguments);
    settle();
    ASSERT_TRUE(waitForText("PRESCRIPTION"));
  }
  void waitForContent() {
    ASSERT_TRUE(waitUntil([&] { return findNamed(host().view().window().contentItem(),
                                                "prescriptionContent") != nullptr; }));
  }
  // Bytes of `clip` received so far, and whether one of its downloads ran to the end.
  [[nodiscard]] qint64 bytesOf(const QString& clip) {
    qint64 bytes = 0;
    for (const auto& e : relay().exchanges())
      if (e.target == clip) bytes += e.responseBytes;
    return bytes;
  }
  [[nodiscard]] bool downloaded(const QString& clip) {
    const auto& all = relay().exchanges();
    return std::any_of(all.begin(), all.end(),
                       [&clip](const auto& e) { return e.target == clip && e.complete; });
  }
};

// On a fresh cache the screen fetches its video and spoken clips whole, once each, and plays them
// from the cache: loops of the video ask for nothing more, also from a server that answers every
// request whole (no byte ranges).
class OneFetchPerScreen : public ExercisePlayTest, public testing::WithParamInterface<bool> {};

TEST_P(OneFetchPerScreen, EachClipAndTheVideoAreRequestedOnceOverSeveralLoops) {
  relay().setIgnoringRanges(GetParam());
  open("prescriptions");
  ASSERT_TRUE(waitForText("Cat-Cow"));
  waitForQuiet();
  relay().clear();
  openExercise(kCatCow);
  waitForContent();
  QTest::qWait(13'000);  // the 6-second clip starts over twice
  const QStringList clips = {kClip, QStringLiteral("/media/audio/cat-cow-name.mp3"),
                             QStringLiteral("/media/audio/cat-cow-tip.mp3")};
  for (const QString& clip : clips + kNextClips)
    EXPECT_EQ(relay().requests(clip), QStringList{"GET " + clip}) << clip.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ExercisePlay, OneFetchPerScreen, testing::Bool(),
                         [](const auto& info) {
                           return std::string(info.param ? "servedWhole" : "withRanges");
                         });

TEST_F(ExercisePlayTest, TheSameClipInANewPlayerDownloadsNothing) {
  open("prescriptions");
  ASSERT_TRUE(waitForText("Cat-Cow"));
  openExercise(kCatCow);
  ASSERT_TRUE(waitUntil([&] { return downloaded(kClip); }, kNetworkTimeoutMs))
      << "the first play never fetched the whole clip";
  EXPECT_GT(bytesOf(kClip), 0);
  waitForQuiet();
  navigator().pop();
  settle();

  relay().clear();
  openExercise(kCatCow);
  waitForContent();
  QTest::qWait(2000);  // time for a player to start streaming, were it to
  waitForQuiet();
  EXPECT_EQ(relay().requests(kClip), QStringList{});
  EXPECT_EQ(bytesOf(kClip), 0);
}

// While an exercise plays, the next one's clip and spoken clips are fetched into the media
// cache, each once; the next screen plays them from there and asks for none of them again.
TEST_F(ExercisePlayTest, TheNextExercisePlaysWhatWasFetchedAhead) {
  open("prescriptions");
  ASSERT_TRUE(waitForText("Cat-Cow"));
  waitForQuiet();
  relay().clear();
  openExercise(kCatCow);
  ASSERT_TRUE(waitUntil(
      [&] { return std::all_of(kNextClips.begin(), kNextClips.end(),
                               [&](const QString& clip) { return downloaded(clip); }); },
      kNetworkTimeoutMs))
      << "the next exercise's clips were not fetched while this one played";
  openExercise(kGluteBridge, true);
  waitForContent();
  QTest::qWait(2000);  // time for the players to start streaming, were they to
  for (const QString& clip : kNextClips)
    EXPECT_EQ(relay().requests(clip), QStringList{"GET " + clip}) << clip.toStdString();
}

}  // namespace
}  // namespace kest::test
