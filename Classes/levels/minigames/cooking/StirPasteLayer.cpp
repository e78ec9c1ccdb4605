/*
 * Lets the player fill a bowl and stir it, then reports back to the popup that embedded it. Each
 * ingredient flies to its own bone of the bowl, is used up and counted, and the last one brings in
 * the spoon. From then on the moves of the spoon inside the bowl are counted, and they take the
 * batter through its displays until none is left. The handlers serve ingredients and spoon alike
 * and tell them apart by the tool's name.
 */
#include "Classes/levels/minigames/cooking/StirPasteLayer.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr const char* kRig = "StirPaste";

struct Ingredient {
  std::string tool;
  std::string place;  // a bone of the bowl
  const char* sound;
};

// Each row ties a tool to the bone that it fills and the sound it makes. The number of rows is
// also the number of ingredients that setToolDone() waits for.
const Ingredient kIngredients[] = {
    {"tool_1", "bowl_flour", "sounds/0008/addpowder.mp3"},
    {"tool_2", "bowl_sugar", "sounds/0008/addpowder.mp3"},
    {"tool_3", "bowl_milk", "sounds/public/pouring.mp3"},
    {"tool_4", "bowl_egg", "sounds/0008/egg.mp3"},
    {"tool_5", "bowl_stir", "sounds/0008/addbutter.mp3"},
};

const ToolSlot kSpoon{.name = "spoon",
                      .place = "tool_spoon",
                      .heldAt = {0.7f, 0.7f},
                      .actsAt = {0.2f, 0.3f},
                      .rubSound = "sounds/0008/mix.mp3"};

enum Place { Empty, Filled };
enum Spoon { Resting, Stirring };

constexpr int kStepZ = 6;
constexpr int kBowlZ = 10;
constexpr int kToolZ = 20;
constexpr int kEffectZ = 30;

constexpr float kIngredientStagger = 0.1f;
constexpr Vec2 kPouringHeight{0, 170};
constexpr float kToBowlSeconds = 0.2f;
constexpr float kFillingStep = 20;
constexpr Vec2 kSpoonEntrance{200, 0};
constexpr float kSpoonEntranceSeconds = 0.35f;
constexpr int kMovesPerStage = 26;
constexpr float kAdmiringSeconds = 0.5f;

// Ingredients are ignored here, so the handlers can call this for whatever tool they are given.
void showSpoon(SpaTool& tool, Spoon look) {
  if (tool.name() == kSpoon.name) tool.getUseArmature()->bone("tool_spoon")->setDisplayIndex(look);
}

}  // namespace

void StirPasteLayer::embedIn(Node& content, Callback<void()> next) {
  const Ref<StirPasteLayer> step = create();
  if (!step) return;
  // The callback holds a plain pointer, since a Ref would make the step own itself and never be
  // freed. `next` runs before the removal, which may destroy the step and this callback with it.
  step->gameCompleteCallback = [step = step.get(), next = std::move(next)] {
    next();
    step->removeFromParent();
  };
  step->showInNode(content, kStepZ);
}

StirPasteLayer::StirPasteLayer()
    : MiniGamePopup({.armature = kRig,
                     .firstMovement = "default",
                     .embedded = true,
                     .logsExitAs = "StirPasteLayer",
                     .logsDismissal = true}) {}

void StirPasteLayer::initUI() {
  plate = addArmature("plate_in", kBowlZ);
  bowl = addArmature("bowl_in", kBowlZ);
}

void StirPasteLayer::startGame() {
  // The ingredients appear only when the plate has come to rest.
  plate->playThen("plate_in", [this] { initTool(); });
  bowl->play("bowl_in");
  audio().playEffect(kToolFlySound);
}

// ---- The ingredients

void StirPasteLayer::initTool() {
  float wait = 0;
  for (const Ingredient& ingredient : kIngredients) {
    const ToolSlot slot{.name = ingredient.tool, .place = ingredient.tool, .byOverlap = true};
    // Added one at a time, so that each gets its own delay: 0 for the first, about 0.4 seconds for
    // the fifth. The sound waits just as long.
    addTools({&slot, 1}, {.z = kToolZ, .firstDelay = wait});
    SpaTool& tool = toolNamed(slot.name);
    tool.addBoneRect(*bowl, ingredient.place);
    tool.beckon();
    QVActionManager::delayPlaySoundEffect(&tool, "sounds/public/ingredients_fly.mp3", wait);
    wait += kIngredientStagger;
  }
}

void StirPasteLayer::onToolDown(SpaTool& tool, Vec2 point) {
  tool.setZ(tool.z());
  MiniGamePopup::onToolDown(tool, point);
}

void StirPasteLayer::onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 /*point*/) {
  logDebug("onToolEnterRect boneName: %s", rectName.c_str());
  // The spoon does its work in onToolMoveInRect(), and must not be used up on arrival.
  if (tool.name() == kSpoon.name) return;
  resetArrows();
  tool.moveToolTo(kToBowlSeconds, bowl->bone(rectName)->toWorld({}) + kPouringHeight,
                  [this, &tool, rectName] { addIngredient(tool, rectName); });
  // With its target gone and touch disabled, an ingredient cannot arrive, and be counted, a second
  // time.
  tool.removeBoneRect(rectName);
  tool.setEnable(false);
}

void StirPasteLayer::addIngredient(SpaTool& tool, const std::string& place) {
  // It is counted when its own movement, such as "tool_1_use", has ended, so the spoon does not
  // come in while something is still being poured.
  tool.getUseArmature()->playThen(tool.name() + "_use", [this, &tool] {
    tool.restoreTool(true);
    tool.setVisible(false);
    setToolDone();
  });
  Bone* filling = bowl->bone(place);
  filling->setDisplayIndex(Filled);
  filling->setOpacity(0);
  QVActionManager::fadeNodeAuto(filling, kFillingStep, {}, false);
  // The search finds a row, because the places given to the ingredients come from this same table.
  audio().playEffect(std::ranges::find(kIngredients, place, &Ingredient::place)->sound);
}

void StirPasteLayer::setToolDone() {
  if (++ingredientsDone == std::ssize(kIngredients)) spoonToolAppear();
}

// ---- Stirring

void StirPasteLayer::spoonToolAppear() {
  addTools({&kSpoon, 1}, {.z = kToolZ, .growsIn = false});
  SpaTool& spoon = toolNamed(kSpoon.name);
  spoon.onToolTouchDisabled = {};
  spoon.addBoneRect(*bowl, "bowl_area");
  spoon.beckon();
  spoon.setOpacity(0);
  // Shifted 200 to the side and moved back by the same amount, so the spoon ends exactly in its
  // slot while it fades in.
  spoon.setPosition(spoon.position() + kSpoonEntrance);
  spoon.run(together(fadeIn(kSpoonEntranceSeconds), moveBy(kSpoonEntranceSeconds, -kSpoonEntrance)));
  audio().playEffect(kToolFlySound);
}

void StirPasteLayer::onToolMoveInRect(SpaTool& tool, const std::string& /*rectName*/, Vec2 /*point*/) {
  if (tool.name() != kSpoon.name) return;
  showSpoon(tool, Stirring);
  // The count carries on when the spoon leaves the bowl and returns. If the batter had 4 displays
  // and stood at 1, 26 moves would bring 2, another 26 would bring 3, and the next 26, finding no
  // display 4, would end the stirring: 78 in all.
  if (++stirMoves < kMovesPerStage) return;
  stirMoves = 0;
  Bone* batter = bowl->bone("bowl_stir");
  const int next = batter->displayIndex() + 1;
  next < batter->displayCount() ? batter->setDisplayIndex(next) : finishStirring(tool);
}

void StirPasteLayer::onToolLeaveRect(SpaTool& tool, const std::string& /*rectName*/, Vec2 /*point*/) {
  showSpoon(tool, Resting);
}

void StirPasteLayer::onToolUp(SpaTool& tool, Vec2 /*point*/) {
  resetArrows();
  // A spoon let go inside the bowl has not left it, so its look is reset here as well.
  showSpoon(tool, Resting);
}

void StirPasteLayer::finishStirring(SpaTool& spoon) {
  logDebug("xxxxxxxxxxxxxxxx");
  // The target goes first, so that no further move is counted once the batter is done.
  spoon.removeAllBoneRect();
  spoon.restoreTool(true);
  spoon.setEnable(false);
  spoon.setVisible(false);
  resetArrows();
  QVActionManager::playToolDoneEffectAt(this, bowl->bone("bowl_stir")->toWorld({}), kEffectZ);
  bowl->bone("bowl_sugar")->setDisplayIndex(Empty);
  // The half second leaves the finished batter in view before the popup goes on.
  reportCompletionAfter(kAdmiringSeconds);
}
