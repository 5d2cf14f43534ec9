// Every page of the module, as the page walk reaches them: each shown control must carry an
// accessible role and a name a screen reader can say, and the press actions assistive technology
// sends must do what a tap does.
#include <gtest/gtest.h>

#include <QVariantMap>

#include "accessible_controls.h"
#include "page_walk.h"
#include "support/event_loop.h"

namespace kest::test {
namespace {

class AccessibilityScreen : public PageWalk {
 protected:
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
