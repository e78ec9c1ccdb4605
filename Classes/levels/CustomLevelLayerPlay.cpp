// The level's tool board and its effects.
#include "Classes/levels/CustomLevelLayer.h"
#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/ParticleSystem.h"

namespace {

constexpr int kDoneEffectZ = 80;
constexpr int kArrowsZ = 100;
constexpr int kFlyingEffectZ = 200;

constexpr float kBoardArrivalSeconds = 0.35f;
constexpr float kFirstFallDelay = 0.03f;
// The falls of neighbouring tools overlap, since this is longer than the first waits between them.
constexpr float kFallSeconds = 0.35f;
constexpr float kOvershoot = 30;
constexpr float kSettleSeconds = 0.15f;

constexpr float kBoardSlideSeconds = 0.5f;
constexpr float kHiddenMargin = 10;
constexpr int kEnablePulses = 8;

constexpr float kFlightSeconds = 1;
constexpr Vec2 kAchievementRise{0, 80};
constexpr float kAchievementSeconds = 0.4f;

float designHeight() {
  return AdapterScreen::getInstance()->designSize.height;
}

void playSound(const std::string& effect) {
  AudioHelper::getInstance()->playSound(effect);
}

}  // namespace

// ---- The tool board

void CustomLevelLayer::setupToolsStartPosition(Ref<Sprite> board, std::vector<Ref<SpaTool>> tools) {
  // Without a board nothing is moved, and startToolAnimation then returns at once. Otherwise the
  // two belong together: this shifts board and tools by fixed distances, and the animation takes
  // the same distances back, so each has to run once and in this order.
  if (!board) return logAssert("toolBg is null!");
  flyInBoard = std::move(board);
  levelTools = std::move(tools);
  // A board 200 wide at x 100 waits at -100 and later slides right by 200.
  flyInBoard->setPosition(flyInBoard->position() - Vec2{flyInBoard->contentSize().width, 0});
  for (const Ref<SpaTool>& tool : levelTools) {
    tool->setPosition(tool->position() + Vec2{0, designHeight()});
    // A tall screen reaches up to where the lowest tool waits.
    tool->setVisible(false);
    refuseWhileDisabled(*tool);
  }
}

void CustomLevelLayer::startToolAnimation() {
  if (!flyInBoard) return;
  flyInBoard->run(moveBy(kBoardArrivalSeconds, {flyInBoard->contentSize().width, 0}));
  float wait = kFirstFallDelay;
  // Goes from the last tool to the first, so the lowest falls first and the others land above it.
  // The wait doubles each time: 0.03, 0.06, 0.12 and 0.24 seconds for four tools, on top of the
  // 0.35 that the board needs, so the fourth starts at 0.59.
  for (auto tool = levelTools.rbegin(); tool != levelTools.rend(); ++tool, wait *= 2) {
    const auto appear = [falling = tool->get()] {
      falling->setVisible(true);
      playSound(kToolFlySound);
    };
    (*tool)->run(sequence(delay(kBoardArrivalSeconds + wait), call(appear),
                          moveBy(kFallSeconds, {0, -(designHeight() + kOvershoot)}),
                          moveBy(kSettleSeconds, {0, kOvershoot})));
  }
}

// Moves to absolute places, unlike the fly-in, so a slide may be stopped halfway and turned round
// without the board drifting. A board 200 wide hides 210 to the left of where it is shown.
void CustomLevelLayer::setToolBoardVisiable(bool visible) {
  if (!toolBoard) return;
  const Vec2 shown = _G_GetPosition(0, designHeight() / 2, kBorderLeft, kBorderDesign);
  const Vec2 hidden = shown - Vec2{toolBoard->contentSize().width + kHiddenMargin, 0};
  toolBoard->stopAllActions();
  toolBoard->run(moveTo(kBoardSlideSeconds, visible ? shown : hidden));
}

void CustomLevelLayer::enableTool(SpaTool& tool) {
  tool.setEnable(true);
  QVActionManager::scaleUpAndDownNode(&tool, kEnablePulses);
}

bool CustomLevelLayer::setToolDone(SpaTool& tool, const std::string& starImage, bool fromSpriteFrame) {
  // A tool that still has target areas is not done.
  if (tool.getBoneRectCount() > 0) return false;
  playSound(kOneDoneSound);
  // The star doubles as the record that the tool is done, so a later call stops here and neither
  // disables nor restores the tool again.
  if (!addStar(tool, starImage, fromSpriteFrame)) return false;
  tool.setEnable(false);
  tool.restoreTool(false);
  return true;
}

bool CustomLevelLayer::addStar(SpaTool& tool, const std::string& starImage, bool fromSpriteFrame) {
  if (hasStar(tool)) return false;
  const Ref<Sprite> star = Sprite::create();
  star->setFrame(fromSpriteFrame ? frames().require(starImage) : SpriteFrame::load(starImage));
  // hasStar finds the star by this name; without it each call would add another.
  star->setName(kStarName);
  // The star's lower right corner sits on the lower right corner of the tool.
  star->setAnchor({1, 0});
  star->setPosition({tool.contentSize().width, 0});
  tool.addChild(star);
  return true;
}

// The base takes a total, so a level with 2 arrows that asks for 3 passes on 5.
void CustomLevelLayer::initArrowWithCount(int count) {
  ToolOwner::initArrowWithCount(arrowCount() + count);
}

void CustomLevelLayer::addArrowsNode(Ref<Node> node) {
  addToContentLayer(std::move(node), kArrowsZ, 0);
}

// ---- Effects

void CustomLevelLayer::playToolDoneEffectAt(Vec2 worldPoint) {
  QVActionManager::addBurst(*this, "particles/bigstep.plist", worldPoint, kDoneEffectZ);
  audio().playEffect(kShinySound);
}

// An armature without that bone gets neither burst nor sound.
void CustomLevelLayer::playToolDoneEffectOnBone(const std::string& boneName, Armature& armature,
                                                Vec2 fraction) {
  if (const Bone* bone = armature.bone(boneName)) playToolDoneEffectAt(pointOnBone(*bone, fraction));
}

void CustomLevelLayer::finishParticleEffect() {
  // The sound depends on the burst having been made.
  if (QVActionManager::addBurst(*uiLayer, "particles/level_all_done.plist", screenCentre(), kFlyingEffectZ)) {
    playSound("sounds/public/alldone.mp3");
  }
}

// A particle file that does not load ends it here, and `landed` is then not called. Otherwise
// `landed` runs before removeSelf, while the trail and its action still exist.
void CustomLevelLayer::flyParticles(const std::string& file, Vec2 from, Vec2 to, Callback<void()> landed) {
  const Ref<ParticleSystem> trail = ParticleSystem::create(file);
  if (!trail) return;
  trail->setPosition(from);
  trail->run(sequence(moveTo(kFlightSeconds, to), call(std::move(landed)), removeSelf()));
  addToUILayer(trail, kFlyingEffectZ);
  playSound("sounds/public/starsflash.mp3");
}

void CustomLevelLayer::raiseAHeart(Vec2 from, Vec2 to) {
  flyParticles("particles/heartfly.plist", from, to, {});
}

void CustomLevelLayer::raiseAStar(Vec2 from, Vec2 to) {
  // The flight ends half a slot to the left of `to`: 30 for a slot 60 wide, and nothing when there
  // are no slots.
  const float slotWidth = starSlots.empty() ? 0 : starSlots.front()->contentSize().width;
  flyParticles("particles/starfly.plist", from, to - Vec2{slotWidth / 2, 0}, [this] { placeStar(); });
}

void CustomLevelLayer::placeStar() {
  // Read when the trail lands and not when it sets off, so the slot matches the evaluation of that
  // moment. An evaluation of 2 fills starSlots[1]; 0, or more than there are slots, places
  // nothing.
  const int stars = getLevelEvaluation();
  if (stars < 1 || stars > std::ssize(starSlots)) return;
  const Ref<Sprite> star = Sprite::createWithFrameName("icon_star_1.png");
  if (!star) return;
  Sprite& slot = *starSlots[stars - 1];
  star->setPosition(slot.contentSize().centre());
  slot.addChild(star);
}

void CustomLevelLayer::raiseAchievement(Vec2 position, const std::string& text) {
  if (spareAchievementLabels.empty()) {
    const Ref<Label> fresh = Label::createWithBitmapFont(text, "fonts/jump_label_font.fnt");
    if (!fresh) return;
    addToUILayer(fresh);
    spareAchievementLabels.push_back(fresh);
  }
  Label& label = *spareAchievementLabels.front();
  spareAchievementLabels.pop_front();
  label.setText(text);
  // A reused label has faded out and risen by 80, so its opacity and position are set afresh.
  label.setOpacity(kOpaque);
  label.setPosition(position);
  label.run(sequence(together(moveBy(kAchievementSeconds, kAchievementRise), fadeOut(kAchievementSeconds)),
                     call([this, &label] { spareAchievementLabels.push_back(refTo(label)); })));
}
