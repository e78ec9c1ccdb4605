#include "Classes/utils/QVActionManager.h"

#include "Classes/utils/NodraHelper3.h"
#include "engine/audio/Audio.h"
#include "engine/scene/ParticleSystem.h"

namespace {

constexpr float kShakeReach = 10;
constexpr float kSidewaysShakeSeconds = 0.03f;
constexpr float kUprightShakeSeconds = 0.04f;
constexpr int kScreenShakes = 2;
constexpr float kWobbleDegrees = 10;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.15f;
constexpr float kSpinSeconds = 0.35f;
constexpr float kSettleSeconds = 0.05f;
constexpr float kFadeStepSeconds = 0.1f;
constexpr float kFireSeconds = 3;
constexpr Vec2 kBlinkSpread{0.4f, 0.5f};
constexpr float kSecondsPerFrame = 0.2f;

void runOn(Node* node, Action action, int tag = kNoTag) {
  if (node) node->run(std::move(action), tag);
}

Action swing(Vec2 reach, float seconds) {
  return sequence(moveBy(seconds, reach), moveBy(2 * seconds, reach * -2), moveBy(seconds, reach));
}

Action pulse(float seconds, float scale) {
  return sequence(scaleTo(seconds, scale), scaleTo(seconds, 1));
}

}  // namespace

void QVActionManager::delayCallFunction(Node* node, float seconds, Callback<void()> function) {
  runOn(node, sequence(delay(seconds), call(std::move(function))));
}

void QVActionManager::delayPlaySoundEffect(Node* node, const std::string& file, float seconds) {
  delayCallFunction(node, seconds, [file] { audio().playEffect(file); });
}

Ref<ParticleSystem> QVActionManager::addBurst(Node& parent, const std::string& file, Vec2 worldPoint, int z) {
  auto burst = ParticleSystem::create(file);
  if (!burst) return nullptr;
  burst->setPosition(parent.toLocal(worldPoint));
  burst->setRemovesWhenFinished(true);
  parent.addChild(burst, z);
  return burst;
}

void QVActionManager::playToolDoneEffectAt(Node* parent, Vec2 worldPoint, int z) {
  if (!parent) return;
  addBurst(*parent, "particles/smallstep.plist", worldPoint, z);
  audio().playEffect("sounds/public/shiny.mp3");
}

void QVActionManager::shakeNode(Node* node, float strength, int times) {
  runOn(node, repeat(swing({-kShakeReach * strength, 0}, kSidewaysShakeSeconds * strength), times));
}

void QVActionManager::shakeScreen(Node* node, float strength) {
  shakeNode(node, strength, kScreenShakes);
  runOn(node, repeat(swing({0, kShakeReach * strength}, kUprightShakeSeconds * strength), kScreenShakes));
}

void QVActionManager::RotateNode(Node* node, float seconds, int times) {
  runOn(node, repeat(sequence(rotateBy(seconds, -kWobbleDegrees), rotateBy(seconds, kWobbleDegrees)), times));
}

void QVActionManager::scaleUpAndDownNode(Node* node, int times) {
  runOn(node, repeat(pulse(kPulseSeconds, kPulseScale), times));
}

void QVActionManager::scaleUpAndDownNodeForever(Node* node, float seconds, float scale) {
  if (node && !node->hasAction(kPulseTag)) node->run(repeatForever(pulse(seconds, scale)), kPulseTag);
}

void QVActionManager::ScaleAndRotateIn(Node* node) {
  runOn(node, sequence(scaleTo(kSpinSeconds, kPulseScale), scaleTo(kSettleSeconds, 1)));
  runOn(node, rotateBy(kSpinSeconds, 360));
}

Action QVActionManager::getJellyAction() {
  return sequence(scaleTo(0.13f, {1, 0.9f}), scaleTo(0.11f, {0.92f, 1}), scaleTo(0.1f, {1, 0.96f}),
                  scaleTo(0.09f, {0.98f, 1}), scaleTo(0.08f, {1, 0.99f}), scaleTo(0.07f, {0.99f, 1}));
}

int QVActionManager::fadeNode(Node* node, float step, bool fadeOut) {
  if (!node) return -1;
  const int opacity = std::clamp(static_cast<int>(node->opacity() + (fadeOut ? -step : step)), 0, kOpaque);
  node->setOpacity(opacity);
  return opacity;
}

void QVActionManager::fadeNodeAuto(Node* node, float step, Callback<void()> done, bool fadeOut) {
  const auto fadeOneStep = [node, step, done = std::move(done), fadeOut] {
    if (fadeNode(node, step, fadeOut) != (fadeOut ? 0 : kOpaque)) return;
    node->stopAction(kFadeTag);
    done();
  };
  runOn(node, repeatForever(sequence(delay(kFadeStepSeconds), call(fadeOneStep))), kFadeTag);
}

void QVActionManager::fireAnimation(Node* node, Callback<void()> done, int z, bool removeAtEnd) {
  if (!node) return;
  Ref<Node> fire = ParticleSystem::create("Particle/bigfire.plist");
  if (!fire) fire = Node::create();  // `done` is still due

  const Vec2 half = node->contentSize().centre();
  auto steps = actionList(moveBy(kFireSeconds, {0, half.y}), call(std::move(done)));
  if (removeAtEnd) steps.push_back(removeSelf());
  fire->setPosition({half.x, -half.y});
  fire->run(sequence(std::move(steps)));
  node->addChild(fire, z);
}

void QVActionManager::showParticle(Node* node, Node* parent, int z) {
  if (!node || !parent) return;
  const auto stars = addBurst(*parent, "Particle/starBlink.plist", NodraHelper3::getNodeCenterWorld(node), z);
  if (stars) stars->setPositionVariance(node->contentSize().at(kBlinkSpread));
}

FrameAnimation QVActionManager::getFrameAnimation(const std::string& prefix, int count, int loops) {
  FrameAnimation animation{.secondsPerFrame = kSecondsPerFrame, .loops = loops};
  for (int number = 1; number <= count; ++number) {
    auto frame = SpriteFrame::load(prefix + std::to_string(number) + ".png");
    if (frame) animation.frames.push_back(std::move(frame));
  }
  return animation;
}
