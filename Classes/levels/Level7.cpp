/*
 * Dresses one armature by switching the displays of its bones. The comb works directly on the
 * hair; the cloth, hat and shoes tools open a chooser when they reach their target, and each
 * selection is worn at once while the tool is marked done on confirming. The perfume starts as a
 * tap that opens a popup, and only after that can it be carried to the hair and sprayed. Bone
 * names tie the parts together: they name the tools' targets, the rects reported back and the
 * bones whose display changes.
 */
#include "Classes/levels/Level7.h"

#include "Classes/levels/minigames/beauty/CombHairLayer.h"
#include "Classes/levels/minigames/beauty/MakePerfumeLayer.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "Classes/utils/QVUtility.h"
#include "engine/audio/Audio.h"

namespace {

// The order is the display order of a hair strand and counts down to tidy: combStrand subtracts 1
// for a good stroke until it reaches Combed.
enum Hair { Combed, Ruffled, Messy };
// Of the sleeves and the ribbons, which go with every outfit and every hat.
enum Trim { Plain, Dressy };

constexpr float kModelScale = 0.8f;
constexpr int kBoardZ = 100;
constexpr int kEffectZ = 100;
constexpr int kPopupZ = 140;

// Shared by the comb's target count and initMessyHair, so that each strand made messy is also one
// to comb.
constexpr int kStrandCount = 3;
constexpr int kHighestStrokeDraw = 100;
constexpr int kHighestGoodStroke = 60;

constexpr float kPerfumeFlightSeconds = 0.75f;
constexpr Vec2 kSprayOffset{-170, -150};  // from the hair to the bottle

constexpr const char* kProgressTimer = "updateLoadingBarProgress";

constexpr const char* kComb = "tool_comb";
constexpr const char* kCloth = "tool_cloth";
constexpr const char* kHat = "tool_hat";
constexpr const char* kShoes = "tool_shoes";
constexpr const char* kPerfume = "tool_perfume";

const LevelRules kRules{.number = 7,
                        .scores = {{4, 400}},
                        .nextTool = NextTool::EnabledAndPulsed,
                        .effectDelay = 2,
                        .finishDelay = 4};

// The perfume aims at the third of the strands that the comb works on. It is the one slot that
// starts as a tap, which onToolTouchBegan relies on.
const ToolSlot kTools[] = {
    {.name = kComb,
     .target = "girl1_hair",
     .targetCount = kStrandCount,
     .rubSound = "sounds/public/hairbrush.mp3",
     .rubInterval = 0.25f},
    {.name = kCloth, .target = "girl2_cloth"},
    {.name = kHat, .target = "hat"},
    {.name = kShoes, .target = "girl3_shoe1"},
    {.name = kPerfume, .target = "girl1_hair_3", .tapOnly = true},
};

}  // namespace

// ---- Building

Level7::Level7() : LevelScript(kRules) {}

// The model comes first, because the tools' targets are its bones. A step that fails makes init
// return false.
bool Level7::init() {
  return initLevel("ui/level.ExportJson", "level7_bg.png") && initModel() &&
         initToolBoard(kTools, {.looks = "Tools", .z = kBoardZ}) && initItemChooseLayers();
}

bool Level7::initModel() {
  modelArmature = Armature::create("Dress");
  if (!modelArmature) return false;
  modelArmature->setScale(kModelScale);
  modelArmature->setPosition(screenCentre());
  modelArmature->playAndStop("common");
  // She stays hidden behind the tips and makes her entrance in onTipsLayerClosed.
  modelArmature->setVisible(false);
  modelLayer = Layer::create();
  modelLayer->addChild(modelArmature);
  addToContentLayer(modelLayer, 0);
  initMessyHair();
  return true;
}

void Level7::initMessyHair() {
  for (int strand = 1; strand <= kStrandCount; ++strand) wear(formatText("girl1_hair_%d", strand), Messy);
}

bool Level7::initItemChooseLayers() {
  hatChooser = addChooser({.name = "hat",
                           .prefix = "hat_tool_",
                           .onSelected = [this](Node& item) { return onHatSelected(item); },
                           .onConfirmed =
                               [this](int) {
                                 audio().playEffect("sounds/voice/good_choice.mp3");
                                 setReusableToolDone(toolNamed(kHat));
                               }});
  clothChooser = addChooser({.name = "cloth",
                             .prefix = "uniform",
                             .gap = 200,
                             .onSelected = [this](Node& item) { return onClothSelected(item); },
                             .onConfirmed = [this](int) { setReusableToolDone(toolNamed(kCloth)); }});
  shoesChooser = addChooser({.name = "shoes",
                             .prefix = "shoes",
                             .onSelected = [this](Node& item) { return onShoesSelected(item); },
                             .onConfirmed = [this](int) { setReusableToolDone(toolNamed(kShoes)); }});
  // onToolEnterRect dereferences the choosers without a check, so a missing one has to stop the
  // level here.
  return hatChooser && clothChooser && shoesChooser;
}

void Level7::onEnter() {
  LevelScript::onEnter();
  timers().schedule(kProgressTimer, 0, &Level7::updateLoadingBarProgress);
}

void Level7::onExit() {
  // Pairs with the schedule call in onEnter.
  timers().unschedule(kProgressTimer);
  LevelScript::onExit();
}

void Level7::initTouchEvent() {
  listen(TouchListener{.onBegan = [](const Touch&) { return true; }, .swallows = false});
}

void Level7::onTipsLayerClosed(CoverLayer* cover) {
  LevelScript::onTipsLayerClosed(cover);
  modelArmature->setVisible(true);
  // The entrance plays once, and its end starts the ordinary movement.
  modelArmature->playThen("appear", [this] { modelArmature->play("common"); });
}

// ---- Tools

void Level7::onToolDown(SpaTool& tool, Vec2 point) {
  LevelScript::onToolDown(tool, point);
  if (tool.name() == kComb) modelArmature->play("CombExpression");
}

void Level7::onToolUp(SpaTool& tool, Vec2 point) {
  LevelScript::onToolUp(tool, point);
  // Ends the combing expression that onToolDown started, also when the comb is let go before the
  // hair is done.
  if (tool.name() == kComb) modelArmature->play("common");
}

void Level7::onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 /*point*/) {
  const std::string& name = tool.name();
  if (name == kComb) return combStrand(tool, rectName);
  if (name == kPerfume) return sprayPerfume(tool, rectName);
  putBack(tool);
  // Shoes are what is left when no other name matches, so a new tool needs its own branch above,
  // or it would open the shoe chooser.
  openChooser(name == kCloth ? *clothChooser : name == kHat ? *hatChooser : *shoesChooser);
}

void Level7::onToolTouchBegan(SpaTool& /*tool*/, Vec2 /*location*/) {
  // The board can still be tapped while it makes way for a picker, and would come back on top of that.
  if (std::ranges::none_of(getChoosers(), &ChooseItemLayer::isOpen)) showMakePerfumeLayer();
}

// ---- Combing

void Level7::combStrand(SpaTool& comb, const std::string& strandName) {
  // A draw of 60 still counts as a good stroke, 61 does not. A failed stroke changes nothing, and
  // the strand can be entered again.
  if (QVUtility::getRandNum(0, kHighestStrokeDraw) > kHighestGoodStroke) return;
  Bone& strand = *modelArmature->bone(strandName);
  strand.setDisplayIndex(strand.displayIndex() - 1);
  if (strand.displayIndex() != Combed) return;

  invisibleArrow(strandName);
  // A combed strand must stop being a target, or another good stroke would take its display below
  // 0.
  comb.removeBoneRect(strandName);
  // False while other strands are still targets, so the praise comes once, after the last one.
  if (!setToolDone(comb)) return;
  modelArmature->play("common");
  audio().playEffect("sounds/public/nice_hairstyle.mp3");
}

void Level7::showCombHairLayer() {
  openPopup(combHairLayer, {.onDone = [this] { onCombHairDone(); }, .z = kPopupZ});
}

void Level7::onCombHairDone() {
  finishTool(toolNamed(kComb));
}

// ---- Dressing

bool Level7::onClothSelected(const Node& item) {
  wear("girl2_cloth", item.tag());
  // The sleeves have a single dressy display, whatever the outfit, so the tag is not used for
  // them.
  wear("girl4_arm_r_cloth", Dressy);
  wear("girl4_arm_l_cloth", Dressy);
  sparkleAt("girl2_cloth");
  return true;
}

bool Level7::onHatSelected(const Node& item) {
  wear("hat", item.tag());
  wear("girl1_cloth", Dressy);
  sparkleAt("hat");
  return true;
}

bool Level7::onShoesSelected(const Node& item) {
  // Shoes count from 0: her slippers are the last display, not the first.
  wear("girl3_shoe1", item.tag() - 1);
  // The same index as for the first shoe, so that the two make a pair. Tag 1 gives display 0, tag
  // 2 gives display 1.
  wear("girl3_shoe2", item.tag() - 1);
  sparkleAt("girl_shadow");
  return true;
}

void Level7::wear(std::string_view boneName, int display) {
  // A bone that is not found is passed over silently, so a wrong name changes nothing and reports
  // nothing.
  if (Bone* bone = modelArmature->bone(boneName)) bone->setDisplayIndex(display);
}

void Level7::sparkleAt(std::string_view boneName) {
  QVActionManager::playToolDoneEffectAt(this, NodraHelper3::getNodeCenterWorld(modelArmature->bone(boneName)),
                                        kEffectZ);
}

// ---- The perfume

void Level7::showMakePerfumeLayer() {
  if (openPopup(makePerfumeLayer, {.onDone = [this] { onMakePerfumeDone(); }, .z = kPopupZ}))
    setToolBoardVisiable(false);
}

void Level7::onMakePerfumeDone() {
  SpaTool& perfume = toolNamed(kPerfume);
  // Ends the tap-only phase: the bottle can now be dragged to the hair, where onToolEnterRect
  // calls sprayPerfume.
  perfume.setOnlyRepondTouchBegan(false);
  enableTool(perfume);
  QVActionManager::playToolDoneEffectAt(this, NodraHelper3::getNodeCenterWorld(&perfume), kEffectZ);
}

void Level7::sprayPerfume(SpaTool& perfume, const std::string& hairName) {
  const Vec2 hair = NodraHelper3::getNodeCenterWorld(modelArmature->bone(hairName));
  // Removed before the flight starts, so that the moving bottle cannot enter the rect again and
  // begin a second spray. It also leaves the tool without a target by the time onSprayed marks it
  // done.
  perfume.removeBoneRect(hairName);
  // The bottle stops to the lower left of the hair: for hair at (600, 500) it flies to (430, 350).
  // Flight, spray and completion follow one another through callbacks, so the star waits for the
  // end of the spray animation.
  perfume.moveToolTo(kPerfumeFlightSeconds, hair + kSprayOffset, [this, &perfume] {
    audio().playEffect("sounds/public/perfume_spray.mp3");
    perfume.playUseArmatureWorkAnimation();
    perfume.getUseArmature()->whenComplete([this, &perfume] { onSprayed(perfume); });
  });
}

void Level7::onSprayed(SpaTool& perfume) {
  setToolDone(perfume);
  resetArrows();
  audio().playEffect("sounds/public/Mn_smells_good.mp3");
}

void Level7::playFinishEffect() {
  modelArmature->play("happy");
  LevelScript::playFinishEffect();
}
