// The layout check itself, on a page of its own with one fault of each kind beside sound
// counterparts: a text that wraps at its words, a cut text with its ellipsis where its lines are
// limited, a caption over its own card's picture, a control in a closed panel, the rows of a list
// that scrolls them into view.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "layout_faults.h"
#include "screen_fixture.h"

namespace kest::test {
namespace {

using testing::HasSubstr;

class LayoutFaults : public ScreenTest {};

TEST_F(LayoutFaults, FindsEachFaultAndOnlyThose) {
  addRoute("layout-fixture", "qrc:/layout/fixtures/LayoutFixture.qml");
  startOver("layout-fixture");
  ASSERT_TRUE(waitForText("Row 0"));

  std::vector<std::string> found;
  for (const LayoutFault& fault : layoutFaults(host().view().window()))
    found.push_back(fault.describe().toStdString());
  EXPECT_THAT(found, testing::UnorderedElementsAre(
                         HasSubstr("text cut off without an ellipsis: 'Cut without an ellipsis"),
                         HasSubstr("text cut off: 'Cut by its box"),
                         HasSubstr("texts overlap: 'First over the other' and 'Second under"),
                         HasSubstr("word broken inside: 'Unbreakable' in 'Unbreakable words"),
                         HasSubstr("text wider than its box: 'Overlong words"),
                         HasSubstr("text elided: 'Elided though lines are not limited"),
                         HasSubstr("text and picture overlap: 'Over a picture' and 'empty_image.svg"),
                         HasSubstr("picture cut off: 'empty_image.svg"),
                         HasSubstr("text under a docked bar: 'Under the docked bar"),
                         HasSubstr("control out of reach: 'QQuickMouseArea objectName='belowTheWindow' text='Below the window''")));
}

}  // namespace
}  // namespace kest::test
