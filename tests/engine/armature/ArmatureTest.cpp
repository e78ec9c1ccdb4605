/*
 * Puts a small rig through its movements and checks what a game would notice: places, hits, events
 * and drawn opacities. The fixture adds one house to the scene and appends its movement and frame
 * events to a single list, heard, in the order they come. A test starts a movement, lets time pass
 * with step or advance, then compares. At speed 1 a step is one frame, and expected places are
 * offsets from where the house stands.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/armature/ArmatureFixture.h"
#include "tests/support/Allocations.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Vec2 kPlace{300, 400};

// Passed and compared as movement indices, so the order has to stay that of the rig's movements.
enum Movement { kClosed, kOpen, kGarden };

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is at " << arg.x << ", " << arg.y;
  // The casts let a test pass plain integers, which the braces would refuse as narrowing.
  return distance(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.01f;
}

class ArmatureTest : public ArmatureFixture {
 protected:
  ArmatureTest() {
    armatures().load(kHouse);
    house = addHouse();
    house->onMovementEvent = [this](Armature&, MovementEvent event, const std::string& movement) {
      // The event's value is the index, so these words must keep the order of MovementEvent.
      const char* const kinds[] = {"start ", "complete ", "loop "};
      heard.push_back(kinds[static_cast<int>(event)] + movement);
    };
    house->onFrameEvent = [this](Bone& bone, const std::string& event) {
      heard.push_back(bone.name() + " " + event);
    };
  }

  // The scene holds the house as well, so a caller may drop the returned reference and the house
  // still plays.
  static Ref<Armature> addHouse() {
    Ref<Armature> added = Armature::create("House");
    added->setPosition(kPlace);
    scene().addChild(added);
    return added;
  }

  Bone& bone(const char* name) const { return *house->bone(name); }
  // From the rig's origin.
  Vec2 placeOf(const char* name) const { return bone(name).toWorld({}) - kPlace; }
  std::string hitAt(Vec2 fromOrigin) const {
    const Bone* hit = house->boneAt(kPlace + fromOrigin);
    return hit ? hit->name() : "";
  }
  // Leaves the list empty, so that the next expectation sees only what came later.
  std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

  static std::vector<int> drawnAlphas() {
    std::vector<int> alphas;
    for (const Quad& quad : director().compose().quads()) alphas.push_back(quad[0].color.a);
    return alphas;
  }

  Ref<Armature> house;
  std::vector<std::string> heard;
};

TEST_F(ArmatureTest, RestsInItsFirstPoseWithoutEventsUntilPlayed) {
  advance(1);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_FALSE(house->isPlaying());
  EXPECT_EQ(house->movementName(), "closed");
  EXPECT_EQ(house->boundingBox(), Rect::around(kPlace, {200, 200}));
  EXPECT_THAT(placeOf("knob"), IsAt(45, -45));
}

TEST_F(ArmatureTest, InstancesPlayApartAndOnlyTheBonesOfTheMovementAreThere) {
  const Ref<Armature> garden = addHouse();
  garden->playAndStop("garden");
  EXPECT_THAT(garden->bone("flower_1")->toWorld({}) - kPlace, IsAt(-190, -80));
  EXPECT_EQ(garden->boundingBox(), Rect::between(kPlace + Vec2{-200, -110}, kPlace + Vec2{240, 210}));
  EXPECT_EQ(garden->bone("wall")->displayNode(), nullptr);
  EXPECT_EQ(garden->boneAt(kPlace), nullptr);

  // The first house still rests in closed: its wall can be hit, and nothing is where the garden's
  // flower stands.
  EXPECT_EQ(hitAt({-10, 10}), "wall");
  EXPECT_EQ(hitAt({-190, -85}), "");
  EXPECT_EQ(drawnAlphas().size(), 4u + 3u);
}

TEST_F(ArmatureTest, ReportsInStepAndKeepsTheMovementThatEnded) {
  house->play("open");
  EXPECT_THAT(heard, IsEmpty());
  // The events of open lie at frames 15, 30 and 60. play itself reports nothing; 30 steps bring
  // the start and two events, 29 more reach frame 59, and the last one brings the bump before the
  // completion.
  step(30);
  EXPECT_THAT(takeHeard(), ElementsAre("start open", "door creak", "lamp lit"));
  EXPECT_EQ(house->currentFrame(), 30);
  step(29);
  EXPECT_THAT(heard, IsEmpty());
  step();
  EXPECT_THAT(takeHeard(), ElementsAre("door bump", "complete open"));

  advance(1);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_FALSE(house->isPlaying());
  EXPECT_EQ(house->movementIndex(), kOpen);
  EXPECT_THAT(placeOf("knob"), IsAt(55, -145));
}

TEST_F(ArmatureTest, LoopsAsRiggedOrAsToldAndAtItsSpeed) {
  house->setSpeedScale(2);
  house->play("garden");
  // At speed 2, 20 steps cover 40 frames: past the sway, over the end once and past the sway
  // again.
  step(20);
  EXPECT_THAT(takeHeard(), ElementsAre("start garden", "flower_1 sway", "loop garden", "flower_1 sway"));
  EXPECT_THAT(placeOf("flower_2"), IsAt(-150, -70));

  house->play("garden", Loop::Once);
  step(20);
  EXPECT_EQ(takeHeard().back(), "complete garden");
  house->play("closed", Loop::Forever);
  step(20);
  EXPECT_THAT(takeHeard(), ElementsAre("start closed", "door shut", "loop closed", "door shut"));
}

TEST_F(ArmatureTest, PlaysAListOnceInOrderUnlessAHandlerTakesOver) {
  house->onFrameEvent = {};
  house->playInOrder({kGarden, kClosed});
  advance(0.5f);
  EXPECT_TRUE(house->isPlaying());
  advance(2);
  EXPECT_THAT(heard, ElementsAre("start garden", "complete garden", "start closed", "complete closed"));

  house->playInOrder({kClosed, kGarden});
  // Playing another movement from the handler drops the rest of the list, so garden must not
  // replace open afterwards.
  house->onMovementEvent = [](Armature& self, MovementEvent event, const std::string& movement) {
    if (event == MovementEvent::Complete && movement == "closed") self.play("open");
  };
  advance(3);
  EXPECT_EQ(house->movementName(), "open");
}

TEST_F(ArmatureTest, WaitsAtEachFrameEventThatPausesItHoweverLongTheStep) {
  house->onFrameEvent = [this](Bone&, const std::string&) { house->pauseAnimation(); };
  house->setSpeedScale(1000);
  house->play("open");
  // One step is worth 1000 frames here, far more than the movement has, yet it must stop at each
  // event whose handler pauses. The two further steps find it paused and change nothing.
  for (const int frame : {15, 30, 60}) {
    step(3);
    EXPECT_TRUE(house->isAnimationPaused());
    EXPECT_EQ(house->currentFrame(), frame);
    house->resumeAnimation();
  }
  step();
  EXPECT_THAT(heard, ElementsAre("start open", "complete open"));

  house->pauseAnimation();
  EXPECT_FALSE(house->isAnimationPaused());
  house->resumeAnimation();
  EXPECT_FALSE(house->isPlaying());
}

TEST_F(ArmatureTest, CanBeWoundFrameByFrameAndThenPlayedToItsEnd) {
  house->play("open");
  // Goes 2, 4 and so on up to 58, where 58 + 2 is no longer below the last index. The creak and
  // the lighting are passed without being reported, but the lamp's key still takes effect.
  while (house->currentFrame() + 2 < house->frameCount() - 1)
    house->goToFrameAndPause(house->currentFrame() + 2);
  advance(1);
  EXPECT_EQ(house->currentFrame(), 58);
  EXPECT_EQ(bone("lamp").displayIndex(), 1);
  house->resumeAnimation();
  step(2);
  EXPECT_THAT(heard, ElementsAre("start open", "door bump", "complete open"));

  // A frame before the first counts as the first, so the lamp is back at its first display.
  house->goToFrameAndPause(-5);
  EXPECT_EQ(bone("lamp").displayIndex(), 0);
  house->play("closed");
  EXPECT_TRUE(house->isPlaying());
}

TEST_F(ArmatureTest, AHandlerMayReplaceItselfPlayOrRemoveTheArmature) {
  const WeakRef<Armature> watched = house;
  house->setSpeedScale(1000);
  house->play("closed");
  // The handler replaces itself and then still reads its capture next, so the armature has to keep
  // a running handler alive until it returns.
  house->onFrameEvent = [this, next = std::string("open")](Bone& bone, const std::string&) {
    Armature& self = *bone.armature();
    self.onFrameEvent = [&self, this](Bone&, const std::string& event) {
      // Reference, rig and place in the scene all go during the call, yet the event's name is read
      // after that. Both must last until the handler returns, and no further event may follow.
      house = nullptr;
      armatures().unload(kHouse);
      self.removeFromParent();
      heard.push_back(event);
    };
    self.play(next);
  };
  step(3);
  EXPECT_THAT(heard, ElementsAre("start closed", "start open", "creak"));
  EXPECT_TRUE(watched.expired());
}

TEST_F(ArmatureTest, ABoneRunsActionsOnTopOfItsPoseAndTakesItsChildrenAlong) {
  EXPECT_EQ(bone("door").contentSize(), Size{});
  EXPECT_THAT(placeOf("knob"), IsAt(45, -45));
  bone("door").run(moveBy(0.5f, {0, 30}));
  advance(1);
  EXPECT_THAT(placeOf("knob"), IsAt(45, -15));
  house->play("open");
  advance(1);
  // The action's offset outlives the change of movement: the open pose puts the knob at -145, and
  // the 30 are added to that.
  EXPECT_THAT(placeOf("knob"), IsAt(55, -115));
  EXPECT_THAT(bone("door").childBones(), ElementsAre(&bone("knob")));
}

TEST_F(ArmatureTest, AParentThatIsNotShownStillHandsDownItsPlaceAndOpacity) {
  house->playAndStop("knob_only");
  EXPECT_THAT(placeOf("knob"), IsAt(145, -45));
  EXPECT_THAT(drawnAlphas(), ElementsAre(51));
  house->setOpacity(170);
  // The opacities multiply: 51 * 170 / 255 = 34.
  EXPECT_THAT(drawnAlphas(), ElementsAre(34));
}

TEST_F(ArmatureTest, TheTopmostDisplaysBoxIsWhatIsHit) {
  EXPECT_EQ(bone("door").displayNode()->contentSize(), (Size{60, 100}));
  const SpriteFrame& knob = *dynamic_cast<Sprite&>(*bone("knob").displayNode()).frame();
  EXPECT_EQ(knob.ink, (Rect{{15, 15}, {10, 10}}));
  // The ink is only 10 wide, but the whole picture's box counts: 19 to the right of the knob's
  // place is a hit, 21 is not.
  EXPECT_EQ(hitAt({64, -45}), "knob");
  EXPECT_EQ(hitAt({66, -45}), "wall");

  bone("door").setZ(1);
  EXPECT_EQ(hitAt({45, -45}), "door");
  bone("door").setVisible(false);
  // Hiding a bone takes away its own display only; its child can still be hit.
  EXPECT_EQ(hitAt({45, -45}), "knob");

  house->play("garden");
  EXPECT_EQ(hitAt({235, -100}), "mat");
  EXPECT_EQ(hitAt({15, 205}), "bird");
  house->setScale(0);
  // A scale of zero cannot be inverted, so no point may hit anything.
  EXPECT_EQ(hitAt({0, 0}), "");
}

TEST_F(ArmatureTest, WhatTheGameSetsHoldsUntilAKeyOfThatPropertySetsIt) {
  Bone& lamp = bone("lamp");
  lamp.setDisplayIndex(Bone::kNoDisplay);
  bone("door").setOpacity(100);
  house->play("garden");
  house->play("open");
  // Two changes of movement and 29 frames leave the game's values alone; the lamp's key at frame
  // 30 is the first to overrule one.
  step(29);
  EXPECT_EQ(lamp.displayNode(), nullptr);
  EXPECT_EQ(bone("door").opacity(), 100);
  step();
  EXPECT_EQ(lamp.displayIndex(), 1);

  lamp.setDisplayIndex(2);
  advance(1);
  lamp.setOpacity(7);
  house->play("closed");
  // The game set these after the last key, so they do not return to rest with the new movement.
  EXPECT_EQ(lamp.displayIndex(), 2);
  EXPECT_EQ(lamp.opacity(), 7);
}

TEST_F(ArmatureTest, WhatAKeySetGoesBackToRestWhileEachDisplayKeepsItsOpacity) {
  Bone& lamp = bone("lamp");
  lamp.displayNode()->setOpacity(30);
  house->play("open");
  advance(1);
  EXPECT_EQ(lamp.opacity(), 51);
  EXPECT_EQ(lamp.displayNode()->opacity(), kOpaque);
  house->play("closed");
  EXPECT_EQ(lamp.displayIndex(), 0);
  // The last value is the lamp's. Its bone is opaque again and the first display kept its own 30;
  // with the bone still at 51 it would be 6.
  EXPECT_THAT(drawnAlphas(), ElementsAre(255, 255, 255, 30));
}

TEST_F(ArmatureTest, ANestedArmatureRunsByItselfAndObeysPlayKeys) {
  house->play("scare");
  // The cast to a reference throws if the display is no armature, so the test fails here instead
  // of using a null pointer.
  auto& bird = dynamic_cast<Armature&>(*bone("bird").displayNode());
  EXPECT_EQ(bird.parentBone(), &bone("bird"));
  EXPECT_EQ(bird.movementName(), "sit");
  advance(0.25f);
  house->pauseAnimation();
  advance(1);
  EXPECT_THAT(bird.bone("wing")->toWorld({}) - kPlace, IsAt(0, 260));

  house->play("garden");
  EXPECT_EQ(bird.movementName(), "sit");
  EXPECT_TRUE(bird.isPlaying());
}

TEST_F(ArmatureTest, AnyNodeCanBeADisplayAndAPictureCanBeCopiedByName) {
  Bone& lamp = bone("lamp");
  const Ref<Sprite> copy = Sprite::createWithFrameName(lamp.displayFrameName(1));
  EXPECT_EQ(copy->contentSize(), (Size{40, 40}));
  // Display 2 exists, since another test selects it, but it has no picture to name.
  EXPECT_EQ(lamp.displayFrameName(2), "");

  lamp.setDisplay(0, copy);
  EXPECT_EQ(lamp.displayNode(), copy.get());
  EXPECT_THAT(copy->toWorld({20, 20}) - kPlace, IsAt(-70, 70));
  house->play("garden");
  EXPECT_FALSE(copy->isOnStage());
}

TEST_F(ArmatureTest, AnAddedBoneFollowsItsParentInEveryMovement) {
  const Ref<Bone> wreath = Bone::create("wreath");
  wreath->setPosition({0, 80});
  wreath->setDisplay(0, Sprite::createWithFrameName("flower_1.png"));
  house->addBone(wreath, "door");
  EXPECT_EQ(wreath->displayNode(), nullptr);
  wreath->setDisplayIndex(0);

  house->play("open");
  advance(1);
  // The door's origin is at (0, -100) and open turns it a quarter clockwise, so the wreath's (0,
  // 80) becomes (80, 0). In garden the door is unturned and the wreath is at (0, -20), although
  // the door itself is not shown.
  EXPECT_THAT(placeOf("wreath"), IsAt(80, -100));
  house->play("garden");
  EXPECT_EQ(hitAt({0, -20}), "wreath");

  house->removeFromParent();
  house = nullptr;
  step();
  // The test still holds the wreath after its armature is gone, so the link to the parent must be
  // cleared and not dangle.
  EXPECT_EQ(wreath->parentBone(), nullptr);
}

TEST_F(ArmatureTest, OrdinaryChildrenDrawAmongTheBonesByZ) {
  for (const auto& [z, opacity] : {std::pair{1, 10}, {-1, 20}}) {
    const Ref<Sprite> child = Sprite::createWithFrameName("wall.png");
    child->setOpacity(opacity);
    house->addChild(child, z);
  }
  bone("door").setZ(2);
  bone("door").displayNode()->setOpacity(30);
  // By z: the child at -1, three bones at 0, the child at 1, then the door at 2.
  EXPECT_THAT(drawnAlphas(), ElementsAre(20, 255, 255, 255, 10, 30));
}

TEST_F(ArmatureTest, AnAnchorPlacesItByTheBoxThatItHasThen) {
  house->setScale(2);
  house->setAnchor({0, 0.5f});
  EXPECT_EQ(house->boundingBox(), (Rect{kPlace - Vec2{0, 200}, {400, 400}}));
  house->play("garden");
  // The anchor became an offset when it was set: the closed box began 100 left of the origin,
  // doubled by the scale. Garden's box begins at -200, which would give 400 if the anchor were
  // worked out again.
  EXPECT_THAT(house->toWorld({}) - kPlace, IsAt(200, 0));
}

TEST_F(ArmatureTest, WhatIsMissingIsAProblemAndChangesNothing) {
  house->play("open");
  house->play("fly");
  house->playAndStop(9);
  // One bad index refuses the whole list, so garden does not start either.
  house->playInOrder({kGarden, -1});
  bone("lamp").setDisplayIndex(3);
  house->addBone(Bone::create("wall"));
  house->addBone(Bone::create("smoke"), "chimney");
  EXPECT_EQ(house->findBone("smoke"), nullptr);
  EXPECT_EQ(Armature::create("Castle"), nullptr);

  EXPECT_THAT(takeProblems(),
              ElementsAre(HasSubstr("fly"), HasSubstr("9"), HasSubstr("-1"), HasSubstr("display 3"),
                          HasSubstr("wall"), HasSubstr("chimney"), HasSubstr("Castle")));
  EXPECT_TRUE(house->isPlaying());
  EXPECT_EQ(house->movementName(), "open");
  EXPECT_EQ(bone("lamp").displayIndex(), 0);
}

TEST_F(ArmatureTest, PlayingAllocatesNothing) {
  // The fixture's handlers append to a list, which would allocate.
  house->onMovementEvent = [](Armature&, MovementEvent, const std::string&) {};
  house->onFrameEvent = [](Bone&, const std::string&) {};
  house->play("open", Loop::Forever);
  addHouse()->play("garden");
  const auto playForALap = [] {
    for (int frame = 0; frame < 70; ++frame) {
      step();
      director().compose();
    }
  };
  // The first lap may allocate while buffers grow to their size. The second must not, and its 70
  // frames are longer than open, so it includes the loop and every event.
  playForALap();
  const size_t before = allocationsSoFar();
  playForALap();
  EXPECT_EQ(allocationsSoFar(), before);
}

TEST_F(ArmatureTest, ARigThatExtendsAnotherAddsBonesInPlaceAndReplacesMovements) {
  armatures().load(kShed);
  house = addHouse();
  EXPECT_EQ(house->bones()[1]->name() + house->bones()[2]->name(), "pot_1pot_2");
  // As many as the plain house has: closed, open, garden, knob_only and scare. A replaced movement
  // keeps its place and adds none.
  EXPECT_EQ(house->movementCount(), 5);
  EXPECT_FALSE(bone("door").isInMovement());

  Bone& pot = bone("pot_2");
  EXPECT_THAT(pot.displayFrameName(0), HasSubstr("flower_2"));
  EXPECT_EQ(pot.displayNode()->opacity(), 0);
  pot.setDisplayIndex(1);
  EXPECT_THAT(pot.displayNode()->toWorld({200, 100}) - kPlace, IsAt(300, 100));
}

}  // namespace
}  // namespace engine
