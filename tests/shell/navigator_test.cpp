// The page stack and the back rules: dialogs first, then pages, then leaving the module.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <memory>

#include "ui/navigator.h"

using kest::ui::Navigator;

namespace {

// Stands in for a dialog. Its close() only counts calls and reports nothing back, so a test has to
// call dialogClosed itself when the navigator should forget it.
class Closable : public QObject {
  Q_OBJECT
 public:
  int closed = 0;
  Q_INVOKABLE void close() { ++closed; }
};

std::vector<QString> routes(const Navigator& n) {
  std::vector<QString> out;
  for (const auto& page : n.pages()) out.push_back(page.route);
  return out;
}

TEST(Navigator, StackOperations) {
  int exits = 0;
  Navigator n([&] { ++exits; });
  n.reset("directory");
  n.push("assessments");
  n.push("assessment", {{"assessmentId", 3}});
  // Swaps the top page and its arguments, so the depth stays at three and the id read back is 4,
  // not 3.
  n.replaceTop("assessment", {{"assessmentId", 4}});
  EXPECT_EQ(routes(n), (std::vector<QString>{"directory", "assessments", "assessment"}));
  EXPECT_EQ(n.pages().back().arguments.value("assessmentId").toInt(), 4);

  // Attached after the calls above, so the spy counts only what popUntil emits: one signal for the
  // two pages removed together.
  QSignalSpy popped(&n, &Navigator::popped);
  n.push("assessment-series");
  n.popUntil("assessments");
  EXPECT_EQ(routes(n), (std::vector<QString>{"directory", "assessments"}));
  ASSERT_EQ(popped.count(), 1);
  EXPECT_EQ(popped.at(0).at(0).toInt(), 2);

  n.popUntil("nowhere");  // stops at the first page
  EXPECT_EQ(routes(n), std::vector<QString>{"directory"});
  n.pop();  // nothing to pop from the first page
  EXPECT_EQ(n.depth(), 1);
  EXPECT_EQ(exits, 0);
}

TEST(Navigator, BackClosesDialogsThenPopsThenLeaves) {
  int exits = 0;
  Navigator n([&] { ++exits; });
  n.reset("directory");
  n.push("assessments");
  Closable dialog;
  n.dialogOpened(&dialog);

  n.back();
  EXPECT_EQ(dialog.closed, 1);
  EXPECT_EQ(n.depth(), 2);
  // Until this call the dialog is still registered, as back() only asked it to close; the next
  // back() then reaches the pages.
  n.dialogClosed(&dialog);

  n.back();
  EXPECT_EQ(n.depth(), 1);
  EXPECT_EQ(exits, 0);
  n.back();
  EXPECT_EQ(exits, 1);
  // On the first page this leaves too, and the callback runs again: exits goes from 1 to 2.
  n.goBackOrExit();
  EXPECT_EQ(exits, 2);
}

TEST(Navigator, ResetDiscardsPagesAndTheirDialogs) {
  Navigator n([] {});
  n.reset("directory");
  n.push("assessments");
  Closable dialog;
  n.dialogOpened(&dialog);
  n.reset("minis");
  EXPECT_EQ(routes(n), std::vector<QString>{"minis"});
  // Reset closes the dialog and drops it from the open list without waiting for dialogClosed.
  EXPECT_EQ(dialog.closed, 1);
  EXPECT_TRUE(n.openDialogs().empty());
}

// Whether a dialog is open (the pages leave the accessibility tree while one is) follows every way
// a dialog goes: closed, the stack reset, or destroyed while open.
TEST(Navigator, DialogOpenFollowsEveryWayADialogGoes) {
  struct Case {
    const char* how;
    std::function<void(Navigator&, std::unique_ptr<Closable>&)> end;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"closed", [](Navigator& n, std::unique_ptr<Closable>& d) { n.dialogClosed(d.get()); }},
           {"reset", [](Navigator& n, std::unique_ptr<Closable>&) { n.reset("minis"); }},
           {"destroyed", [](Navigator&, std::unique_ptr<Closable>& d) { d.reset(); }}}) {
    SCOPED_TRACE(c.how);
    Navigator n([] {});
    n.reset("directory");
    auto dialog = std::make_unique<Closable>();
    QSignalSpy changes(&n, &Navigator::dialogsChanged);
    n.dialogOpened(dialog.get());
    EXPECT_TRUE(n.dialogOpen());
    c.end(n, dialog);
    EXPECT_FALSE(n.dialogOpen());
    EXPECT_EQ(changes.count(), 2) << "opened, then gone";
  }
}

}  // namespace

#include "navigator_test.moc"
