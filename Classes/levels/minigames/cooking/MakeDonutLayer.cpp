/*
 * Takes the donut from batter to decoration through a chain of completion callbacks, in which the
 * end of each movement starts the next step. The embedded stirring step hands over to
 * startMakeDonut(), rolling moves the dough on a few frames at a time, and a swipe cuts the ring.
 * From then on `donut` holds the state of the frying part, and each arrival of the clamp at its
 * current target moves it on by one. The state and the clamp's target have to change together,
 * since the next arrival is judged by the state alone. When the plate has left, the decorate plate
 * comes in and goes to showDecorateUI().
 */
#include "Classes/levels/minigames/cooking/MakeDonutLayer.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/levels/minigames/cooking/StirPasteLayer.h"
#include "Classes/utils/MathUtil.h"
#include "engine/audio/Audio.h"

namespace {

constexpr const char* kFlyOutSound = "sounds/public/tool_fly_out.mp3";
constexpr const char* kDonutSound = "sounds/0008/getdount.mp3";

constexpr const char* kCutDonut = "paste4";
constexpr const char* kFryingDonut = "fryer_donut";  // the clamp's armature has it too
constexpr const char* kPlatedDonut = "donut_in_plate";

// The rows stand in the order of the enum Tool, because `tools` is indexed with it. A row that is
// moved here has to be moved there too.
const ToolSlot kTools[] = {
    {.name = "truncheon", .place = "tool_position", .rubSound = "sounds/0008/dough.mp3"},
    {.name = "knife", .place = "tool_position"},
    {.name = "clamp", .place = "tool_position", .actsAt = {0, 0}},
};

// Displays of the donut on the board, in the fryer and in the clamp.
enum Look { Gone = 0, Raw = 1, Fried = 3 };

// The values count up from 6, so the tools, at 10, lie over the plate at 9 and the fryer at 7.
enum Z { BoardZ = 6, FryerZ, DecoratePlateZ, PlateZ, ToolZ };

constexpr float kToolScaleSeconds = 0.2f;
constexpr int kToolScaleTag = 1;
constexpr float kToWorkSeconds = 0.5f;
constexpr int kFramesPerRoll = 2;
constexpr int kFriedFramesBeforeEnd = 10;
constexpr Vec2 kKnifeOffset{0, 25};
constexpr Vec2 kOverFryer{-60, 60};
constexpr Vec2 kOverPlate{0, 160};

// With both ends included there are six values, and only 4 and 5 pass: two in six.
bool oneTimeInThree() {
  return randomInt(0, 5) > 3;
}

void fly(Armature& armature, const char* movement, const char* sound) {
  armature.play(movement);
  audio().playEffect(sound);
}

}  // namespace

// The order of the bones matters: dressDonut() picks them by category, counted from 1.
MakeDonutLayer::MakeDonutLayer()
    : FoodPopup({.armature = "Donut",
                 .firstMovement = "default",
                 .maskFadesBackIn = true,
                 .logsExitAs = "MakeDonutLayer"},
                {.pickerPrefix = "btn_donut_",
                 .bones = {"donut_cream", "donut_decorate", "donut_fruit"},
                 .finalEffectBone = "donut_on_dish"}) {}

void MakeDonutLayer::initUI() {
  StirPasteLayer::embedIn(*contentNode, [this] { startMakeDonut(); });
}

void MakeDonutLayer::startMakeDonut() {
  board = addArmature("board_truncheon_in", BoardZ);
  fryer = addArmature("fryer_in", FryerZ);
  decoratePlate = addArmature("decorate_donut_in", DecoratePlateZ);
  decoratePlate->setVisible(false);
  plate = addArmature("plate_in", PlateZ);

  startMakeDonutAnimation();
  // The dough drops only when the board has arrived. "paste_change" is then started and paused at
  // once, because roll() moves it on by hand, and the tools come last, when there is dough to work
  // on.
  board->whenComplete([this] {
    board->playThen("paste_appear", [this] {
      audio().playEffect("sounds/0008/doughdrop.mp3");
      board->play("paste_change");
      board->pauseAnimation();
      initTool();
    });
  });
}

void MakeDonutLayer::showBoard(bool show) {
  show ? fly(*board, "board_truncheon_in", kToolFlySound) : fly(*board, "board_truncheon_out", kFlyOutSound);
}

void MakeDonutLayer::showFryer(bool show) {
  show ? fly(*fryer, "fryer_in", kToolFlySound) : fly(*fryer, "fryer_out", kFlyOutSound);
}

void MakeDonutLayer::showPlate() {
  fly(*plate, "plate_in", kToolFlySound);
}

// ---- The tools

void MakeDonutLayer::initTool() {
  addTools(kTools, {.z = ToolZ, .growsIn = false});
  // All three tools are made now but start shrunk and hidden, and showTool() lets each grow when
  // its turn comes. The pin works on "paste3"; the knife and the clamp both aim at the cut donut
  // first.
  for (const Ref<SpaTool>& tool : tools) {
    tool->addBoneRect(*board, tool == tools[RollingPin] ? "paste3" : kCutDonut);
    tool->onToolTouchDisabled = {};
    tool->setScale(0);
    tool->setVisible(false);
  }
  showTool(RollingPin, true);
}

void MakeDonutLayer::showTool(int index, bool show) {
  if (index < 0 || index >= std::ssize(tools)) return;
  SpaTool& tool = *tools[index];
  // A tool called back while it shrinks away must not be hidden at the end of the shrink.
  tool.stopAction(kToolScaleTag);
  // The tool is hidden only at the end of the shrink. Growing and shrinking share one tag, so that
  // the stopAction() above catches either of them.
  if (!show) {
    const auto hide = [&tool] { tool.setVisible(false); };
    return tool.run(sequence(scaleTo(kToolScaleSeconds, 0), call(hide)), kToolScaleTag);
  }
  tool.setVisible(true);
  tool.run(scaleTo(kToolScaleSeconds, 1), kToolScaleTag);
  tool.beckon();
}

// Reaching the target means something else for each tool: the pin starts its rolling movement, the
// knife is placed by itself, and the clamp picks up or puts down.
void MakeDonutLayer::onToolEnterRect(SpaTool& tool, const std::string& /*rectName*/, Vec2 /*point*/) {
  if (&tool == tools[RollingPin].get()) return tool.playUseArmatureWorkAnimation();
  &tool == tools[Knife].get() ? placeKnife() : onClampArrived();
}

// Only about a third of the moves count, which makes the dough flatten gradually under the pin.
void MakeDonutLayer::onToolMoveInRect(SpaTool& tool, const std::string& /*rectName*/, Vec2 /*point*/) {
  if (&tool == tools[RollingPin].get() && oneTimeInThree()) roll();
}

void MakeDonutLayer::onToolLeaveRect(SpaTool& tool, const std::string& /*rectName*/, Vec2 /*point*/) {
  if (&tool == tools[RollingPin].get()) tool.stopUseArmatureWorkAnimation();
}

// ---- Rolling and cutting

void MakeDonutLayer::roll() {
  // If the movement had 20 frames, a roll at frame 16 would stop at 18. The next would reach 20,
  // which is not below 19, so the rolling ends and the movement is left to run out.
  const int next = board->currentFrame() + kFramesPerRoll;
  if (next < board->frameCount() - 1) return board->goToFrameAndPause(next);

  board->resumeAnimation();
  SpaTool& pin = *tools[RollingPin];
  putBack(pin);
  pin.setEnable(false);
  pin.removeAllBoneRect();
  showTool(RollingPin, false);
  showTool(Knife, true);
}

void MakeDonutLayer::placeKnife() {
  const Vec2 place = board->bone(kCutDonut)->toWorld({});
  // The target goes before the knife moves, so that its own flight does not count as another
  // arrival.
  tools[Knife]->removeAllBoneRect();
  resetArrows();
  // The knife stops 25 above the cut and disappears there, as the board's own movement shows the
  // cutting. Only now is the swipe listened for; it ends in gestureCallBack().
  tools[Knife]->moveToolTo(kToWorkSeconds, place + kKnifeOffset, [this, place] {
    tools[Knife]->setVisible(false);
    board->playAndStop("paste_knife_use");
    hintRotate(true, place);
    startGestureRecognize();
  });
}

void MakeDonutLayer::gestureCallBack() {
  audio().playEffect(kDonutSound);
  // The clamp and the fryer wait for the cut to finish, so the donut cannot be picked up half cut.
  board->playThen("paste_knife_use", [this] {
    showTool(Clamp, true);
    showFryer(true);
    fryer->whenComplete([this] { fryer->playAndStop("fryer_work"); });
  });
}

// ---- Frying. The clamp has one target at a time, which follows from where the donut is.

void MakeDonutLayer::onClampArrived() {
  // A full run goes OnBoard, HeldRaw, InFryer, HeldFried, OnPlate. Picking up clears the donut
  // from the place it leaves and aims the clamp at the next one; putting down leaves the clamp
  // without a target until the next step gives it one.
  switch (donut) {
    case Donut::OnBoard:
      donut = Donut::HeldRaw;
      board->bone(kCutDonut)->setDisplayIndex(Bone::kNoDisplay);
      return pickUp(Raw, *fryer, kFryingDonut);
    case Donut::HeldRaw:
      donut = Donut::InFryer;
      return putDown(fryer->bone(kFryingDonut)->toWorld({}) + kOverFryer, [this] { fry(); });
    case Donut::InFryer:
      donut = Donut::HeldFried;
      fryer->bone(kFryingDonut)->setDisplayIndex(Gone);
      return pickUp(Fried, *plate, kPlatedDonut);
    case Donut::HeldFried:
      donut = Donut::OnPlate;
      return putDown(pointOnBone(*plate->bone(kPlatedDonut)) + kOverPlate, [this] { serve(); });
    case Donut::OnPlate:
      return;
  }
}

// A donut that is let go on the way is back where it came from.
void MakeDonutLayer::onToolUp(SpaTool& /*tool*/, Vec2 /*point*/) {
  // This runs for every tool, but only a held donut goes back. Once the clamp has arrived, the
  // state is already InFryer or OnPlate, so a release during putDown() does not undo the step.
  resetArrows();
  if (donut == Donut::HeldRaw) {
    donut = Donut::OnBoard;
    board->bone(kCutDonut)->setDisplayIndex(Raw);
    aimClampAt(*board, kCutDonut);
  } else if (donut == Donut::HeldFried) {
    donut = Donut::InFryer;
    fryer->bone(kFryingDonut)->setDisplayIndex(Fried);
    // The frying is not repeated: the movement is started and held 10 frames before its end, at
    // frame 50 if it has 60.
    fryer->play("fryer_work");
    fryer->goToFrameAndPause(fryer->frameCount() - kFriedFramesBeforeEnd);
    aimClampAt(*fryer, kFryingDonut);
  }
}

void MakeDonutLayer::aimClampAt(Armature& armature, const std::string& bone) {
  // The old target is removed first, because onClampArrived() does not look at which one was
  // reached.
  tools[Clamp]->removeAllBoneRect();
  tools[Clamp]->addBoneRect(armature, bone);
}

void MakeDonutLayer::pickUp(int look, Armature& nextPlace, const std::string& bone) {
  SpaTool& clamp = *tools[Clamp];
  audio().playEffect(kDonutSound);
  clamp.getUseArmature()->bone(kFryingDonut)->setDisplayIndex(look);
  clamp.playUseArmatureWorkAnimation();
  aimClampAt(nextPlace, bone);
  resetArrows();
  showArrows(clamp, fryer.get());
}

void MakeDonutLayer::putDown(Vec2 worldPoint, Callback<void()> done) {
  SpaTool& clamp = *tools[Clamp];
  clamp.removeAllBoneRect();
  resetArrows();
  // `done` runs last, after the clamp has let go, returned and begun to shrink, so fry() and
  // serve() can move the scenery without it in the way.
  clamp.moveToolTo(kToWorkSeconds, worldPoint, [this, &clamp, done = std::move(done)] {
    clamp.getUseArmature()->playThen("clamp_put", [this, &clamp, done] {
      clamp.restoreTool(false);
      showTool(Clamp, false);
      done();
    });
  });
}

void MakeDonutLayer::fry() {
  showBoard(false);
  // The sizzle is a loop, so its id is kept to stop it when the frying ends. The clamp gets its
  // target back at the same moment, and until then the donut cannot be taken out.
  const EffectId sizzle = audio().playEffect("sounds/0008/fry.mp3", true);
  fryer->playThen("fryer_work", [this, sizzle] {
    audio().stopEffect(sizzle);
    showTool(Clamp, true);
    aimClampAt(*fryer, kFryingDonut);
    showPlate();
  });
}

// ---- The plate

void MakeDonutLayer::dressDonut(int category, int display) {
  // Category 2, for example, reads entry 1, "donut_decorate". Before the plate is made the call
  // does nothing; a category outside 1 to 3 makes at() throw.
  if (decoratePlate) decoratePlate->bone(getDecorations().bones.at(category - 1))->setDisplayIndex(display);
}

void MakeDonutLayer::serve() {
  showFryer(false);
  plate->playThen("plate_out", [this] { showDecoratePlate(); });
}

void MakeDonutLayer::showDecoratePlate() {
  decoratePlate->setVisible(true);
  fly(*decoratePlate, "decorate_donut_in", kToolFlySound);
  // The pickers wait until the plate has landed, after its entrance has been played again, this
  // time visibly.
  decoratePlate->whenComplete([this] {
    decoratePlate->play("decorate_donut");
    showDecorateUI(decoratePlate);
  });
}
