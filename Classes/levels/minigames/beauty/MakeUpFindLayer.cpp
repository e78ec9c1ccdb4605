/*
 * Runs a search for invisible pieces in a picture, with a progress bar and a hint button. A touch
 * is tested against hiddenTargets, and a hit uncovers the whole group of the piece it struck. Each
 * piece adds to foundCount when its fade ends, and that count both completes the game and sets the
 * goal for the bar. The set `uncovered` is shared by finding and hinting: pieces in it are neither
 * touchable nor hinted at.
 */
#include "Classes/levels/minigames/beauty/MakeUpFindLayer.h"

#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Layout.h"

namespace {

constexpr const char* kShowingHow = "DefaultHint";
constexpr int kTargetCount = 12;
constexpr Vec2 kBarCorner{-236, 350};
constexpr int kOverPictureZ = 100;

constexpr float kFoundFadeStep = 40;
constexpr float kHintFadeStep = 60;
constexpr float kHintSeconds = 1;
constexpr float kHintRestSeconds = 10;
constexpr int kReadyPulses = 3;

}  // namespace

MakeUpFindLayer::MakeUpFindLayer()
    : MiniGamePopup({.armature = "SecondaryMenu_find",
                     .firstMovement = kShowingHow,
                     .keepsPlaying = true,
                     .inContentNode = false,
                     .listensWhileHiding = true}) {}

void MakeUpFindLayer::initUI() {
  mainArmature->onFrameEvent = [this](Bone& bone, const std::string& event) {
    if (event == "particle") showTipOn(bone);
  };
  initProgressBar();
}

void MakeUpFindLayer::initProgressBar() {
  const Ref<Layout> layout = Layout::load("ui/find_progress_bar.ExportJson");
  if (!layout) return;
  layout->setPosition(kBarCorner);
  mainArmature->addChild(layout, kOverPictureZ);

  progressBar = requireWidget<LoadingBar>(layout.get(), "progress_bar");
  if (progressBar) progressBar->setPercent(0);
  // updateLoadingBarProgress uses the bar without a check, so ticking depends on there being one.
  setTicking(progressBar != nullptr);
  findButton = layout->find<Button>("btn_find");
  if (findButton) findButton->onTouch = [this](Widget&, TouchPhase) { onHintClickTouched(); };
}

void MakeUpFindLayer::showTipOn(const Bone& bone) {
  // Created at the first event and reused afterwards, so later tips play where the first one was.
  // If loading fails, the next event tries again.
  if (!tipParticles) {
    tipParticles = ParticleSystem::create("particles/tip.plist");
    if (!tipParticles) return;
    tipParticles->setPosition(mainArmature->toLocal(pointOnBone(bone)));
    mainArmature->addChild(tipParticles, kOverPictureZ);
  }
  tipParticles->restart();
}

// ---- Finding

std::vector<Bone*> MakeUpFindLayer::hiddenTargets() const {
  std::vector<Bone*> hidden;
  for (const Ref<Bone>& bone : mainArmature->bones()) {
    const bool isTarget = bone->name().find("target") != std::string::npos && bone->parentBone();
    const bool isClear = bone->displayNode() && bone->displayNode()->opacity() == 0;
    // Opacity alone won't do: a piece just found may still be at 0 when its fade has only begun,
    // and `uncovered` keeps it from being found twice.
    if (isTarget && isClear && !uncovered.contains(bone.get())) hidden.push_back(bone.get());
  }
  return hidden;
}

bool MakeUpFindLayer::onTouchBegan(const Touch& touch) {
  const bool found = checkTargetTouch(touch.location);
  audio().playEffect(found ? "sounds/level2/correctObject.mp3" : "sounds/level2/wrong_tap.mp3");
  // The first hit ends the demonstration, while a miss leaves it running.
  if (found && mainArmature->movementName() == kShowingHow) mainArmature->play("Default");
  return false;
}

bool MakeUpFindLayer::checkTargetTouch(Vec2 worldPoint) {
  for (const Bone* target : hiddenTargets()) {
    if (!NodraHelper3::isPointInBone(target, worldPoint)) continue;
    onTargetTouched(*target->parentBone());
    return true;
  }
  return false;
}

// The whole group counts, not just the piece touched: a group of two pieces adds 2 to foundCount.
// kTargetCount is therefore a number of pieces, not of groups.
void MakeUpFindLayer::onTargetTouched(Bone& group) {
  for (Bone* piece : group.childBones()) {
    uncovered.insert(piece);
    fadeBoneAuto(
        piece, kFoundFadeStep, [this] { addProgress(); }, false);
  }
}

void MakeUpFindLayer::addProgress() {
  logDebug("addProgress");
  if (progressBar) logDebug("%f", progressBar->percent());
  if (++foundCount == kTargetCount) gameComplete();
}

void MakeUpFindLayer::updateLoadingBarProgress() {
  // Multiplied before dividing, since foundCount / 12 would be 0 in whole numbers until the end.
  // With 3 pieces found the goal is a quarter of kFull.
  const int goal = foundCount * static_cast<int>(LoadingBar::kFull) / kTargetCount;
  // Climbs one percent a call towards the goal, so the bar trails the count, and completion
  // doesn't wait for it.
  if (progressBar->percent() < static_cast<float>(goal)) progressBar->setPercent(progressBar->percent() + 1);
}

void MakeUpFindLayer::gameComplete() {
  playCompletionEffectOnArmature();
  reportCompletion();
}

// ---- The hint

void MakeUpFindLayer::onHintClickTouched() {
  // The button also reports the end of the touch that has disabled it.
  if (!findButton->isEnabled()) return;
  // The rest of 10 seconds begins with the touch, even when nothing is left to hint at.
  findButton->setEnabled(false);
  QVActionManager::delayCallFunction(this, kHintRestSeconds, [this] {
    findButton->setEnabled(true);
    QVActionManager::scaleUpAndDownNode(findButton, kReadyPulses);
  });
  const std::vector<Bone*> hidden = hiddenTargets();
  if (!hidden.empty()) onTargetHint(*hidden.front()->parentBone());
}

// Shows a group for a moment and hides it again. The steps are built from the last to the first,
// as each needs the one after it: fade in, linger for a second, fade away, leave `uncovered`.
void MakeUpFindLayer::onTargetHint(Bone& group) {
  for (Bone* piece : group.childBones()) {
    const auto cover = [this, piece] { uncovered.erase(piece); };
    const auto fadeAway = [piece, cover] { fadeBoneAuto(piece, kHintFadeStep, cover, true); };
    const auto linger = [this, fadeAway] {
      QVActionManager::delayCallFunction(this, kHintSeconds, fadeAway);
    };
    // Entered before the fade begins, so a touch can't find the piece while the hint is changing
    // its opacity. It can be found again once `cover` has run.
    uncovered.insert(piece);
    fadeBoneAuto(piece, kHintFadeStep, linger, false);
  }
}
