/*
 * Tests an armature that can be dragged by its visible bones and glides back to where it stood.
 * The fixture hides the real bones and adds one handle of known size, which makes it certain where
 * a touch hits. The callbacks record the touches heard and the position at each drop.
 */
#include "Classes/widgets/QVArmature.h"

#include "engine/armature/ArmatureLibrary.h"
#include "tests/support/GameTest.h"

namespace {

constexpr Vec2 kHome{200, 300};
// Inside the handle, 25 points in from the armature's position on both axes.
constexpr Vec2 kGrip = kHome + Vec2{25, 25};
constexpr Vec2 kPull{100, 0};

// An armature of which only a 50-point handle can be touched.
class MovableArmature : public GameTest {
 protected:
  MovableArmature() {
    armatures().load("levels/public/box_heart.ExportJson");
    armature = show(QVArmature::create("box_heart"));
    // Hidden before the handle is added, so the handle stays visible.
    for (const Ref<Bone>& bone : armature->bones()) bone->setVisible(false);
    const auto picture = Node::create();
    picture->setContentSize({50, 50});
    handle->setDisplay(0, picture);
    handle->setDisplayIndex(0);
    armature->addBone(handle);

    armature->setPosition(kHome);
    armature->setMovable(true);
    armature->onTouchBeganCallback = [this](const Touch&) { ++begins; };
    // Records the position at the moment of release, before the glide home changes it.
    armature->onTouchEndedCallback = [this](const Touch&) { drops.push_back(armature->position()); };
  }

  Ref<Bone> handle = Bone::create("handle");
  Ref<QVArmature> armature;
  int begins = 0;
  std::vector<Vec2> drops;
};

TEST_F(MovableArmature, FollowsTheFingerAndGlidesHomeAlsoWhenCaughtOnTheWay) {
  drag(kGrip, kGrip + kPull, 4);
  EXPECT_THAT(drops, testing::ElementsAre(kHome + kPull));

  // Called again while the armature is away from home. The place it is passing must not become its
  // new home.
  armature->setMovable(true);
  tap(kGrip + kPull);
  EXPECT_EQ(drops.size(), 2u);
  advance(0.5f);
  EXPECT_LT(distance(armature->position(), kHome), 0.01f);
}

TEST_F(MovableArmature, HearsOfEveryTouchButTakesOnlyThoseOnAVisibleBone) {
  // Begins off the handle and ends on it: the touch is heard, but does not take hold.
  drag({600, 900}, kGrip);
  handle->setVisible(false);
  drag(kGrip, kGrip + kPull);
  EXPECT_EQ(begins, 2);
  EXPECT_TRUE(drops.empty());
}

TEST_F(MovableArmature, LetsGoAtOnceWhenItsTouchIsDisabled) {
  int ownTouches = 0;
  // The handler counts its calls and returns false each time, as the incremented counter is never
  // below 0.
  armature->setTouchEnable([&](const Touch&) { return ++ownTouches < 0; });
  press(kGrip);
  armature->disableTouch();
  const int heard = ownTouches;
  // The finger that was down when touch was disabled may neither move the armature nor be reported
  // any more.
  release(kGrip + kPull);
  tap(kGrip);
  EXPECT_EQ(armature->position(), kHome);
  EXPECT_EQ(ownTouches, heard);
}

}  // namespace
