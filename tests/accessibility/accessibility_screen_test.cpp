// Every page of the module, as the page walk reaches them: each shown control must carry an
// accessible role and a name a screen reader can say, and the press actions assistive technology
// sends must do what a tap does.
#include <gtest/gtest.h>

#include <QFont>
#include <QTextDocument>
#include <QVariantMap>
#include <algorithm>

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
  // Sends the press action to the shown control named `name`.
  void press(const QString& name) {
    QObject* accessible = findAccessible(root(), name);
    ASSERT_NE(accessible, nullptr) << "no shown control named " << name.toStdString();
    QMetaObject::invokeMethod(accessible, "pressAction");
    settle();
  }
  [[nodiscard]] bool checked(const QString& name) {
    QObject* accessible = findAccessible(root(), name);
    EXPECT_NE(accessible, nullptr) << "no shown control named " << name.toStdString();
    return accessible && accessible->property("checked").toBool();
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

TEST_F(AccessibilityScreen, TheAnswerSliderStepsByAction) {
  start("assessments");
  ASSERT_TRUE(waitForText("Quick Checks"));
  navigator().push("assessment", {{"assessmentId", QVariant::fromValue(qint64{101})}});
  ASSERT_TRUE(waitForDialog());
  closeDialog();
  QQuickItem* slider = item("answerSlider");
  ASSERT_NE(slider, nullptr);
  const double start = slider->property("value").toDouble();
  QMetaObject::invokeMethod(accessibleOf(slider), "increaseAction");
  settle();
  EXPECT_EQ(slider->property("value").toDouble(), start + 1);
  QMetaObject::invokeMethod(accessibleOf(slider), "decreaseAction");
  settle();
  EXPECT_EQ(slider->property("value").toDouble(), start);
}

}  // namespace
}  // namespace kest::test
namespace kest::test {
namespace {
TEST_F(AccessibilityScreen, DumpTmp) {
  start("movement-health-dashboard");
  ASSERT_TRUE(waitForText("Your Sessions"));
  settle();
  for (const auto& n : showingNodes(window())) printf("%s | %s | dlg=%d off=%d dis=%d\n", n.describe().toUtf8().constData(), n.description.toUtf8().constData(), n.dialog!=nullptr, n.state.offscreen, n.state.disabled);
  navigator().push("assessment", {{"assessmentId", QVariant::fromValue(qint64{103})}});
  ASSERT_TRUE(waitForDialog());
  settle();
  printf("----\n");
  for (const auto& n : showingNodes(window())) printf("%s | %s | dlg=%d off=%d dis=%d\n", n.describe().toUtf8().constData(), n.description.toUtf8().constData(), n.dialog!=nullptr, n.state.offscreen, n.state.disabled);
  closeDialog();
  printf("----\n");
  for (const auto& n : showingNodes(window())) printf("%s | %s | dlg=%d off=%d dis=%d val=%s\n", n.describe().toUtf8().constData(), n.description.toUtf8().constData(), n.dialog!=nullptr, n.state.offscreen, n.state.disabled, n.iface->valueInterface() ? (n.iface->valueInterface()->currentValue().toString() + " " + n.iface->valueInterface()->minimumValue().toString() + ".." + n.iface->valueInterface()->maximumValue().toString()).toUtf8().constData() : "");
}
}
}
