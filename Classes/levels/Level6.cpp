/*
 * Runs a beauty treatment on one armature: pimples are squeezed, a mask is painted on and rinsed
 * off, then blusher, lashes and a lip colour are chosen. Touches arrive through the onTool
 * overrides, which branch on the tool's name. The glove leads through a zoom, a magnifier and a
 * popping animation, while the board's other tools begin with a popup or a chooser whose callback
 * changes or finishes the tool. Progress is kept in the tools' remaining bone rects, the opacity
 * of the mask bone and three flags. The armature has to be built first, because the later steps
 * look up its bones.
 */
#include "Classes/levels/Level6.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/levels/minigames/beauty/MakeMasacaLayer.h"
#include "Classes/levels/minigames/beauty/MakeMaskPerfumeLayer.h"
#include "Classes/levels/minigames/beauty/ScissorLipStickBoxLayer.h"
#include "Classes/levels/overlays/ClippingHandleLayer.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/QVActionManager.h"
#include "Classes/utils/QVUtility.h"
#include "engine/audio/Audio.h"

namespace {

const LevelRules kRules{.number = 6,
                        .scores = {{3, 300}, {4, 400}, {5, 500}},
                        .nextTool = NextTool::EnabledAndPulsed,
                        .effectDelay = 2,
                        .finishDelay = 4};

constexpr Vec2 kLowerRight{1, 0};

// The four that start as taps. The mask's turns into a sponge, which is rubbed on.
ToolSlot tappedTool(const char* name, const char* frame, const char* target) {
  return {.name = name,
          .frame = frame,
          .target = target,
          .actsAt = kLowerRight,
          .tapOnly = true,
          .rubSound = "sounds/0008/rub.mp3",
          .rubInterval = 3};
}

// The names are keys: the handlers compare them and toolNamed looks them up, so a slot renamed
// here must be renamed there too. The glove has three targets, and each squeeze takes one away.
const ToolSlot kTools[] = {
    {.name = "glove",
     .frame = "tool_1.png",
     .target = "pimple",
     .targetCount = 3,
     .actsAt = kLowerRight,
     .byOverlap = true},
    tappedTool("mask", "tool_2.png", "mask"),
    tappedTool("blusher", "tool_3.png", "blusher"),
    tappedTool("eyelash", "tool_4.png", "eyelash"),
    tappedTool("lipcolor", "tool_5.png", "lip"),
};

// It works on the same bone as the sponge, but lowers the opacity that the sponge has raised.
const ToolSlot kSprinkler{.name = "sprinkler", .target = "mask", .dragSound = "sounds/public/shower.mp3"};
// Where the sprinkler waits, relative to its working place. With a place at x 400 it waits hidden
// at 700, and paintMask later moves it by -300, back to 400.
constexpr Vec2 kSprinklerAway{300, 0};
constexpr float kSprinklerArrivalSeconds = 0.3f;
constexpr int kSprinklerPulses = 6;
constexpr int kSprinklerZ = 100;

constexpr const char* kModel = "level_6";
constexpr const char* kExpressionTimer = "updateModelExpression";
constexpr float kExpressionInterval = 8;

constexpr float kZoom = 1.5f;
constexpr float kZoomSeconds = 0.5f;
constexpr float kCancelDelay = 1;
constexpr float kGloveStarDelay = 1;

constexpr float kMaskStep = 2;  // of opacity, for each move of the sponge or the sprinkler
constexpr int kFreshSkin = 1;

constexpr int kPopupZ = 140;
constexpr int kChangedToolPulses = 8;
constexpr int kChoices = 8;

void playSound(const std::string& effect) {
  AudioHelper::getInstance()->playSound(effect);
}

}  // namespace

// ---- Building

Level6::Level6() : LevelScript(kRules) {}

// The order matters: initTools reads bones of the armature that initModel creates. The first step
// to fail ends the chain, and init returns false.
bool Level6::init() {
  return initLevel("ui/level.ExportJson", "level6_bg.png") && initModel() && initTools() &&
         initChooseLayers();
}

bool Level6::initModel() {
  modelArmature = Armature::create(kModel);
  // A model without this bone is refused here, because zoomIn, paintMask and rinseMask use the
  // bone without checking it.
  Bone* mask = modelArmature ? modelArmature->bone("mask") : nullptr;
  if (!mask) return false;
  modelArmature->setPosition(screenCentre());
  modelArmature->playAndStop(static_cast<int>(ModelAnimationDef::Idle));
  // The mask is there from the start but transparent, and paintMask builds it up from 0.
  mask->setOpacity(0);
  modelLayer->addChild(modelArmature);
  addToContentLayer(modelLayer);
  return true;
}

bool Level6::initTools() {
  if (!initToolBoard(kTools, {.image = "levels/public/item_box.png"})) return false;
  const Bone* place = modelArmature->bone("tool_sprinkler");
  sprinkler = makeTool(kSprinkler, kModel, *modelArmature);
  if (!sprinkler || !place) return false;
  sprinkler->setPosition(toLocal(pointOnBone(*place)) + kSprinklerAway);
  sprinkler->setVisible(false);
  initToolDelegate(*sprinkler);
  addToContentLayer(sprinkler, kSprinklerZ);
  return true;
}

bool Level6::initChooseLayers() {
  // The selection handlers use an item's tag directly as the display index of the bone, so the
  // item with tag 3 shows display 3. The tool is finished only on confirming, which leaves the
  // player free to try several items first.
  blusherChooser = addChooser({.prefix = "blusher_box_",
                               .count = kChoices,
                               .gap = 200,
                               .onSelected = [this](Node& item) { return onBlusherSelected(item); },
                               .onConfirmed = [this](int) { finishTool(toolNamed("blusher")); }});
  eyelashChooser = addChooser({.prefix = "ui_eyelash",
                               .count = kChoices,
                               .gap = 150,
                               .onSelected = [this](Node& item) { return onEyelashSelected(item); },
                               .onConfirmed =
                                   [this](int) {
                                     finishTool(toolNamed("eyelash"));
                                     playSound("sounds/voice/Voice_4_6.mp3");
                                   }});
  lipChooser = addChooser({.prefix = "ui_lip",
                           .count = kChoices,
                           .gap = 150,
                           .onSelected = [this](Node& item) { return onLipcolorSelected(item); },
                           .onConfirmed = [this](int) { finishTool(toolNamed("lipcolor")); }});
  // onToolTouchBegan dereferences the choosers unchecked, so the level must not start without all
  // three.
  return blusherChooser && eyelashChooser && lipChooser;
}

void Level6::onEnterTransitionDidFinish() {
  LevelScript::onEnterTransitionDidFinish();
  timers().schedule(kExpressionTimer, kExpressionInterval, [this](float) { updateModelExpression(); });
}

void Level6::onExit() {
  audio().stopAllEffects();
  // Pairs with the schedule call in onEnterTransitionDidFinish.
  timers().unschedule(kExpressionTimer);
  LevelScript::onExit();
}

// ---- Ivy's expression

void Level6::onTipsLayerClosed(CoverLayer* cover) {
  LevelScript::onTipsLayerClosed(cover);
  showModelAnimation(ModelAnimationDef::Idle);
  // The glove opens the level, so it is enabled here rather than by the end of an earlier tool.
  enableTool(toolNamed("glove"));
}

void Level6::updateModelExpression() {
  // Brings the model back to idle, but never cuts off a movement that is still playing. Once a lip
  // colour is on, the timer leaves her face alone.
  if (!modelArmature->isPlaying() && !lipColourApplied) showModelAnimation(ModelAnimationDef::Idle);
}

void Level6::showModelAnimation(ModelAnimationDef animation) {
  modelArmature->play(static_cast<int>(animation));
}

// ---- The tools

void Level6::onToolDown(SpaTool& tool, Vec2 point) {
  LevelScript::onToolDown(tool, point);
  showModelAnimation(tool.name() == "glove" ? ModelAnimationDef::Wince : ModelAnimationDef::Eager);
}

void Level6::onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 /*point*/) {
  // Rect names are bone names, so the rect that was entered leads straight to the pimple to treat.
  if (tool.name() == "glove") zoomIn(tool, *modelArmature->bone(rectName));
}

void Level6::onToolMoveInRect(SpaTool& tool, const std::string& /*rectName*/, Vec2 /*point*/) {
  if (tool.name() == "mask") paintMask(tool);
  if (tool.name() == "sprinkler") rinseMask();
}

// A popup that is won, but has not closed yet, does not open: the board must then stay.
template <class Popup>
void Level6::showPopup(PopupSlot<Popup>& slot, Callback<void()> onDone) {
  if (openPopup(slot, {.onDone = std::move(onDone), .z = kPopupZ})) setToolBoardVisiable(false);
}

// Eyelash and lipcolor take two stages. The first tap opens a popup; its completion sets a flag
// and changes the tool's picture, and from then on a tap opens the chooser. A popup left
// unfinished leaves the flag false, so the next tap offers the popup again.
void Level6::onToolTouchBegan(SpaTool& tool, Vec2 /*location*/) {
  playSound(kPickedSound);
  if (tool.name() == "mask") {
    showMakeMaskPerfumeLayer();
  } else if (tool.name() == "blusher") {
    openChooser(*blusherChooser);
  } else if (tool.name() == "eyelash") {
    mascaraDone ? openChooser(*eyelashChooser) : showMakeMasacaLayer();
  } else if (tool.name() == "lipcolor") {
    giftBoxDone ? openChooser(*lipChooser) : showScissorLipStickBoxLayer();
  }
}

void Level6::showMakeMaskPerfumeLayer() {
  showPopup(maskPopup, [this] { onMakeMaskPerfumeDone(); });
}

void Level6::showMakeMasacaLayer() {
  showPopup(mascaraPopup, [this] { onMakeMasacaDone(); });
}

void Level6::showScissorLipStickBoxLayer() {
  showPopup(giftBoxPopup, [this] { onScissorLipStickBoxDone(); });
}

void Level6::changeTool(const std::string& name, const std::string& frame) {
  SpaTool& tool = toolNamed(name);
  // Both holders get the new frame, otherwise the tool would change its picture back when it goes
  // from one to the other.
  tool.getNormalHolder().setFrame(frames().require(frame));
  tool.getUseHolder().setFrame(frames().require(frame));
  QVActionManager::scaleUpAndDownNode(&tool, kChangedToolPulses);
}

// ---- The pimples

void Level6::zoomIn(SpaTool& glove, Bone& pimple) {
  putBack(glove);
  // The board can be reached while it slides, and a second zoom would start from the middle of this one.
  glove.setEnable(false);
  setToolBoardVisiable(false);
  // The shift that brings the mask bone to the middle of the screen. With the centre at (500, 400)
  // and the bone at (450, 480) the layer moves by (50, -80). This holds only for a layer at rest.
  const Vec2 toMiddle = screenCentre() - pointOnBone(*modelArmature->bone("mask"));
  modelLayer->run(sequence(together(moveBy(kZoomSeconds, toMiddle), scaleTo(kZoomSeconds, kZoom)),
                           call([this, &glove, &pimple] { showClippingHandleLayer(glove, pimple); })));
}

void Level6::showClippingHandleLayer(SpaTool& glove, Bone& pimple) {
  const Ref<ClippingHandleLayer> magnifier = ClippingHandleLayer::create();
  // Without a magnifier the pimple stays, and zoomOut gives back the board and the glove, so the
  // player can try again.
  if (!magnifier) return zoomOut(glove);
  magnifier->setTargetPosition(pointOnBone(pimple));
  magnifier->scaleDownCallback = [this, &glove, &pimple](ClippingHandleLayer* pinched) {
    pinched->dismiss();
    squeeze(glove, pimple);
  };
  // Closing the magnifier removes no rect, so the same pimple can be chosen again after the zoom
  // out.
  magnifier->closeCallback = [this, &glove] {
    QVActionManager::delayCallFunction(this, kCancelDelay, [this, &glove] { zoomOut(glove); });
  };
  addToContentLayer(magnifier);
}

// Replaces the pimple with a popping animation. The rect is removed before onPimpleGone runs,
// since that method and zoomOut read the remaining count to decide whether the glove is needed
// again.
void Level6::squeeze(SpaTool& glove, Bone& pimple) {
  const Vec2 place = toLocal(pointOnBone(pimple));
  pimple.setDisplayIndex(Bone::kNoDisplay);
  glove.removeBoneRect(pimple.name());
  playSound("sounds/public/pimple.mp3");
  // A draw of 5 plays the first voice, a draw of 6 the second.
  const bool tickles = QVUtility::getRandNum(0, 10) < 6;
  playSound(tickles ? "sounds/voice/Voice6_3.mp3" : "sounds/voice/Voice6_2.mp3");
  showModelAnimation(ModelAnimationDef::Wince);

  const Ref<Armature> acne = Armature::create("acne");
  // The animation is only decoration: if it cannot be created, the step still goes on, and the
  // board comes back.
  if (!acne) return onPimpleGone(glove);
  acne->setPosition(place);
  // The zoom out waits for the end of the animation, because the animation sits outside the layer
  // that zooms and would not follow it. Removal comes last, as it may free the armature together
  // with this callback.
  acne->playThen(0, [this, &glove, &popped = *acne] {
    onPimpleGone(glove);
    popped.removeFromParent();
  });
  addToContentLayer(acne);
}

void Level6::onPimpleGone(SpaTool& glove) {
  zoomOut(glove);
  if (glove.getBoneRectCount() > 0) return;
  // The delay of 1 second outlasts the zoom out of 0.5 seconds, so the effect on the mask bone is
  // placed when the model is back at its normal position.
  QVActionManager::delayCallFunction(this, kGloveStarDelay, [this, &glove] {
    setToolDone(glove);
    playToolDoneEffectOnBone("mask", *modelArmature);
  });
}

void Level6::zoomOut(SpaTool& glove) {
  setToolBoardVisiable(true);
  // The targets are absolute, so repeated zooms add up no error. The glove is enabled only when
  // the layer is at rest again, and only if pimples remain: with 2 left it is, after the third it
  // stays disabled.
  modelLayer->run(sequence(together(moveTo(kZoomSeconds, {}), scaleTo(kZoomSeconds, 1)),
                           call([&glove] { glove.setEnable(glove.getBoneRectCount() > 0); })));
}

// ---- The face mask

void Level6::onMakeMaskPerfumeDone() {
  changeTool("mask", "sponge.png");
  // From here on the tool can be dragged, and its moves inside the target reach paintMask.
  toolNamed("mask").setOnlyRepondTouchBegan(false);
}

// Each move adds 2 to the mask's opacity, so 50 moves bring it from 0 to 100. Nothing else happens
// until it is opaque. The tool gets no star yet: that waits for rinseMask.
void Level6::paintMask(SpaTool& sponge) {
  if (QVActionManager::fadeNode(modelArmature->bone("mask"), kMaskStep, false) < kOpaque) return;
  playToolDoneEffectOnBone("mask", *modelArmature);
  putBack(sponge);
  // Without its rects the sponge can no longer paint, and so cannot work against the sprinkler.
  sponge.removeAllBoneRect();
  sponge.setEnable(false);
  setDisplay("freckle", kFreshSkin);

  sprinkler->setVisible(true);
  sprinkler->run(moveBy(kSprinklerArrivalSeconds, -kSprinklerAway));
  QVActionManager::scaleUpAndDownNode(sprinkler.get(), kSprinklerPulses);
}

// The reverse of paintMask: each move takes 2 off the opacity, and the step ends when it reaches
// 0. The star goes to the mask tool, since the sprinkler has no place on the board.
void Level6::rinseMask() {
  if (QVActionManager::fadeNode(modelArmature->bone("mask"), kMaskStep, true) > 0) return;
  // First, because it stops every sound along with its own.
  putBack(*sprinkler);
  sprinkler->removeAllBoneRect();
  sprinkler->setEnable(false);
  sprinkler->setVisible(false);
  playToolDoneEffectOnBone("mask", *modelArmature);
  setToolDone(toolNamed("mask"));
  playSound("sounds/voice/Voice6_4.mp3");
}

// ---- The make-up

void Level6::onMakeMasacaDone() {
  changeTool("eyelash", "tool_4_1.png");
  mascaraDone = true;
}

void Level6::onScissorLipStickBoxDone() {
  changeTool("lipcolor", "tool_5_1.png");
  giftBoxDone = true;
}

// Every item is taken.
bool Level6::onBlusherSelected(const Node& item) {
  changeModelBlusherWithIndex(item.tag());
  return true;
}

bool Level6::onEyelashSelected(const Node& item) {
  changeModelEyelashWithIndex(item.tag());
  return true;
}

bool Level6::onLipcolorSelected(const Node& item) {
  changeModelLipcolorWithIndex(item.tag());
  return true;
}

void Level6::changeModelBlusherWithIndex(int index) {
  modelArmature->play("happy");
  putOn("blusher", index);
}

void Level6::changeModelEyelashWithIndex(int index) {
  modelArmature->play("happy");
  putOn("eyelash", index);
}

// Both mouth bones are hidden so that only the coloured lip shows. Unlike the blusher and the
// lashes, this plays no movement.
void Level6::changeModelLipcolorWithIndex(int index) {
  setDisplay("mouth_smile", Bone::kNoDisplay);
  setDisplay("mouth_happy", Bone::kNoDisplay);
  putOn("lip", index);
  lipColourApplied = true;
}

void Level6::putOn(const std::string& boneName, int index) {
  setDisplay(boneName, index);
  playToolDoneEffectOnBone(boneName, *modelArmature);
}

void Level6::setDisplay(const std::string& boneName, int index) {
  // A bone that the model lacks is skipped without a sign, so a misspelt name only shows as a
  // missing change.
  if (Bone* bone = modelArmature->bone(boneName)) bone->setDisplayIndex(index);
}

// ---- Nothing in the game calls these

void Level6::initTouchEvent() {
  listen(TouchListener{.onBegan = [](const Touch&) { return true; }, .swallows = false});
}

void Level6::gameDone() {
  constexpr float kStagger = 0.1f;
  for (const Ref<SpaTool>& tool : levelTools) {
    tool->setEnable(false);
    // The tag spreads the stars out in time: tag 0 waits 0.1 seconds, tag 4 waits 0.5.
    QVActionManager::delayCallFunction(this, (tool->tag() + 1) * kStagger,
                                       [this, &done = *tool] { setToolDone(done); });
  }
}

void Level6::setDressUpDone() {
  constexpr float kDelay = 2;
  // The count rises at once but is tested 2 seconds later, so steps finished in the meantime are
  // included.
  ++finishCount;
  QVActionManager::delayCallFunction(this, kDelay, [this] {
    if (isGameSuccess()) scheduleFinish();
  });
}
