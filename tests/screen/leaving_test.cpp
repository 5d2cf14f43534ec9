// Back and close controls: going back while the stack can, leaving the module otherwise.
#include <gtest/gtest.h>

#include "screen_fixture.h"
#include "support/event_loop.h"

namespace kest::test {
namespace {

// BackGesture goes straight to the navigator; the other three are taps on something the page
// shows.
enum class Control { BackGesture, BackButton, GoBack, CloseButton };

struct LeaveCase {
  const char* name;
  QString page;  // route of the page with the control
  bool pushed;   // on top of the directory, or the only page
  Control control;
  // True when the module must ask the host to close, false when it must only return to the
  // directory. A case that is not pushed has to use true, since the other branch expects the
  // directory to remain underneath.
  bool leaves;
};

// Registers two of the module's own components as routes, so that their back controls can be tried
// both as the only page and on top of another.
class LeavingTest : public ScreenTest, public testing::WithParamInterface<LeaveCase> {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    addRoute("back-frame", "qrc:/Kest/Components/StackScaffold.qml");
    addRoute("error", "qrc:/Kest/Components/ErrorScreen.qml");
    configure(R"({"apiKey": "key", "userId": "user", "startingPage": "directory"})");
  }
};

TEST_P(LeavingTest, LeavesOnlyFromTheFirstPageUnlessClosing) {
  const LeaveCase& c = GetParam();
  if (c.pushed)
    push(c.page);
  else
    startOver(c.page);
  // Leaving must not pop anything, so the stack is compared with this copy after the close
  // request.
  const QStringList before = routes();

  switch (c.control) {
    case Control::BackGesture:
      navigator().back();
      // The tap helpers in the other cases settle by themselves.
      settle();
      break;
    case Control::BackButton:
      tapObject("backButton");
      break;
    case Control::GoBack:
      tapText("GO BACK");
      break;
    case Control::CloseButton:
      tapObject("closeButton");
      break;
  }

  if (c.leaves) {
    ASSERT_TRUE(waitUntil([&] { return host().closeRequested(); }, 10000));
    const std::string out = hostOutput();
    // Matches only the start of the result, so later fields may vary. The count is 0 because no
    // case starts an assessment.
    const auto result = out.find("receiveResult {\"assessmentsStarted\":0");
    ASSERT_NE(result, std::string::npos) << out;
    // The host has to receive the result before the close. The line breaks around "close" make it
    // match a whole line, not part of another.
    EXPECT_LT(result, out.find("\nclose\n")) << out;
    EXPECT_EQ(routes(), before);
  } else {
    EXPECT_FALSE(host().closeRequested());
    EXPECT_EQ(hostOutput().find("receiveResult"), std::string::npos);
    EXPECT_EQ(routes(), QStringList{"directory"});
  }
}

// Back controls come in pairs, leaving from the first page and going back from a pushed one. The
// close button leaves in both positions, even with the directory underneath.
INSTANTIATE_TEST_SUITE_P(
    Leaving, LeavingTest,
    testing::Values(
        LeaveCase{"gestureOnFirstPage", "directory", false, Control::BackGesture, true},
        LeaveCase{"gestureOnPushedPage", "back-frame", true, Control::BackGesture, false},
        LeaveCase{"backButtonOnFirstPage", "back-frame", false, Control::BackButton, true},
        LeaveCase{"backButtonOnPushedPage", "back-frame", true, Control::BackButton, false},
        LeaveCase{"goBackOnFirstPage", "error", false, Control::GoBack, true},
        LeaveCase{"goBackOnPushedPage", "error", true, Control::GoBack, false},
        LeaveCase{"closeButtonOnFirstPage", "movement-health-dashboard", false,
                  Control::CloseButton, true},
        LeaveCase{"closeButtonOnPushedPage", "movement-health-dashboard", true,
                  Control::CloseButton, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kest::test
