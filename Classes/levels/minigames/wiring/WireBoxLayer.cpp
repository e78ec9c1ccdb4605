/*
 * Takes a box from screwed shut to open. A screwdriver brought to a nail hands control to
 * `kUnscrewing`, whose movement reports come back to `onNailMoved`. That drops a loose nail into
 * the plate and either enables the screwdriver again or, after the fourth nail, plays
 * "HintOpenCover". Only during that movement does a tap on the cover count, and it completes the
 * game. While `unscrewing` is set, the popup refuses to close.
 */
#include "Classes/levels/minigames/wiring/WireBoxLayer.h"

#include "Classes/levels/Unscrewing.h"
#include "Classes/utils/MathUtil.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr const char* kBox = "SecondaryMenu_1";
constexpr int kNailCount = 4;
constexpr int kEffectZ = 100;
constexpr int kLooseThingsZ = 1000;

const ToolSlot kScrewdriver{
    .name = "screw", .target = "nail", .targetCount = kNailCount, .actsAt = {0.5f, 0}};
constexpr Vec2 kScrewdriverPlace{160, -160};

const Unscrewing kUnscrewing{.nailArmature = kBox,
                             .nailMovement = "NailRotate",
                             .nailDisplay = 1,
                             .screwdriverMovement = "screw_use",
                             .screwdriverOffset = {18, 80},
                             .screwdriverZ = kLooseThingsZ};

}  // namespace

WireBoxLayer::WireBoxLayer()
    : MiniGamePopup({.armature = kBox,
                     .firstMovement = 0,
                     .inContentNode = false,
                     .logsExitAs = "WireBoxLayer",
                     .logsMovementOnShow = true}) {}

void WireBoxLayer::startGame() {
  const Ref<SpaTool> screwdriver = makeTool(kScrewdriver, "Tools", *mainArmature);
  if (!screwdriver) return;
  screwdriver->setPosition(kScrewdriverPlace);
  initToolDelegate(*screwdriver);
  mainArmature->addChild(screwdriver, kLooseThingsZ);
  tools.push_back(screwdriver);
}

// ---- The nails

void WireBoxLayer::onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 /*point*/) {
  Bone* nail = mainArmature->bone(rectName);
  if (!nail) return;
  unscrewing = true;
  tool.restoreTool(false);
  kUnscrewing.begin(tool, *nail, *mainArmature, *swipePrompt,
                    [this, nail](const std::string& movement) { onNailMoved(*nail, movement); });
  // With no target left there is nothing more to unscrew, so the tool disappears while the last
  // nail is still being turned.
  if (tool.getBoneRectCount() == 0) tool.setVisible(false);
}

void WireBoxLayer::onNailMoved(Bone& nail, const std::string& movement) {
  // A nail comes out in two steps. The end of its turning starts "Nail2" on the nail's own
  // armature, and a report of any other movement means that it is out. The cast relies on the bone
  // still showing the nail armature named in `kUnscrewing`, so the display may be cleared only in
  // the second step.
  if (movement == "NailRotate") return static_cast<Armature*>(nail.displayNode())->play("Nail2");

  QVActionManager::playToolDoneEffectAt(this, nail.toWorld({}), kEffectZ);
  addNailInPlate();
  nail.setDisplayIndex(Bone::kNoDisplay);
  unscrewing = false;
  ++nailCount < kNailCount ? toolNamed("screw").setEnable(true) : mainArmature->play("HintOpenCover");
}

// The loose nail is a new armature, separate from the bone that held the cover. Without a plate
// bone it is left out, and the nail still counts.
void WireBoxLayer::addNailInPlate() {
  const Bone* plate = mainArmature->bone("car_01wire_second1_plate");
  if (!plate) return;
  const Ref<Armature> nail = Armature::create(kBox);
  nail->play(randomInt(0, 10) < 6 ? "NailAppear2" : "NailAppear1");
  // The random offset spreads the nails over the plate instead of piling them all on its pivot.
  const Vec2 scatter{static_cast<float>(randomInt(-20, 20)), static_cast<float>(randomInt(-10, 30))};
  // The nail becomes a child of the main armature, so the plate's world position is turned into
  // that armature's space first.
  nail->setPosition(mainArmature->toLocal(plate->toWorld({})) + scatter);
  mainArmature->addChild(nail, kLooseThingsZ);
}

// ---- The cover

bool WireBoxLayer::onTouchBegan(const Touch& touch) {
  if (!checkWireBoxCoverTouch(touch.location)) return false;
  audio().playEffect("sounds/0007/lidopen.mp3");
  // Touches go off before the cover moves, so a second tap cannot start the opening, and the
  // report that follows it, again.
  setTouchEnable(false);
  mainArmature->playThen("OpenCover", [this] { reportCompletion(); });
  // The tap has done its work by now, so no move or release of this touch is wanted.
  return false;
}

bool WireBoxLayer::checkWireBoxCoverTouch(Vec2 worldPoint) {
  // The movement's name is the gate: until the fourth nail is out, another movement is current and
  // a tap on the cover is ignored.
  if (mainArmature->movementName() != "HintOpenCover") return false;
  const Bone* cover = mainArmature->bone("car_01wire_second1_cover01");
  if (!NodraHelper3::isPointInBone(cover, worldPoint)) return false;
  QVActionManager::playToolDoneEffectAt(this, cover->toWorld({}), kEffectZ);
  return true;
}
