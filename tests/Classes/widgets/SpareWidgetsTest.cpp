#include "Classes/widgets/ArmatureButton.h"
#include "Classes/widgets/QVScrollView.h"
#include "Classes/widgets/ShapeButton.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/files/Files.h"
#include "tests/support/GameTest.h"
#include "tests/support/PixelTest.h"

using testing::ElementsAre;

namespace {

using ShapeButtonTest = PixelTest;

TEST_F(ShapeButtonTest, TakesATouchOnlyWhereItsPictureIsSolidEnough) {
  // Four quarters, from the top left: solid, clear, just too faint, just solid enough.
  const std::uint8_t alphas[] = {255, 0, 50, 51};
  Image picture{200, 200};
  for (int i = 0; i < 200 * 200; ++i)
    picture.pixels.push_back({0, 0, 0, alphas[i / 20000 * 2 + i % 200 / 100]});
  const Ref<ShapeButton> button = ShapeButton::create(writeFile("shape.png", picture.toPng()));
  button->setPosition({300, 400});
  button->setScale(2);
  button->initButton();
  scene().addChild(button);
  int clicks = 0;
  button->clickCallback = [&](ShapeButton&) { ++clicks; };

  const std::pair<Vec2, int> taps[] = {{{250, 450}, 1}, {{350, 450}, 0}, {{250, 350}, 0},
                                       {{350, 350}, 1}, {{400, 300}, 1}, {{199, 450}, 0}};
  for (const auto& [at, wanted] : taps) {
    tap(at);
    EXPECT_EQ(std::exchange(clicks, 0), wanted) << at.x << ", " << at.y;
  }

  press({250, 450});
  EXPECT_EQ(button->color(), (Color{166, 166, 166}));
  release({10, 10});
  EXPECT_EQ(button->color(), kWhite);
  EXPECT_EQ(clicks, 0);
}

class ArmatureButtonTest : public GameTest {
 protected:
  Ref<ArmatureButton> button(const ArmatureButtonDef& def) {
    files::setResourceDirectory(bakedResources() + "/../fixtures");
    armatures().load("buttons/button.ExportJson");
    files::setResourceDirectory(bakedResources());
    const Ref<ArmatureButton> made = show(ArmatureButton::create("button", def));
    made->setPosition(kPlace);
    made->clickCallback = [this] { ++clicks; };
    return made;
  }

  static constexpr Vec2 kPlace{200, 200};
  int clicks = 0;
};

TEST_F(ArmatureButtonTest, AnswersOnlyBetweenItsMovements) {
  const Ref<ArmatureButton> made = button({0, 1, 2, 3});
  made->appear();
  tap(kPlace);
  advance(0.6f);
  tap(kPlace + Vec2{80, 0});
  EXPECT_EQ(clicks, 0);

  press(kPlace);
  EXPECT_EQ(clicks, 1);
  release(kPlace);
  tap(kPlace);
  advance(0.6f);
  tap(kPlace);
  EXPECT_EQ(clicks, 2);

  made->disappear();
  advance(1);
  tap(kPlace);
  EXPECT_EQ(sounds.timesPlayed("Sound/public/button.mp3"), 2);
}

TEST_F(ArmatureButtonTest, WorksWithNoMovementAtAll) {
  button({})->appear();
  tap(kPlace);
  tap(kPlace);
  EXPECT_EQ(clicks, 2);
}

class FollowingScrollTest : public GameTest, public ScrollViewDelegate {
 protected:
  FollowingScrollTest() {
    view->setInnerSize({200, 1000});
    view->setOffset({0, 0});
    view->content().addChild(target);
    view->endDelegate = this;
  }

  void scrollViewDidScroll(PlainScrollView& /*view*/) override { ++ends; }

  std::vector<float> offsetsOver(int frames) {
    std::vector<float> offsets;
    for (; frames > 0; --frames) {
      step();
      offsets.push_back(view->offset().y);
    }
    return offsets;
  }

  Ref<namespaceQV::QVScrollView> view = show(namespaceQV::QVScrollView::create({200, 200}));
  Ref<Node> target = Node::create();
  int ends = 0;
};

TEST_F(FollowingScrollTest, CentresATargetStepByStepOrStopsAtTheEndOfTheContent) {
  target->setPosition({0, 125});
  view->centerTarget(*target, 10, "near");
  EXPECT_THAT(offsetsOver(4), ElementsAre(-10, -20, -25, -25));
  EXPECT_EQ(ends, 1);

  target->setPosition({0, 990});
  view->centerTarget(*target, 500, "beyond the top");
  EXPECT_THAT(offsetsOver(3), ElementsAre(-525, -800, -800));
  EXPECT_EQ(ends, 2);
}

TEST_F(FollowingScrollTest, TakesNoFingerWhileItFollows) {
  target->setPosition({0, 100});
  view->centerTarget(*target, 10, "");
  step();
  view->scrollWithTarget(10);
  target->setPosition({0, 130});
  drag({100, 190}, {100, 10});
  EXPECT_EQ(view->offset().y, -30);

  view->scrollWithTargetEnd();
  drag({100, 190}, {100, 10});
  EXPECT_LT(view->offset().y, -100);
}

TEST_F(FollowingScrollTest, RunsOnceFromTopToBottom) {
  view->scrollTop2Bottom(300, "tour");
  EXPECT_THAT(offsetsOver(4), ElementsAre(-500, -200, 0, 0));
  EXPECT_EQ(ends, 1);
}

}  // namespace
