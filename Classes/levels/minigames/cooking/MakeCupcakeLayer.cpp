/*
 * Takes cupcakes from batter to a full dish as a chain in which the end of one movement mostly
 * starts the next stage. Stirring leads to pouring, the mould is dragged into the oven, a tap
 * shuts the door, and the baked cupcakes are carried one by one to the dish. The members that are
 * set tell what a touch can do: without `dish` no cupcake can be lifted, and without
 * `carriedCupcake` a move or a release does nothing. The dish then goes to the base class for
 * decoration.
 */
#include "Classes/levels/minigames/cooking/MakeCupcakeLayer.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/levels/minigames/cooking/StirPasteLayer.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr const char* kRig = "Cupcake";
constexpr const char* kOvenDoorSound = "sounds/0008/ovenopen.mp3";
constexpr int kCupcakeCount = 4;

const ToolSlot kBowl{.name = "bowl", .actsAt = {0, 0}, .byOverlap = true};

enum Cup { Empty = 0, Baked = 2 };
// Displays of the bone that is a cup's parent.
enum Hollow { Plain, Marked };

constexpr int kOvenZ = 9;
constexpr int kWorktopZ = 10;
constexpr int kCarriedZ = 20;
constexpr int kEffectZ = 30;
constexpr int kFrontOfDishZ = 1000;

constexpr float kFadeSeconds = 0.15f;
constexpr float kToMouldSeconds = 0.1f;
constexpr float kBakingSoundDelay = 1;
constexpr float kScaleInOven = 0.7f;
constexpr float kOutOfOvenSeconds = 0.5f;
constexpr float kDishDelay = 1;
constexpr Vec2 kOffsetFromLocation{-10, -30};
constexpr float kToDishSeconds = 0.5f;

Bone* fullCupAt(const Armature& mould, Vec2 point) {
  for (const Ref<Bone>& bone : mould.bones()) {
    // An emptied cup is passed over, so it cannot be lifted twice.
    const bool isFullCup = bone->name().starts_with("cup_in") && bone->displayIndex() != Empty;
    if (isFullCup && NodraHelper3::isPointInBone(bone.get(), point)) return bone.get();
  }
  return nullptr;
}

}  // namespace

MakeCupcakeLayer::MakeCupcakeLayer()
    : FoodPopup({.armature = kRig,
                 .firstMovement = "default",
                 .maskFadesBackIn = true,
                 .logsExitAs = "MakeCupcakeLayer"},
                {.pickerPrefix = "btn_cupcake_",
                 .bones = {"cakecream", "cakedecorate", "cup"},
                 .finalEffectBone = "dish"}) {}

void MakeCupcakeLayer::initUI() {
  StirPasteLayer::embedIn(*contentNode, [this] { initTool(); });
}

// ---- Pouring

void MakeCupcakeLayer::initTool() {
  addTools({&kBowl, 1}, {.looks = "StirPaste", .z = kWorktopZ, .growsIn = false});
  SpaTool& bowl = toolNamed(kBowl.name);
  bowl.setOpacity(0);
  bowl.run(fadeIn(kFadeSeconds));
  bowl.beckon();

  oven = addArmature("oven_in", kOvenZ);
  mould = addArmature("mould_in", kOvenZ);
  // The bowl gets its one target only when the mould has finished coming in, so nothing can be
  // poured before that.
  mould->playThen("mould_in", [this, &bowl] { bowl.addBoneRects(*mould, "cup_in", 1); });
  audio().playEffect(kToolFlySound);
}

void MakeCupcakeLayer::onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 /*point*/) {
  logDebug("onToolEnterRect boneName: %s", rectName.c_str());
  // The sound loops from the moment the bowl sets off, and its id travels on to pour(), which
  // stops it when the pouring ends.
  const EffectId pouring = audio().playEffect("sounds/0008/pourmix.mp3", true);
  tool.moveToolTo(kToMouldSeconds, mould->bone("bowl_body")->toWorld({}),
                  [this, &tool, pouring] { pour(tool, pouring); });
  tool.removeBoneRect(rectName);
}

// The mould's movement has a bowl of its own.
void MakeCupcakeLayer::pour(SpaTool& bowl, EffectId pouring) {
  bowl.setVisible(false);
  putBack(bowl);
  mould->playThen("mould_pour", [this, pouring] {
    audio().stopEffect(pouring);
    audio().playEffect(kToolFlySound);
    oven->playThen("oven_in", [this] { openOven(); });
  });
}

// ---- Baking

void MakeCupcakeLayer::openOven() {
  audio().playEffect(kOvenDoorSound);
  oven->play("oven_open");
  mould->setMovable(true);
  mould->onTouchBeganCallback = [](const Touch&) { audio().playEffect(kPickedSound); };
  mould->onTouchMovedCallback = [this](const Touch&) {
    // What counts is that the mould covers the oven's point, not where the finger is.
    if (NodraHelper3::isPointInArmature(mould.get(), oven->bone("mould_in_1")->toWorld({})))
      onMouldMoveIntoOven();
  };
}

void MakeCupcakeLayer::onMouldMoveIntoOven() {
  audio().playEffect("sounds/0008/ovenware.mp3");
  // Ends the drag, so that the move callback cannot bring the mould in a second time.
  mould->disableTouch();
  mould->setVisible(false);
  oven->play("oven_hint_close");
  bakingMould = Armature::create(kRig);
  bakingMould->playAndStop("plate_on_bake");
  // As a display of the oven's bone, the copy takes the place of the hidden mould and belongs to
  // the oven's rig.
  oven->bone("mould_in_1")->setDisplay(0, bakingMould);
}

void MakeCupcakeLayer::closeOven() {
  audio().playEffect(kOvenDoorSound);
  oven->playThen("oven_close", [this] {
    // Baking starts only when the door is shut, and lasts as long as this movement.
    bakingMould->playThen("plate_on_bake", [this] { onBakeCupcakeDone(); });
    QVActionManager::delayPlaySoundEffect(this, "sounds/0008/ovenbake.mp3", kBakingSoundDelay);
  });
}

void MakeCupcakeLayer::onBakeCupcakeDone() {
  Bone* rack = oven->bone("mould_in_1");
  rack->setDisplayIndex(Bone::kNoDisplay);
  bakedMould = addArmature("mould_cake_done", kWorktopZ);
  bakedMould->play("mould_cake_done");
  bakedMould->setPosition(contentNode->toLocal(rack->toWorld({})));
  bakedMould->setScale(kScaleInOven);
  // The mould goes from the oven at 0.7 of its size to the content node's origin at full size.
  // That takes 0.5 s and the dish comes after 1 s, so it has arrived before a cupcake can be
  // lifted.
  bakedMould->run(together(moveTo(kOutOfOvenSeconds, {}), scaleTo(kOutOfOvenSeconds, 1)));

  audio().playEffect(kOvenDoorSound);
  oven->playThen("oven_close", [this] { oven->run(fadeOut(kFadeSeconds)); });
  QVActionManager::delayCallFunction(this, kDishDelay, [this] { bringDish(); });
}

// ---- Onto the dish

void MakeCupcakeLayer::bringDish() {
  audio().playEffect(kToolFlySound);
  dish = addArmature("dish_in", kWorktopZ);
  dish->playThen("dish_in", [plate = dish.get()] { plate->play("dish_hint", Loop::Forever); });
}

bool MakeCupcakeLayer::onTouchBegan(const Touch& touch) {
  // The oven is null until the stirring is over. Closing it changes the movement's name, so a
  // second tap on the door does nothing.
  if (oven && oven->movementName() == "oven_hint_close" &&
      NodraHelper3::isPointInBone(oven->bone("ovendoor_open"), touch.location)) {
    closeOven();
  }
  // `bakedMould` is set before `dish`, so testing the dish covers both.
  Bone* cup = dish ? fullCupAt(*bakedMould, touch.location) : nullptr;
  if (cup) liftFrom(*cup);
  return cup != nullptr;
}

void MakeCupcakeLayer::liftFrom(Bone& cup) {
  cup.setDisplayIndex(Empty);
  cup.parentBone()->setDisplayIndex(Marked);
  // onTouchEnded() refills this cup if the cupcake does not reach the dish.
  carriedFrom = &cup;
  carriedCupcake = addArmature("cake_pick", kCarriedZ);
  carriedCupcake->setPosition(contentNode->toLocal(cup.toWorld({})));
  carriedCupcake->playThen("cake_pick",
                           [cupcake = carriedCupcake.get()] { cupcake->play("cupcake_single_decorate"); });
  audio().playEffect(kPickedSound);
}

void MakeCupcakeLayer::onTouchMoved(const Touch& touch) {
  if (!carriedCupcake) return;
  carriedCupcake->setPosition(carriedCupcake->position() + touch.delta());
  if (NodraHelper3::isPointInBone(dish->bone("dish"), touch.location)) {
    // The member is cleared here, so later moves and the release leave a delivered cupcake alone.
    addCupcakeOnDish(std::exchange(carriedCupcake, nullptr));
  }
}

void MakeCupcakeLayer::onTouchEnded(const Touch& /*touch*/) {
  if (!carriedCupcake) return;
  std::exchange(carriedCupcake, nullptr)->removeFromParent();
  carriedFrom->setDisplayIndex(Baked);
  carriedFrom->parentBone()->setDisplayIndex(Plain);
}

void MakeCupcakeLayer::addCupcakeOnDish(const Ref<Armature>& cupcake) {
  bakedMould->bone("lifting_hand")->setVisible(false);  // the player has understood
  // Counted at take-off, so that two cupcakes in the air get different places, such as `location1`
  // and `location2`.
  const Vec2 target =
      pointOnBone(*dish->bone(formatText("location%d", ++cupcakesOnDish))) + kOffsetFromLocation;
  // Measured now, because the dish may be handed over before the last cupcake lands.
  const Vec2 placeOnDish = dish->toLocal(target);
  cupcake->run(
      sequence(moveTo(kToDishSeconds, contentNode->toLocal(target)),
               call([this, landed = cupcake.get(), placeOnDish] { onCupcakeLanded(*landed, placeOnDish); })));
}

void MakeCupcakeLayer::onCupcakeLanded(Armature& cupcake, Vec2 placeOnDish) {
  // As a child of the dish, the cupcake goes along when the dish is handed over. Landing one by
  // one, the four get 999 down to 996, so later ones lie behind earlier ones.
  dish->addChild(cupcake.detach(), kFrontOfDishZ - cupcakesOnDish);
  cupcake.setPosition(placeOnDish);
  dishCupcakes.push_back(refTo(cupcake));
  QVActionManager::playToolDoneEffectAt(contentNode.get(), dish->toWorld(placeOnDish), kEffectZ);

  // The count includes cupcakes in the air. If the fourth has left when the third lands,
  // decoration opens then, and isDecorating() keeps the fourth's landing from playing `mould_out`
  // again.
  if (cupcakesOnDish < kCupcakeCount || isDecorating()) return;
  bakedMould->play("mould_out");
  showDecorateUI(dish);
}
