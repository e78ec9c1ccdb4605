/*
 * Puts three pickers, each built by its own create function, through one scenario: shown, an item
 * tapped twice, closed by the button, tapped and closed once more, then expected to have left the
 * scene. The three callbacks append to one list, so the order of the events is compared as well as
 * their number.
 */
#include "Classes/levels/LevelSounds.h"
#include "Classes/levels/pickers/BigSelectUILayer.h"
#include "Classes/levels/pickers/CakeSelectUILayer.h"
#include "Classes/levels/pickers/RoleSelectUILayer.h"
#include "tests/support/GameTest.h"

namespace {

using BigItemPickerTest = GameTest;

TEST_F(BigItemPickerTest, EachReportsItsItemsUntilItIsClosedAndLeavesOnce) {
  const struct {
    std::function<Ref<BigItemPicker>()> create;
    std::string item;
    int pickSounds;
  } kinds[] = {{BigSelectUILayer::create, "item_2", 0},
               {RoleSelectUILayer::create, "role_2", 0},
               {CakeSelectUILayer::create, "cake_2", 2}};

  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.item);
    const Ref<BigItemPicker> picker = kind.create();
    ASSERT_TRUE(picker);
    std::vector<std::string> heard;
    picker->shownCallback = [&] { heard.emplace_back("shown"); };
    picker->itemTouchedCallback = [&](Node& item) { heard.push_back(std::to_string(item.tag())); };
    picker->exitCallback = [&] { heard.emplace_back("exit"); };
    show(picker);
    advance(0.8f);

    // The third tap closes the picker, so the last tap and the direct close() below must add
    // nothing to the list.
    for (const std::string& button : {kind.item, kind.item, std::string("btn_close"), kind.item}) {
      tap(centreOf(*picker, button));
    }
    picker->close();
    advance(0.6f);
    EXPECT_THAT(heard, testing::ElementsAre("shown", "2", "2", "exit"));
    // Nothing in the loop resets the count, so it runs on: 0, 0, then 2 for the cake's accepted
    // taps. A kind listed after the cake would have to expect those 2 as well.
    EXPECT_EQ(sounds.timesPlayed(kPickedSound), kind.pickSounds);
    EXPECT_FALSE(picker->parent());
  }
}

}  // namespace
