// Every page of the module, as the page walk reaches them: each shown control must carry an
// accessible role and a name a screen reader can say, and the press actions assistive technology
// sends must do what a tap does.
#include <gtest/gtest.h>

#include <QFont>
#include <QTest>
#include <QTextDocument>
#include <QVariantMap>
#include <algorithm>
#include <functional>

#include "accessible_controls.h"
#include "accessible_tree.h"
#include "page_walk.h"
#include "support/event_loop.h"

namespace kest::test {
namespace {

// The words a text shows, as a screen reader should read them: capitals as displayed, markup left
// out.
QString shownWords(const QQuickItem* text) {
  QString words = text->property("text").toString();
  if (text->property("textFormat").toInt() != Qt::PlainText && Qt::mightBeRichText(words)) {
    QTextDocument document;
    document.setHtml(words);
    words = document.toPlainText();
  }
  const auto capitals = text->property("font").value<QFont>().capitalization();
  if (capitals == QFont::AllUppercase) words = words.toUpper();
  return words;
}

bool inOverlay(const QQuickItem* item) {
  for (; item; item = item->parentItem())
    if (item->inherits("QQuickOverlay")) return true;
  return false;
}

class AccessibilityScreen : public PageWalk {
 protected:
  void SetUp() override {
    // As when a screen reader runs: Qt Quick Controls give their accessible properties only then.
    QAccessible::setActive(true);
    PageWalk::SetUp();
  }
  [[nodiscard]] QQuickWindow& window() { return host().view().window(); }
  // Walks what is shown: every control is named, and `expectedName` (a name taken from what the
  // page shows) is among the names, so a page that did not show its content cannot pass.
  void atPage(const QString& where, const QString& expectedName) override {
    settle();
    screenshot("accessibility-" + QString(where).replace(' ', '-'));
    QStringList unnamed;
    QStringList names;
    for (const ShownControl& control : shownControls(root())) {
      if (control.named())
        names << control.name;
      else
        unnamed << control.describe();
    }
    EXPECT_TRUE(unnamed.isEmpty()) << where.toStdString() << ": controls a screen reader cannot name:\n  "
                                   << unnamed.join("\n  ").toStdString();
    EXPECT_TRUE(names.contains(expectedName))
        << where.toStdString() << ": no control named '" << expectedName.toStdString()
        << "'; named: " << names.join(", ").toStdString();
    checkTree(where);
  }

  // What the window's accessibility tree says: every shown text is read (while a dialog is open,
  // only the dialog's), every node that offers an action and every picture is named, and an open
  // dialog is modal: nothing outside it shows, and it is named and offers a way out.
  void checkTree(const QString& where) {
    const std::vector<AccessibleNode> tree = showingNodes(window());
    const auto read = [&](const QString& words) {
      return std::any_of(tree.begin(), tree.end(), [&](const AccessibleNode& node) {
        return node.name.contains(words) || node.description.contains(words);
      });
    };
    QStringList unread;
    for (const demo::UiDriver::Shown& shown : driver().shownTexts()) {
      if (dialogOpen() && !inOverlay(shown.item)) continue;
      if (const QString words = shownWords(shown.item); !read(words)) unread << words;
    }
    EXPECT_TRUE(unread.isEmpty()) << where.toStdString() << ": texts a screen reader does not read: "
                                  << unread.join(" | ").toStdString();
    QStringList unnamed;
    QStringList outside;
    QStringList dialogs;
    QStringList enabled;  // disabled items that say they are enabled
    for (const AccessibleNode& node : tree) {
      QStringList actions = node.actions;
      actions.removeAll(QAccessibleActionInterface::setFocusAction());
      const bool picture = node.role == QAccessible::Graphic || node.role == QAccessible::Animation;
      if ((!actions.isEmpty() || picture) && node.name.trimmed().isEmpty()) unnamed << node.describe();
      if (dialogOpen() && !node.dialog) outside << node.describe();
      if (const auto* item = qobject_cast<const QQuickItem*>(node.iface->object());
          item && !actions.isEmpty() && !item->isEnabled() && !node.state.disabled)
        enabled << node.describe();
      if (node.role == QAccessible::Dialog) {
        EXPECT_FALSE(node.name.isEmpty()) << where.toStdString() << ": an unnamed dialog";
        EXPECT_TRUE(node.state.modal) << where.toStdString() << ": dialog " << node.name.toStdString();
        EXPECT_TRUE(node.actions.contains("Dismiss"))
            << where.toStdString() << ": dialog " << node.name.toStdString() << " offers no way out";
        dialogs << node.name;
      }
    }
    EXPECT_TRUE(unnamed.isEmpty()) << where.toStdString() << ": unnamed nodes with actions or pictures:\n  "
                                   << unnamed.join("\n  ").toStdString();
    EXPECT_TRUE(outside.isEmpty()) << where.toStdString() << ": shown beside an open dialog:\n  "
                                   << outside.join("\n  ").toStdString();
    EXPECT_TRUE(enabled.isEmpty()) << where.toStdString() << ": disabled but reported enabled:\n  "
                                   << enabled.join("\n  ").toStdString();
    EXPECT_EQ(dialogOpen(), !dialogs.isEmpty()) << where.toStdString() << ": dialogs in the tree: "
                                                << dialogs.join(", ").toStdString();
  }
  // Sends the press action to the showing node named `name`, as a screen reader does.
  void press(const QString& name) {
    QAccessibleInterface* node = findNode(window(), name, QAccessibleActionInterface::pressAction());
    ASSERT_NE(node, nullptr) << "no showing node named " << name.toStdString() << " to press";
    doAction(node, QAccessibleActionInterface::pressAction());
    settle();
  }
  [[nodiscard]] bool checked(const QString& name) {
    QAccessibleInterface* node = findNode(window(), name, QAccessibleActionInterface::pressAction());
    EXPECT_NE(node, nullptr) << "no showing node named " << name.toStdString() << " to press";
    return node && node->state().checked;
  }
};

class EveryPage : public AccessibilityScreen, public testing::WithParamInterface<PageWalk::Walk> {};

TEST_P(EveryPage, EveryControlIsNamed) { GetParam().run(*this); }

INSTANTIATE_TEST_SUITE_P(Walks, EveryPage, testing::ValuesIn(PageWalk::walks()), walkName);

// The actions a screen reader sends reach the same code as taps.
TEST_F(AccessibilityScreen, PressActionsDoWhatTapsDo) {
  start("directory");
  ASSERT_TRUE(waitForText("Improve your moves"));
  press("Assessments");
  EXPECT_EQ(routes(), (QStringList{"directory", "assessments"}));
  ASSERT_TRUE(waitForText("Quick Checks"));
  press("Back");
  EXPECT_EQ(routes(), QStringList{"directory"});

  start("movement-health-dashboard");
  push("health-score");
  ASSERT_TRUE(waitForText("SEE ALL"));
  press("SEE ALL");
  EXPECT_TRUE(waitForText("SEE LESS"));
  EXPECT_NE(findAccessible(root(), "SEE LESS"), nullptr) << "the name follows the shown text";

  start("prescriptions");
  ASSERT_TRUE(waitForText("Cat-Cow"));
  press("Cat-Cow");
  EXPECT_EQ(routes(), (QStringList{"prescriptions", "prescription"}));
  ASSERT_TRUE(waitForObject("prescriptionContent"));
  press("Sound settings");
  ASSERT_TRUE(waitForText("Audio Settings"));
  const bool before = checked("Timing Cues");
  press("Timing Cues");
  EXPECT_NE(checked("Timing Cues"), before) << "the switch flips and reports its new state";
}

// Dialogs have ways out a screen reader user finds, whether or not a close icon shows: their
// Dismiss action, and Escape on desktop; once one closes, the page under it is back in the tree.
TEST_F(AccessibilityScreen, DialogsCloseByTheirWaysOut) {
  struct Dialog {
    QString title;
    QString pageNode;  // a node of the page under it
    std::function<void()> open;
  };
  const std::vector<Dialog> dialogs{
      {"Deep Squat", "Answer", [this] { openAssessment(101); }},
      {"Audio Settings", "Sound settings",
       [this] {
         start("prescriptions");
         navigator().reset("prescription", {{"prescribedExerciseId", QVariant::fromValue(qint64{201})},
                                            {"index", QVariant::fromValue(qint64{0})}});
         ASSERT_TRUE(waitForObject("prescriptionContent"));
         tapObject("soundButton");
         ASSERT_TRUE(waitForDialog());
         ASSERT_TRUE(driver().waitForPagesAtRest(5000));
       }},
  };
  struct Way {
    const char* how;
    std::function<void(QAccessibleInterface* dialog)> close;
  };
  const std::vector<Way> ways{
      {"dismiss action",
       [](QAccessibleInterface* dialog) { EXPECT_TRUE(doAction(dialog, "Dismiss")); }},
      {"escape key",
       [this](QAccessibleInterface*) {
         // Keys reach the focused item of the active window only.
         window().requestActivate();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
         QTest::keyClick(&window(), Qt::Key_Escape);
       }},
  };
  for (const Dialog& d : dialogs) {
    for (const Way& w : ways) {
      SCOPED_TRACE(d.title.toStdString() + ", " + w.how);
      d.open();
      EXPECT_EQ(findNode(window(), d.pageNode), nullptr) << "the page is covered";
      QAccessibleInterface* dialog = findNode(window(), d.title, QAccessible::Dialog);
      ASSERT_NE(dialog, nullptr);
      w.close(dialog);
      ASSERT_TRUE(waitUntil([&] { return !dialogOpen(); }, 5000));
      settle();
      EXPECT_NE(findNode(window(), d.pageNode), nullptr) << "the page is back";
    }
  }
}

// The previous control restarts the exercise on a tap and goes to the previous one on a double
// tap; a screen reader finds the second as an action of its own, offered only when there is a
// previous exercise.
TEST_F(AccessibilityScreen, ThePreviousControlOffersItsDoubleTapByName) {
  const QString previousExercise = "Previous exercise";
  const auto open = [&](qint64 id, qint64 index) {
    navigator().push("prescription", {{"prescribedExerciseId", QVariant::fromValue(id)},
                                      {"index", QVariant::fromValue(index)}});
    ASSERT_TRUE(waitForObject("previousButton"));
    ASSERT_TRUE(driver().waitForPagesAtRest(5000));
    settle();
  };
  start("prescriptions");
  ASSERT_TRUE(waitForText("Cat-Cow"));
  open(201, 0);
  QAccessibleInterface* previous = findNode(window(), "Previous", QAccessibleActionInterface::pressAction());
  ASSERT_NE(previous, nullptr);
  EXPECT_FALSE(previous->actionInterface()->actionNames().contains(previousExercise))
      << "the first exercise has none before it";
  navigator().pop();
  open(202, 1);
  previous = findNode(window(), "Previous", QAccessibleActionInterface::pressAction());
  ASSERT_NE(previous, nullptr);
  ASSERT_TRUE(doAction(previous, previousExercise));
  EXPECT_TRUE(waitUntil([&] {
    return navigator().pages().back().arguments.value("prescribedExerciseId").toLongLong() == 201;
  }, 5000)) << "the previous exercise opens";
}

// An option's default action (the first offered, which a screen reader's activation sends)
// chooses it, as a tap does.
TEST_F(AccessibilityScreen, AChoiceAnswersToItsDefaultAction) {
  openAssessment(103);
  closeDialog();
  const QString name = "It rounded a little near the end";
  QAccessibleInterface* option = findNode(window(), name, QAccessible::RadioButton);
  ASSERT_NE(option, nullptr);
  const QStringList actions = option->actionInterface()->actionNames();
  ASSERT_FALSE(actions.isEmpty());
  EXPECT_FALSE(option->state().checked);
  option->actionInterface()->doAction(actions.first());
  settle();
  EXPECT_TRUE(option->state().checked) << actions.first().toStdString() << " chooses it";
  QAccessibleInterface* confirm = findNode(window(), "Confirm", QAccessible::Button);
  ASSERT_NE(confirm, nullptr);
  EXPECT_FALSE(confirm->state().disabled);
}

// A done assessment's row says so, as its completion mark shows it.
TEST_F(AccessibilityScreen, ADoneRowSaysItIsCompleted) {
  start("assessments");
  ASSERT_TRUE(waitForText("Quick Checks"));
  settle();
  int done = 0;
  int open = 0;
  for (const AccessibleNode& node : showingNodes(window())) {
    auto* row = qobject_cast<QQuickItem*>(node.iface->object());
    QQuickItem* mark = row && node.role == QAccessible::Button ? findNamed(row, "rowComplete") : nullptr;
    if (!mark) continue;
    EXPECT_EQ(node.description == "completed", mark->isVisible()) << node.name.toStdString();
    ++(mark->isVisible() ? done : open);
  }
  EXPECT_GT(done, 0) << "the demo user has done some";
  EXPECT_GT(open, 0) << "and not all";
}

// A list scrolls by the actions a screen reader sends, and a row focused beyond the window (as a
// screen reader moves to it) is brought into view.
TEST_F(AccessibilityScreen, ListsScrollByActionAndBringAFocusedRowIntoView) {
  struct Case {
    std::string page;
    QString readyText;
    QString list;
    bool rowBeyond;  // whether a row lies below the window at first
  };
  for (const Case& c : {Case{"assessments", "Quick Checks", "Assessments", true},
                        Case{"prescriptions", "Cat-Cow", "Prescriptions", false}}) {
    SCOPED_TRACE(c.page);
    start(c.page);
    ASSERT_TRUE(waitForText(c.readyText));
    settle();
    QAccessibleInterface* list = findNode(window(), c.list, QAccessible::List);
    ASSERT_NE(list, nullptr);
    auto* area = qobject_cast<QQuickItem*>(list->object());
    const double top = area->property("contentY").toDouble();
    ASSERT_TRUE(doAction(list, QAccessibleActionInterface::scrollDownAction()));
    settle();
    EXPECT_GT(area->property("contentY").toDouble(), top);
    ASSERT_TRUE(doAction(list, QAccessibleActionInterface::scrollUpAction()));
    settle();
    EXPECT_EQ(area->property("contentY").toDouble(), top);
    if (!c.rowBeyond) continue;

    QAccessibleInterface* beyond = nullptr;
    for (const AccessibleNode& node : showingNodes(window()))
      if (!beyond && node.state.offscreen && node.actions.contains(QAccessibleActionInterface::pressAction()))
        beyond = node.iface;
    ASSERT_NE(beyond, nullptr) << "a row beyond the window";
    const QString name = beyond->text(QAccessible::Name);
    ASSERT_TRUE(doAction(beyond, QAccessibleActionInterface::setFocusAction())) << name.toStdString();
    settle();
    EXPECT_FALSE(beyond->state().offscreen) << name.toStdString() << " is brought into view";
  }
}

// The answer slider as a screen reader finds it: its range, its value and what the value means;
// each way it offers to change the value answers as a drag to that value does: the picture and
// the stored answer follow.
TEST_F(AccessibilityScreen, TheAnswerSliderAnswersEveryWayItIsSet) {
  struct Case {
    const char* how;
    std::function<void(QAccessibleInterface*, double)> set;  // sets the value from `start`
    double expected;  // the value after, from a start of 1
  };
  const auto act = [](const QString& action) {
    return [action](QAccessibleInterface* node, double) { doAction(node, action); };
  };
  const std::vector<Case> cases{
      {"increase action", act(QAccessibleActionInterface::increaseAction()), 2},
      {"value set", [](QAccessibleInterface* node, double) { node->valueInterface()->setCurrentValue(3); }, 3},
      {"value set, then decrease action",
       [&](QAccessibleInterface* node, double) {
         node->valueInterface()->setCurrentValue(4);
         doAction(node, QAccessibleActionInterface::decreaseAction());
       },
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    openAssessment(101);
    closeDialog();
    QAccessibleInterface* slider = findNode(window(), "Answer", QAccessible::Slider);
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(slider->valueInterface(), nullptr);
    EXPECT_EQ(slider->valueInterface()->minimumValue().toDouble(), 1);
    EXPECT_EQ(slider->valueInterface()->maximumValue().toDouble(), 4);
    EXPECT_EQ(slider->valueInterface()->currentValue().toDouble(), 1);
    const QString pictureBefore = item("optionImage")->property("imageUrl").toString();
    QAccessibleInterface* confirm = findNode(window(), "Confirm", QAccessible::Button);
    ASSERT_NE(confirm, nullptr);
    // The answer is kept for the assessment, so only the first page opened has none yet.
    if (&c == &cases.front()) {
      EXPECT_TRUE(confirm->state().disabled) << "nothing is answered before the slider moves";
    }
    c.set(slider, 1);
    settle();
    EXPECT_EQ(slider->valueInterface()->currentValue().toDouble(), c.expected);
    const QString meaning = slider->text(QAccessible::Description);
    EXPECT_FALSE(meaning.isEmpty()) << "the slider says what its value means";
    EXPECT_NE(findNode(window(), meaning, QAccessible::Graphic), nullptr)
        << "the picture is named after the option the slider is on: " << meaning.toStdString();
    EXPECT_NE(item("optionImage")->property("imageUrl").toString(), pictureBefore);
    EXPECT_FALSE(confirm->state().disabled) << "the answer was given";
  }
}

}  // namespace
}  // namespace kest::test
