#include "Classes/levels/minigames/beauty/MakeMasacaLayer.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

enum Movement { kScatter = 1, kRest, kWrongDrop, kBrush };
enum Place { kEmpty, kFilled };

constexpr int kPartCount = 4;
constexpr float kRestingPartScale = 0.8f;
constexpr float kSnapDistance = 40;
constexpr int kEffectZ = 30;

}  // namespace

MakeMasacaLayer::MakeMasacaLayer()
    : MiniGamePopup({.armature = "secondary_masca",
                     .firstMovement = kScatter,
                     .logsExitAs = "MakeMasacaLayer",
                     .logsDismissal = true}) {}

void MakeMasacaLayer::startGame() {
  audio().playEffect("sounds/0007/disperse.mp3");
  mainArmature->onFrameEvent = [](Bone&, const std::string& event) {
    if (event == "effect") audio().playEffect("sounds/level1/tray_out.mp3");
  };
  mainArmature->playThen(kScatter, [this] {
    mainArmature->playAndStop(kRest);
    initTool();
  });
}

// Each tool is named after the place where it belongs.
void MakeMasacaLayer::initTool() {
  std::vector<ToolSlot> slots;
  for (int number = 1; number <= kPartCount; ++number) {
    const Bone* part = mainArmature->bone(formatText("part_%d", number));
    Bone* place = mainArmature->bone(formatText("masacar_%d", number));
    if (!part || !place) continue;
    place->setDisplayIndex(kEmpty);
    slots.push_back({.name = place->name(),
                     .frame = part->displayFrameName(0),
                     .place = part->name(),
                     .target = place->name()});
  }
  addTools(slots, {.z = 10, .stagger = 0.1f, .firstDelay = 0.1f});
  for (const Ref<SpaTool>& tool : tools) tool->getNormalHolder().setScale(kRestingPartScale);
}

// No arrow: to find the place is the puzzle.
void MakeMasacaLayer::onToolDown(SpaTool& /*tool*/, Vec2 /*point*/) {
  audio().playEffect(kPickedSound);
}

// A part counts where it is let go, not where it passes.
void MakeMasacaLayer::onToolEnterRect(SpaTool& /*tool*/, const std::string& rectName, Vec2 /*point*/) {
  logDebug("onToolEnterRect boneName: %s", rectName.c_str());
}

void MakeMasacaLayer::onToolUp(SpaTool& tool, Vec2 /*point*/) {
  Bone& place = *mainArmature->bone(tool.name());
  const Vec2 centre = NodraHelper3::getNodeCenterWorld(&place);
  const float miss = distance(centre, NodraHelper3::getNodeCenterWorld(&tool.getUseHolder()));
  logDebug("distance: %.f", miss);
  if (miss >= kSnapDistance) return mainArmature->play(kWrongDrop);

  audio().playEffect(kPickedSound);
  QVActionManager::playToolDoneEffectAt(this, centre, kEffectZ);
  place.setDisplayIndex(kFilled);
  tool.removeAllBoneRect();
  tool.restoreTool(false);
  tool.setEnable(false);
  tool.setVisible(false);
  mainArmature->play(kRest);
  setToolDone();
}

void MakeMasacaLayer::setToolDone() {
  if (++placedParts < kPartCount) return;
  startGestureRecognize();
  mainArmature->playThen(kBrush, [this] { gameComplete(); });
  mainArmature->pauseAnimation();
  hintRotate(true);
}

void MakeMasacaLayer::gameComplete() {
  QVActionManager::playToolDoneEffectAt(this, NodraHelper3::getNodeCenterWorld(mainArmature->bone("BG")),
                                        kEffectZ);
  reportCompletion();
}
