/*
 * Drives a popup through its life with a small state machine, in which enter() is the one place
 * that turns a state into visibility and touch handling. Opening and closing animate the scale of
 * an empty node, zoom, and drawTree() applies that scale when the popup is drawn, while the real
 * nodes keep theirs. The end of each scaling action moves the state on, so stopping the action
 * also cancels what was to follow it. Touches pass through claimTouch(), which tries the close
 * bone first and then offers the finger to the derived game.
 */
#include "Classes/levels/minigames/PopupFrame.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr int kMaskZ = -1;
constexpr int kSwipeHintZ = 20;
constexpr int kOwnEffectZ = 30;
constexpr int kCompletionEffectZ = 100;
constexpr int kArmatureCompletionEffectZ = 30;
constexpr int kShieldZ = 10000;

constexpr int kMaskAlpha = 100;
constexpr float kMaskFadeSeconds = 0.35f;
constexpr float kScaleInSeconds = 0.5f;
constexpr float kHideSeconds = 0.5f;
constexpr float kDismissSeconds = 0.75f;
constexpr float kToolGrowSeconds = 0.3f;

}  // namespace

// ---- Building

PopupFrame::PopupFrame(PopupOptions options) : options(std::move(options)) {}

bool PopupFrame::init() {
  if (!SecondLevelBaseLayer::init()) return false;
  if (options.embedded) contentNode->setPosition({});
  maskLayer->setOpacity(options.embedded ? 0 : kMaskAlpha);
  addChild(maskLayer, kMaskZ);
  // zoom sits where the content node sits, which makes that point the centre of the scaling.
  zoom->setPosition(contentNode->position());
  // An embedded popup starts at full size. Its scale-in then runs from 1 to 1: nothing moves, but
  // startGame() still waits the 0.5 seconds.
  zoom->setScale(options.scalesInAtFirst && !options.embedded ? 0.f : 1.f);
  addChild(zoom);
  addChild(swipePrompt, kSwipeHintZ);

  // The listeners must exist before the first enter(), which switches the shield and the mask
  // listener.
  initTouchEvent();
  enter(State::Built);
  if (!initMainArmature()) return false;
  // Comes after the armature, because what a popup builds here may look up its bones.
  initUI();
  return true;
}

bool PopupFrame::initMainArmature() {
  mainArmature = Armature::create(options.armature);
  if (!mainArmature) return false;
  std::visit([this](const auto& movement) { mainArmature->play(movement); }, options.firstMovement);
  // The first play() selects the movement by name or index; its index is then used to hold it in
  // the first pose.
  if (!options.keepsPlaying) mainArmature->playAndStop(mainArmature->movementIndex());
  // The bone may be absent; isOnCloseBone() then answers false for every point.
  closeBone = mainArmature->findBone("btnClose");

  if (options.inContentNode) {
    contentNode->addChild(mainArmature, options.armatureZ);
  } else {
    mainArmature->setPosition(contentNode->position());
    addChild(mainArmature);
  }
  return true;
}

Ref<QVArmature> PopupFrame::addArmature(const std::string& movement, int z) {
  Ref<QVArmature> armature = QVArmature::create(options.armature);
  armature->playAndStop(movement);
  contentNode->addChild(armature, z);
  return armature;
}

void PopupFrame::addTools(std::span<const ToolSlot> slots, const ToolEntrance& entrance) {
  float wait = entrance.firstDelay;
  for (const ToolSlot& slot : slots) {
    const Ref<SpaTool> tool =
        makeTool(slot, entrance.looks.empty() ? options.armature : entrance.looks, *mainArmature);
    // A tool that cannot be made is skipped and uses up no entrance time.
    if (!tool) continue;
    if (const Bone* place = slot.place.empty() ? nullptr : mainArmature->bone(slot.place)) {
      // The bone gives a world point, but the tool is a child of the content node and needs that
      // node's coordinates.
      tool->setPosition(contentNode->toLocal(pointOnBone(*place)));
    }
    initToolDelegate(*tool);
    refuseWhileDisabled(*tool);
    contentNode->addChild(tool, entrance.z);
    tools.push_back(tool);

    if (!entrance.growsIn) continue;
    tool->setScale(0);
    // With the default delays, the third tool starts to grow at 0.4 seconds and has its full size
    // at 0.7.
    tool->run(sequence(delay(wait), scaleTo(kToolGrowSeconds, 1)));
    wait += entrance.stagger;
  }
}

// ---- Opening and closing

void PopupFrame::showInNode(Node& parent, int z) {
  parent.addChild(refTo(*this), z);
}

void PopupFrame::onEnterTransitionDidFinish() {
  // Coming on stage again in a later state does not replay the opening.
  if (state == State::Built) startAnimation();
}

void PopupFrame::onExit() {
  SecondLevelBaseLayer::onExit();
  if (!options.logsExitAs.empty()) logDebug("%s::onExit", options.logsExitAs.c_str());
}

void PopupFrame::startAnimation() {
  if (!options.embedded) audio().playEffect(kPopUpOpenSound);
  scaleIn();
}

void PopupFrame::show() {
  if (state == State::Dismissing) return;
  if (options.logsMovementOnShow) logDebug("index: %d", mainArmature->movementIndex());
  audio().playEffect(kPopUpOpenSound);
  // When it is already open or opening, a call to show() only plays the sound. While it is hiding,
  // the call goes on to scaleIn(), which stops the running scale-out, so that hide never reports
  // itself closed.
  if (state == State::Opening || state == State::Open) return;

  maskLayer->stopAllActions();
  if (!options.embedded) {
    options.maskFadesBackIn ? maskLayer->run(fadeTo(kMaskFadeSeconds, kMaskAlpha))
                            : maskLayer->setOpacity(kMaskAlpha);
  }
  scaleIn();
}

void PopupFrame::scaleIn() {
  enter(State::Opening);
  // Dropping the old action first keeps its closing callback from firing during the opening. The
  // new scaling goes on from whatever size the popup has reached.
  zoom->stopAllActions();
  zoom->run(sequence(scaleTo(kScaleInSeconds, 1, Ease::BackOut), call([this] { onScaledIn(); })));
}

void PopupFrame::onScaledIn() {
  enter(State::Open);
  // std::exchange returns the old value: false the first time, which starts the game, and true
  // afterwards, which only resumes it.
  if (!std::exchange(started, true)) return startGame();
  if (options.pausesWhileHidden) mainArmature->resumeAnimation();
  onReopened();
}

void PopupFrame::hide() {
  // Before the opening, or when already closing or hidden, there is nothing to hide, and no
  // closing report is made.
  if (state != State::Opening && state != State::Open) return;
  maskLayer->stopAllActions();
  maskLayer->run(fadeOut(kMaskFadeSeconds));
  if (options.pausesWhileHidden) mainArmature->pauseAnimation();
  scaleOut(State::Hiding, kHideSeconds, [this] {
    enter(State::Hidden);
    reportClosed();
  });
}

void PopupFrame::disMiss() {
  if (state == State::Dismissing) return;
  audio().playEffect(kPopUpCloseSound);
  if (options.logsDismissal) logDebug("disMiss");
  // An unfinished game is only hidden, so its progress stays for the next show().
  if (!completed) return hide();
  scaleOut(State::Dismissing, kDismissSeconds, [this] {
    // The report goes first, since removal from the parent may release the last reference to the
    // popup.
    reportClosed();
    removeFromParent();
  });
}

void PopupFrame::scaleOut(State next, float seconds, Callback<void()> done) {
  zoom->stopAllActions();
  zoom->run(sequence(scaleTo(seconds, 0, Ease::BackIn), call(std::move(done))));
  enter(next);
  // Called after the state has changed, so an override already finds isOpen() false.
  onClosing();
}

// A game can be won while its popup hides, and is then dismissed as well.
void PopupFrame::reportClosed() {
  // A win that was reported when the popup hid is not reported again at its dismissal. Closings of
  // an unfinished game skip the flag and report false each time.
  if (completed && std::exchange(reportedCompletion, true)) return;
  closedCallback(completed);
}

void PopupFrame::enter(State next) {
  state = next;
  // While it opens, the mask takes touches even when the popup's own game still waits.
  const bool takesTouches = state == State::Opening || playsOwnTouches();
  // An embedded step leaves the mask listener off, so that touches can still reach the popup
  // around it.
  maskTouchListener.setEnabled(takesTouches && !options.embedded);
  // With its tools answering, the popup's own listener refuses touches in place of the shield.
  const bool toolsAnswer = options.toolsAnswerWhileScaling;
  // The shield is needed only while the game waits for the scaling to end; otherwise tools could
  // be picked up too early.
  openingShield.setEnabled(state == State::Opening && waitsWhileOpening() && !toolsAnswer);
  setVisible(state != State::Hidden);
  setHearsTouches(takesTouches || (state == State::Hiding && toolsAnswer));
  swipePrompt->setVisible(takesTouches);
}

bool PopupFrame::waitsWhileOpening() const {
  // An embedded popup does not visibly grow, so it has no reason to wait.
  return !options.listensWhileOpening && !options.embedded;
}

bool PopupFrame::playsOwnTouches() const {
  return state == State::Open || (state == State::Opening && !waitsWhileOpening()) ||
         (state == State::Hiding && options.listensWhileHiding);
}

bool PopupFrame::markCompleted() {
  return !std::exchange(completed, true);
}

void PopupFrame::drawTree(DrawList& list, const Transform& toWorld, float /*opacity*/) {
  // Moves the zoom point to the origin, scales, and moves it back. At scale 0.5, a child 100 units
  // right of that point is drawn 50 units right of it; at scale 1 the two offsets cancel out. The
  // mask is drawn without the zoom, so it covers the same area throughout.
  const Transform zoomed = toWorld * zoom->transform() * Transform{.offset = -zoom->position()};
  for (const Ref<Node>& child : children()) child->visit(list, child == maskLayer ? toWorld : zoomed);
}

// ---- Touches

void PopupFrame::initTouchEvent() {
  listen(TouchListener{.onBegan = [this](const Touch& touch) { return claimTouch(touch); },
                       .onMoved =
                           [this](const Touch& touch) {
                             if (followedFinger == touch.id) onTouchMoved(touch);
                           },
                       .onEnded =
                           [this](const Touch& touch) {
                             if (followedFinger != touch.id) return;
                             // Released before the handler runs, so that if the handler closes the
                             // popup, a cancellation of this same finger is not taken for a second
                             // end.
                             followedFinger.reset();
                             onTouchEnded(touch);
                           }});
  const Ref<Node> shield = Node::create();
  // Claims every touch it gets. It lies far above the other children, so while enabled it hears
  // touches before the tools do.
  openingShield = shield->listen(TouchListener{.onBegan = [](const Touch&) { return true; }});
  addChild(shield, kShieldZ);
}

bool PopupFrame::claimTouch(const Touch& touch) {
  // The state is tested here too, because the listener can hear touches at times when only the
  // tools should answer.
  if (!playsOwnTouches()) return false;
  if (getTouchEnable() && isOnCloseBone(touch.location)) {
    audio().playEffect(kPickedSound);
    onCloseTouched();
    // With this option the touch goes on to the game below, even though the close handler has
    // already run.
    if (!options.closingTouchPlaysOn) return true;
  }
  const bool offered =
      getTouchEnable() && (!completed || options.takesTouchesWhenComplete) && !followedFinger;
  // A touch that the game refuses is still claimed, so it does not fall through to what lies under
  // the popup. Only an embedded step lets it pass on.
  if (!offered || !onTouchBegan(touch)) return !options.embedded;
  followedFinger = touch.id;
  return true;
}

bool PopupFrame::isOnCloseBone(Vec2 location) const {
  if (completed && !options.takesTouchesWhenComplete) return false;
  return closeBone && canClose() && NodraHelper3::isPointInBone(closeBone, location);
}

void PopupFrame::onToolDown(SpaTool& tool, Vec2 /*point*/) {
  audio().playEffect(kPickedSound);
  showArrows(tool, mainArmature.get());
}

void PopupFrame::onToolUp(SpaTool& /*tool*/, Vec2 /*point*/) {
  resetArrows();
}

// ---- A swipe

void PopupFrame::hintRotate(bool show, Vec2 worldPoint) {
  // Taking the old hint away first allows a second call to move it to another point.
  swipePrompt->hideHint();
  if (show) swipePrompt->showHint(worldPoint);
}

void PopupFrame::hintRotate(bool show) {
  const Bone* bone = show ? mainArmature->bone("masca_bar") : nullptr;
  // Without that bone no hint is shown, and an earlier one is still taken away.
  hintRotate(bone != nullptr, bone ? pointOnBone(*bone) : Vec2());
}

void PopupFrame::startGestureRecognize(SwipePrompt::OtherTouches others) {
  swipePrompt->await([this] { gestureCallBack(); }, others);
}

// ---- Effects

void PopupFrame::playToolDoneEffectAt(Vec2 worldPoint) {
  // The particle system is made at the first burst and then reused, so a new burst cuts short one
  // that is still running.
  if (!effectParticle) addChild(effectParticle = ParticleSystem::create(options.doneParticles), kOwnEffectZ);
  if (effectParticle) {
    effectParticle->setPosition(toLocal(worldPoint));
    effectParticle->restart();
  }
  audio().playEffect(kShinySound);
}

void PopupFrame::playToolDoneEffectOnBone(const std::string& boneName, Armature& armature, Vec2 fraction) {
  const Bone* bone = armature.findBone(boneName);
  Node* picture = bone ? bone->displayNode() : nullptr;
  if (!picture) return logAssert("can not find bone: " + boneName);  // there is no point to burst at
  playToolDoneEffectAt(NodraHelper3::getNodePercentWorld(picture, fraction));
}

void PopupFrame::playCompletionEffect() {
  QVActionManager::playToolDoneEffectAt(this, AdapterScreen::getInstance()->designSize.centre(),
                                        kCompletionEffectZ);
}

void PopupFrame::playCompletionEffectOnArmature() {
  QVActionManager::playToolDoneEffectAt(mainArmature.get(), AdapterScreen::getInstance()->designSize.centre(),
                                        kArmatureCompletionEffectZ);
}
