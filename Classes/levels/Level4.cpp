/*
 * Runs a repair in fixed stages, where the end of one tool's job enables the next: glue,
 * screwdriver, wire, weld, oven. The first four act when the tool enters the rectangle of a bone
 * of the room, the last on a touch. Glue and wire hand over to popups that report back through
 * `onDone`, while the nails, the tray and the cracks go on through animation callbacks.
 * `removedNailCount` ties the nails to the tray, whose departure ends the screwdriver's stage.
 */
#include "Classes/levels/Level4.h"

#include "Classes/levels/Unscrewing.h"
#include "Classes/levels/minigames/repair/FixGlassesLayer.h"
#include "Classes/levels/minigames/wiring/FixOvenWireLayer.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/MovementEnd.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/scene/ParticleSystem.h"

// `tool()` and `is()` index this array with `Level4::Tool`, so both must keep the same order. It
// is defined above `kTools` because that table reads it while being initialised, which follows the
// order of definition within a file.
const std::array<std::string, 5> LEVEL4_TOOL_NAMES{"glue", "screwdriver", "wire", "weld", "oven"};

namespace {

constexpr const char* kRoom = "level4";
constexpr int kNailCount = 2;
constexpr int kCrackCount = 4;

const LevelRules kRules{
    .number = 4, .scores = {{3, 100}, {4, 200}, {5, 300}}, .effectDelay = 3, .finishDelay = 5};

const ToolSlot kTools[] = {
    {.name = LEVEL4_TOOL_NAMES[Level4::kGlue], .target = "oven_glass"},
    {.name = LEVEL4_TOOL_NAMES[Level4::kScrewdriver],
     .target = "nail",
     .targetCount = kNailCount,
     .actsAt = {0.95f, 0.05f}},
    {.name = LEVEL4_TOOL_NAMES[Level4::kWire], .target = "oven_lid"},
    {.name = LEVEL4_TOOL_NAMES[Level4::kWeld],
     .target = "crack",
     .targetCount = kCrackCount,
     .actsAt = {0.05f, 0.5f},
     .dragSound = "sounds/0008/welded.mp3"},
    {.name = LEVEL4_TOOL_NAMES[Level4::kOven], .target = "oven_skin", .tapOnly = true},
};

const Unscrewing kUnscrewing{.nailArmature = kRoom,
                             .nailMovement = "nailrotateout",
                             .nailDisplay = 0,
                             .screwdriverMovement = "screwdriver_use",
                             .screwdriverOffset = {-50, 48},
                             .screwdriverZ = 100};

// Displays of the room's bones.
constexpr int kGlassRepaired = 1;
constexpr int kLidOpened = 0;
constexpr int kLidReplaced = 2;
constexpr int kBoxWired = 2;

constexpr int kTrayZ = 50;
constexpr int kBurstZ = 50;
constexpr int kBoxLidZ = 60;
constexpr int kBoardZ = 100;
constexpr int kEffectZ = 100;

constexpr float kBurstScale = 2;
constexpr float kApplauseSeconds = 1.6f;
constexpr float kLidOpenDelay = 0.15f;
// Used three times: the lid starts 400 to the right of its place, slides in by -400, and leaves by
// +400 once the box is closed.
constexpr Vec2 kBoxLidSlide{400, 0};
constexpr float kBoxLidSlideSeconds = 0.5f;
constexpr Vec2 kWeldOffset{70, -60};  // puts the flame's tip, not the handle, on the crack
constexpr float kWeldApproachSeconds = 0.15f;
constexpr float kCrackFadeStep = 20;

}  // namespace

// ---- Building

Level4::Level4() : LevelScript(kRules) {}

bool Level4::init() {
  return initLevel("ui/level.ExportJson", "makeup_bg.png") && initModel() && initTools() &&
         initItemSelectLayers();
}

// The tray is a second armature built from the room's data and laid exactly over it. With a
// timeline of its own it can pause for a nail while the room goes on playing.
bool Level4::initModel() {
  modelArmature = Armature::create(kRoom);
  trayArmature = Armature::create(kRoom);
  if (!modelArmature || !trayArmature) return false;

  modelArmature->setPosition(screenCentre());
  modelArmature->playAndStop("mess_begin");
  addToContentLayer(modelArmature, 0);

  trayArmature->setPosition(modelArmature->position());
  trayArmature->playAndStop("plate_pick");
  // A frame event reached before the first nail is out freezes the tray; `onNailOut` sets it going
  // again. Once one nail is out, this handler no longer stops anything.
  trayArmature->onFrameEvent = [this](Bone&, const std::string&) { holdTrayUntil(1); };
  trayArmature->onMovementEvent = onComplete([this](const std::string& movement) { onTrayMoved(movement); });
  addToContentLayer(trayArmature, kTrayZ);
  return true;
}

bool Level4::initTools() {
  // The cracks have the largest `targetCount` in `kTools`, four against the nails' two.
  initArrowWithCount(kCrackCount);
  return initToolBoard(kTools, {.looks = "Tools", .z = kBoardZ});
}

bool Level4::initItemSelectLayers() {
  ovenChooser = addChooser({.prefix = "menu_oven",
                            .gap = 160,
                            .onSelected = [this](Node& item) { return onItemSelected(item); },
                            .onConfirmed = [this](int tag) { onOvenFinishedWithIndex(tag); }});
  return ovenChooser != nullptr;
}

// ---- The oven blows up

void Level4::onTipsLayerClosed(CoverLayer* /*cover*/) {
  resumeGame();
  // Attached before the movement is replayed, so that its frame events set off the bursts. The
  // tools are started only after the movement has ended.
  modelArmature->onFrameEvent = [this](Bone& bone, const std::string&) { burstAt(bone); };
  modelArmature->playThen("mess_begin", [this] {
    modelArmature->play("mess");
    startToolAnimation();
  });
}

void Level4::burstAt(const Bone& bone) {
  AudioHelper::getInstance()->playSound("sounds/public/boom.mp3");
  const Ref<ParticleSystem> burst = ParticleSystem::create("particles/boom.plist");
  if (!burst) return;
  // From here the effect needs no owner in the level: it removes itself when it has finished. A
  // missing particle file costs only the picture, as the sound has already been started.
  burst->setScale(kBurstScale);
  burst->setPosition(toLocal(pointOnBone(bone)));
  burst->setRemovesWhenFinished(true);
  addToUILayer(burst, kBurstZ);
}

void Level4::applaud() {
  // The bone must currently display an armature; with any other display, or without the bone,
  // there is no applause and the stage goes on.
  const Bone* bone = modelArmature->bone("ivy");
  auto* ivy = bone ? dynamic_cast<Armature*>(bone->displayNode()) : nullptr;
  if (!ivy) return;
  ivy->play("clap");
  QVActionManager::delayCallFunction(ivy, kApplauseSeconds, [ivy] {
    // Another movement may have replaced the clap in the 1.6 seconds, and it must not be cut
    // short.
    if (ivy->movementName() == "clap") ivy->play("look_right");
  });
}

// ---- Tools

void Level4::onToolDown(SpaTool& tool, Vec2 point) {
  logDebug("tool name: %s", tool.name().c_str());
  LevelScript::onToolDown(tool, point);
}

// The rectangle's name doubles as the name of the bone to work on. The weld leaves early because
// it must stay at the crack until its animation ends; the others go back to the board before their
// job starts. The box lid is compared by name since it has no entry in `Tool`.
void Level4::onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 /*point*/) {
  logDebug("onToolEnterRect %s", tool.name().c_str());
  Bone* target = modelArmature->bone(rectName);
  if (!target) return;
  if (is(tool, kWeld)) return weldCrack(tool, *target);

  putBack(tool);
  if (is(tool, kGlue)) showFixGlassesLayer();
  if (is(tool, kScrewdriver)) unscrew(tool, *target);
  if (is(tool, kWire)) showFixWireLayer();
  if (tool.name() == "box_lid") closeWireBox(tool);
}

void Level4::setDisplay(const std::string& boneName, int index) {
  if (Bone* bone = modelArmature->bone(boneName)) bone->setDisplayIndex(index);
}

// ---- The glass

void Level4::showFixGlassesLayer() {
  openPopup(fixGlassesLayer, {.onDone = [this] { onFixGlassesDone(); }, .boardReturns = BoardReturns::Never});
}

void Level4::onFixGlassesDone() {
  setDisplay("oven_glass", kGlassRepaired);
  playToolDoneEffectOnBone("oven_glass", *modelArmature);
  enableTool(tool(kScrewdriver));
  finishTool(tool(kGlue));
  applaud();
}

// ---- The nails and their tray

void Level4::unscrew(SpaTool& screwdriver, Bone& nail) {
  // The count rises only when a nail is out, so it is still 0 for the first nail, which starts the
  // tray, and 1 for the second, which must not restart it.
  if (removedNailCount == 0) trayArmature->play("plate_pick");
  modelArmature->play("mess");
  kUnscrewing.begin(screwdriver, nail, *contentLayer, *swipePrompt,
                    [this, &nail](const std::string&) { onNailOut(nail); });
}

// The first nail takes the count from 0 to 1, and 1 < 2 hands the screwdriver back for the other.
// The second makes it 2 and opens the lid after a short delay. The screwdriver's stage is not
// finished here but in `onTrayMoved`, when the tray has left.
void Level4::onNailOut(const Bone& nail) {
  QVActionManager::playToolDoneEffectAt(this, nail.toWorld({}), kEffectZ);
  trayArmature->resumeAnimation();
  if (++removedNailCount < kNailCount) return tool(kScrewdriver).setEnable(true);
  QVActionManager::delayCallFunction(this, kLidOpenDelay, [this] { setDisplay("oven_lid", kLidOpened); });
}

// A tray that paused for a nail which is out already would wait for ever.
void Level4::holdTrayUntil(int nails) {
  // With `nails` at 2 and one nail out, 1 < 2 pauses; with both out, 2 < 2 is false and the tray
  // runs on.
  if (removedNailCount < nails) trayArmature->pauseAnimation();
}

// Chains the tray's movements: `plate_pick`, `plate_add_item`, `plate_out`. The second is held at
// its start until both nails are out. The lines after the two tests serve the end of the last
// movement, when the wire's turn comes.
void Level4::onTrayMoved(const std::string& movement) {
  if (movement == "plate_pick") {
    trayArmature->play("plate_add_item");
    return holdTrayUntil(kNailCount);
  }
  if (movement == "plate_add_item") return trayArmature->play("plate_out");

  finishTool(tool(kScrewdriver));
  enableTool(tool(kWire));
  playToolDoneEffectOnBone("box_wire", *modelArmature);
  applaud();
}

// ---- The wires and the new lid

void Level4::showFixWireLayer() {
  openPopup(fixOvenWireLayer, {.onDone = [this] { onFixWireDone(); }, .boardReturns = BoardReturns::Never});
}

// The wire is taken out of use but not yet marked done: that waits for `closeWireBox`. Its
// rectangle is removed because the new lid has the same target, `box_wire`.
void Level4::onFixWireDone() {
  SpaTool& wire = tool(kWire);
  wire.setEnable(false);
  wire.removeAllBoneRect();
  setDisplay("box_wire", kBoxWired);
  playToolDoneEffectOnBone("box_wire", *modelArmature);

  const Ref<SpaTool> lid = makeTool({.name = "box_lid", .target = "box_wire"}, kRoom, *modelArmature);
  const Bone* place = modelArmature->bone("plate");
  if (!lid || !place) return;
  lid->setPosition(toLocal(pointOnBone(*place)) + kBoxLidSlide);
  // If the lid is used before its slide ends, `closeWireBox` has already disabled it, and this
  // check keeps it from being enabled again.
  lid->run(sequence(moveBy(kBoxLidSlideSeconds, -kBoxLidSlide), call([this, &tool = *lid] {
                      if (tool.isEnabled()) enableTool(tool);
                    })));
  initToolDelegate(*lid);
  addToContentLayer(lid, kBoxLidZ);
}

// Disabled and stripped of its rectangle first, the lid can't trigger this step again while it
// slides away and removes itself. Only now does the wire count as done.
void Level4::closeWireBox(SpaTool& lid) {
  setDisplay("oven_lid", kLidReplaced);
  playToolDoneEffectOnBone("box_wire", *modelArmature);
  lid.setEnable(false);
  lid.removeAllBoneRect();
  lid.run(sequence(moveBy(kBoxLidSlideSeconds, kBoxLidSlide), removeSelf()));
  setToolDone(tool(kWire));
  enableTool(tool(kWeld));
  applaud();
}

// ---- The cracks

void Level4::weldCrack(SpaTool& weld, Bone& crack) {
  // Approach, weld and clean-up follow each other through callbacks, while the fade below starts
  // at once, during the approach.
  weld.moveToolTo(kWeldApproachSeconds, crack.toWorld({}) + kWeldOffset, [this, &weld, &crack] {
    weld.playUseArmatureWorkAnimation();
    weld.getUseArmature()->whenComplete([this, &weld, &crack] { onCrackWelded(weld, crack); });
  });
  QVActionManager::fadeNodeAuto(&crack, kCrackFadeStep, {}, true);
  resetArrows();
  // Each crack is welded once: without its rectangle it can't be entered again, and the remaining
  // cracks keep theirs.
  weld.removeBoneRect(crack.name());
}

// Runs once per crack and releases the weld for the next. Only when `setToolDone` returns true is
// the oven enabled.
void Level4::onCrackWelded(SpaTool& weld, const Bone& crack) {
  QVActionManager::playToolDoneEffectAt(this, pointOnBone(crack), kEffectZ);
  weld.restoreTool(true);
  if (!setToolDone(weld)) return;
  enableTool(tool(kOven));
  playToolDoneEffectOnBone("oven", *modelArmature);
  applaud();
}

// ---- A new look

void Level4::onToolTouchBegan(SpaTool& /*tool*/, Vec2 /*location*/) {
  // No need to ask which tool it is: the oven is the one `tapOnly` entry in `kTools`.
  openChooser(*ovenChooser);
}

// Shows the choice at once, with the item's tag as the display index. The stage stays open until
// the choice is confirmed in `onOvenFinishedWithIndex`, which can therefore ignore its tag.
bool Level4::onItemSelected(const Node& item) {
  logDebug("onItemSelected: %s, %d", item.name().c_str(), item.tag());
  modelArmature->play("oven_change_skin");
  setDisplay("oven_skin", item.tag());
  AudioHelper::getInstance()->playSound("sounds/0008/bag.mp3");
  return true;
}

void Level4::onOvenFinishedWithIndex(int /*tag*/) {
  AudioHelper::getInstance()->playSound("sounds/voice/Voice_4_6.mp3");
  playToolDoneEffectOnBone("oven_skin", *modelArmature);
  finishTool(tool(kOven));
}
