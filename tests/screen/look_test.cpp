// The application look follows the host's app-bar switch, primary colour and shadow switch.
#include <gtest/gtest.h>

#include <QColor>

#include "screen_fixture.h"

namespace kest::test {
namespace {

struct LookCase {
  const char* name;
  std::string fields;
  QColor barColor;
  QColor titleColor;
  bool buttonRaised;
};

class LookTest : public ScreenTest, public testing::WithParamInterface<LookCase> {};

TEST_P(LookTest, AppBarAndRaisedButtonFollowTheConfiguration) {
  const LookCase& c = GetParam();
  addRoute("look", "qrc:/screen/fixtures/LookFixture.qml");
  configure(R"({"apiKey": "key", "userId": "user", "startingPage": "directory", )" + c.fields +
            "}");
  push("look");

  QQuickItem* bar = item("appBar");
  QQuickItem* title = item("appBarTitle");
  QQuickItem* shadow = findNamed(item("raisedButton"), "buttonShadow");
  ASSERT_TRUE(bar && title && shadow);
  EXPECT_EQ(bar->property("color").value<QColor>(), c.barColor);
  EXPECT_EQ(title->property("color").value<QColor>(), c.titleColor);
  EXPECT_EQ(shadow->isVisible(), c.buttonRaised);
  // A shown shadow has its image drawn; a hidden one asks for none.
  QQuickItem* image = findNamed(shadow, "shadowImage");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->property("status").toInt() == 1 /* Ready */, c.buttonRaised);
  EXPECT_EQ(image->property("sourceSize").toSize().isEmpty(), !c.buttonRaised);
}

INSTANTIATE_TEST_SUITE_P(
    Look, LookTest,
    testing::Values(LookCase{"primaryBar",
                             R"("isAppBarTransparent": false, "primaryColor": "#AA3300")",
                             QColor("#AA3300"), QColor(Qt::white), true},
                    LookCase{"transparentBar",
                             R"("isAppBarTransparent": true, "primaryColor": "#AA3300")",
                             QColor(Qt::transparent), QColor("#AA3300"), true},
                    LookCase{"hiddenShadows", R"("theme": {"colors": {"hide_drop_shadow": true}})",
                             QColor("#3E66B9"), QColor(Qt::white), false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kest::test
