// Every page that loads from the backend, against every way the backend can fail: the page shows
// its failure state (or, while bytes still trickle in, its loading state), its way back works,
// and leaving the module still hands the usage counters to the host before asking to close.
// One module window serves every case; each case configures a new base URL.
#include <gtest/gtest.h>

#include <QDir>
#include <QQuickItem>
#include <QTest>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "demo_host.h"
#include "faults.h"
#include "screen_fixture.h"
#include "support/event_loop.h"
#include "ui_driver.h"

namespace kest::test {
namespace {

const QString kErrorText = "Something went wrong.";
const QString kWorkoutNotFound = "Workout not found with attributes selected";

// How a state shows itself: an item of a QML type, an item's objectName or a text.
struct Mark {
  enum class Kind { Type, Object, Text };
  Kind kind;
  QString value;

  [[nodiscard]] QString describe() const {
    switch (kind) {
      case Kind::Type: return value;
      case Kind::Object: return "item \"" + value + "\"";
      case Kind::Text: return "\"" + value + "\"";
    }
    return {};
  }
};

Mark type(const char* name) { return {Mark::Kind::Type, name}; }
Mark object(const char* name) { return {Mark::Kind::Object, name}; }
Mark text(const QString& text) { return {Mark::Kind::Text, text}; }

struct PageUnderTest {
  const char* name;
  QString route;
  QVariantMap arguments;
  // Shown while the first answer has not arrived; none when the page sends no request of its own.
  std::optional<Mark> loading;
  Mark failure;  // shown once the load failed; its "GO BACK" closes the page
  // Opened on top of the dashboard, for a page that never starts the module.
  bool pushed = false;
};

const std::vector<PageUnderTest>& pages() {
  static const std::vector<PageUnderTest> all = {
      {"assessments", "assessments", {}, type("AssessmentsLoadingList"), text(kErrorText)},
      {"assessment", "assessment", {{"assessmentId", 101}}, type("AssessmentLoading"),
       text(kErrorText)},
      // A series is taken from the list its page was opened from; without that list it has
      // nothing to ask.
      {"assessmentSeries", "assessment-series", {{"serieId", 1}}, std::nullopt, text(kErrorText)},
      {"prescriptions", "prescriptions", {}, type("PrescriptionsLoadingList"), text(kErrorText)},
      {"prescription", "prescription", {{"prescribedExerciseId", 201}, {"index", 0}},
       type("PrescriptionLoading"), text(kErrorText)},
      {"reliefFlow", "relief-flow", {}, object("reliefProgress"), text(kErrorText)},
      {"sessionBuilder", "workout", {}, type("SessionBuilderLoading"), text(kErrorText)},
      // Its "GO BACK" only closes the page: it is always opened from another one.
      {"sessionLoading", "buildr-session-loading", {}, text("building your session"),
       text(kWorkoutNotFound), true},
      {"preMadeSessions", "minis", {}, type("WorkoutPregeneratedLoading"), text(kErrorText)},
      {"healthScore", "health-score", {}, type("HealthScoreScreenLoading"), text(kErrorText)},
  };
  return all;
}

struct FaultCase {
  const PageUnderTest* page;
  Fault fault;
};

std::vector<FaultCase> everyCase() {
  std::vector<FaultCase> cases;
  for (const PageUnderTest& page : pages())
    for (Fault fault : kEveryFault) cases.push_back({&page, fault});
  return cases;
}

bool shownItself(const QQuickItem* item) {
  return item->isVisible() && item->opacity() > 0.01;
}

// The first shown item under `item` (itself included) that `matches`.
template <typename Match>
QQuickItem* findShown(QQuickItem* item, const Match& matches) {
  if (!item || !shownItself(item)) return nullptr;
  if (matches(item)) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = findShown(child, matches)) return found;
  return nullptr;
}

bool isOfQmlType(const QQuickItem* item, const QString& name) {
  const QString className = item->metaObject()->className();
  return className == name || className.startsWith(name + "_QML");
}

class FaultMatrix : public testing::TestWithParam<FaultCase> {
 protected:
  static void SetUpTestSuite() {
    out_ = std::make_unique<std::ostringstream>();
    host_ = std::make_unique<demo::DemoHost>(*out_, 1.0, kMatrixLimits);
    driver_ = std::make_unique<demo::UiDriver>(host_->view().window());
    host_->view().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_->view().window()));
  }
  static void TearDownTestSuite() {
    driver_.reset();
    host_.reset();
    out_.reset();
    drainEvents();
  }

  void SetUp() override {
    out_->str("");
    // Each case has a relief id of its own: a relief flow keeps its state while the module lives.
    static int nextReliefId = 1;
    reliefId_ = nextReliefId++;
  }

  void open(const PageUnderTest& page, Fault fault) {
    const std::string baseUrl = serveFault(server_, elsewhere_, fault);
    ASSERT_TRUE(host_->configure(
        R"({"apiKey": "demo-api-key", "userId": "demo-user", "apiBaseUrl": ")" + baseUrl +
        R"(", "startingPage": "movement-health-dashboard"})"))
        << out_->str();
    // The host only prints its close request, so the last case's page is still open: clearing
    // the stack first lets go of what that page held, as closing the view would.
    navigator().reset("movement-health-dashboard");
    settle();
    QVariantMap arguments = page.arguments;
    if (page.route == "relief-flow") arguments["reliefId"] = reliefId_;
    if (page.pushed)
      navigator().push(page.route, arguments);
    else
      navigator().reset(page.route, arguments);
    settle();
  }

  [[nodiscard]] bool shows(const Mark& mark) const {
    QQuickItem* root = host_->view().window().contentItem();
    switch (mark.kind) {
      case Mark::Kind::Type:
        return findShown(root, [&](QQuickItem* item) { return isOfQmlType(item, mark.value); });
      case Mark::Kind::Object:
        return findShown(root, [&](QQuickItem* item) { return item->objectName() == mark.value; });
      case Mark::Kind::Text:
        return texts().contains(mark.value);
    }
    return false;
  }

  // What the page shows, in the words of the matrix.
  [[nodiscard]] QString shownState(const PageUnderTest& page) const {
    if (shows(page.failure)) return "failure: " + page.failure.describe();
    if (page.loading && shows(*page.loading)) return "loading: " + page.loading->describe();
    return "unexpected: " + texts().join(" | ").left(120);
  }

  [[nodiscard]] static QString expectedState(const PageUnderTest& page, Fault fault) {
    return fault == Fault::Trickle && page.loading ? "loading: " + page.loading->describe()
                                                   : "failure: " + page.failure.describe();
  }

  // Waits for the failure; with a trickle, for the first request and then a short look.
  void waitForOutcome(const PageUnderTest& page, Fault fault) {
    if (fault == Fault::Trickle && page.loading) {
      ASSERT_TRUE(waitUntil([&] { return !server_.requests().empty(); }, 10000))
          << "the page sent no request";
      QTest::qWait(400);
      return;
    }
    waitUntil([&] { return shows(page.failure); }, 10000);
  }

  // Back from the failure with its button, from anything else with the back gesture; then,
  // from the dashboard below a pushed page, with the close button.
  void leave(const PageUnderTest& page) {
    if (shows(page.failure)) {
      ASSERT_TRUE(driver_->tapText("GO BACK")) << "no way back from " << page.name;
    } else {
      navigator().back();
    }
    if (page.pushed) {
      settle();
      ASSERT_EQ(navigator().currentRoute().toStdString(), "movement-health-dashboard");
      ASSERT_TRUE(driver_->tapObject("closeButton"));
    }
    ASSERT_TRUE(waitUntil([] { return out_->str().find("close\n") != std::string::npos; }, 10000))
        << out_->str();
  }

  // The counters the host received, all nought: nothing was started or completed.
  static void expectCountersBeforeClose() {
    const std::string out = out_->str();
    const std::string prefix = "receiveResult ";
    const auto start = out.find(prefix);
    ASSERT_NE(start, std::string::npos) << out;
    EXPECT_LT(start, out.find("close\n")) << out;
    const auto end = out.find('\n', start);
    const auto counters =
        nlohmann::json::parse(out.substr(start + prefix.size(), end - start - prefix.size()));
    for (const char* key :
         {"assessmentsStarted", "assessmentsSubmitted", "workoutsStarted", "workoutsCompleted"})
      EXPECT_EQ(counters.value(key, -1), 0) << key << " in " << out;
  }

  static void settle() {
    ASSERT_TRUE(driver_->waitForPagesAtRest(10000));
    drainEvents();
  }

  [[nodiscard]] static QStringList texts() {
    QStringList all;
    for (const QString& text : driver_->visibleTexts()) all << text;
    return all;
  }

  [[nodiscard]] static ui::Navigator& navigator() { return host_->view().navigator(); }

  void screenshot(const std::string& name) {
    const QString folder = qEnvironmentVariable("KEST_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    driver_->screenshot(QDir(folder).filePath(QString::fromStdString(name) + ".png"));
  }

  ScriptedHttpServer server_;
  ScriptedHttpServer elsewhere_;  // where a redirect to another origin leads
  int reliefId_ = 0;

  static inline std::unique_ptr<std::ostringstream> out_;
  static inline std::unique_ptr<demo::DemoHost> host_;
  static inline std::unique_ptr<demo::UiDriver> driver_;
};

TEST_P(FaultMatrix, ShowsItsFailureOrLoadingStateAndStillLeaves) {
  const PageUnderTest& page = *GetParam().page;
  const Fault fault = GetParam().fault;
  open(page, fault);
  waitForOutcome(page, fault);
  const QString shown = shownState(page);
  RecordProperty("shown", shown.toStdString());
  screenshot(std::string(page.name) + "_" + faultName(fault));
  ASSERT_EQ(shown.toStdString(), expectedState(page, fault).toStdString());
  if (page.loading && fault != Fault::Refused) {
    EXPECT_FALSE(server_.requests().empty()) << "a state this server had no part in";
  }
  EXPECT_TRUE(elsewhere_.requests().empty())
      << "a request, with the API key \"" << elsewhere_.requests().front().header("authorization")
      << "\", reached another origin";

  leave(page);
  expectCountersBeforeClose();
}

INSTANTIATE_TEST_SUITE_P(PagesAndFaults, FaultMatrix, testing::ValuesIn(everyCase()),
                         [](const auto& info) {
                           return std::string(info.param.page->name) + "_" +
                                  faultName(info.param.fault);
                         });

}  // namespace
}  // namespace kest::test
