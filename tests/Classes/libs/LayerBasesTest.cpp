/*
 * Checks how layers share the back key, which buttons of a layout get a click callback, and how a
 * background is replaced. Callbacks append to `asked`, so its text gives both the order and the
 * number of calls.
 */
#include "Classes/libs/studio_extends/StudioLayer.h"
#include "Classes/utils/AdapterScreen.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LayerBases : public GameTest {
 protected:
  Ref<CFLayer> showLayer(char name, bool takesKey) {
    auto layer = show(make<CFLayer>());
    layer->setBackFunc([this, name, takesKey] {
      asked += name;
      return takesKey;
    });
    return layer;
  }

  std::string asked;
};

TEST_F(LayerBases, TheBackKeyGoesNewestFirstUntilTakenOnBothPressAndRelease) {
  showLayer('a', true);
  const auto taker = showLayer('b', true);
  showLayer('c', false);
  pressBackKey();
  // The newest layer, c, declines and b takes the key, so a is not asked; the release goes the
  // same way again.
  EXPECT_EQ(std::exchange(asked, ""), "cbcb");

  taker->removeFromParent();
  // Another key asks no layer, so "caca" comes from the back key alone.
  input().postKey(Key::Other, true);
  pressBackKey();
  EXPECT_EQ(asked, "caca");
}

TEST_F(LayerBases, ALayerThatIsRemovedWhileTheKeyIsOfferedIsNotAsked) {
  showLayer('a', true);
  show(make<CFLayer>())->setBackFunc([] {
    // Removes the older layer too, which would have been next in turn.
    scene().removeAllChildren();
    return false;
  });
  pressBackKey();
  EXPECT_EQ(asked, "");
}

TEST_F(LayerBases, OnlyDirectChildButtonsAreWired) {
  const auto layer = show(StudioLayer::create("ui/popup.ExportJson"));
  const auto record = [this](Widget& sender, TouchPhase phase) {
    if (phase == TouchPhase::Ended) asked += sender.name();
  };
  Node* root = layer->getUIChildByName("btn_yes")->parent();
  // Null and the grandparent must wire nothing, so of the three taps only the one after the direct
  // parent is recorded.
  for (Node* parent : {static_cast<Node*>(nullptr), root->parent(), root}) {
    StudioLayer::setBtnClickCall(parent, record);
    tap(centreOf(*layer, "btn_yes"));
  }
  EXPECT_EQ(asked, "btn_yes");
}

TEST_F(LayerBases, ThereIsOneCentredBackgroundAndAMissingPictureLeavesIt) {
  useScreen({540, 1260});
  // A missing layout still gives a layer, only without widgets.
  const auto layer = StudioLayer::create("ui/missing.ExportJson");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getUIChildByName("btn_yes"), nullptr);
  // The second picture replaces the first, and the missing third leaves the second in place.
  for (const char* name : {"loading.png", "progress.png", "missing.png"}) layer->setBackground(name);

  const auto& backgrounds = layer->children().front()->children();
  ASSERT_EQ(backgrounds.size(), 1u);
  EXPECT_EQ(backgrounds[0]->position(), screenCentre());
  EXPECT_EQ(backgrounds[0]->contentSize(), Sprite::create("progress.png")->contentSize());
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("ui/missing.ExportJson"),
                                          HasSubstr("can't find sprite frame: missing.png")));
}

}  // namespace
