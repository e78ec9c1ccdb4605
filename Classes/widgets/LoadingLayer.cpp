/*
 * Shows a picture or a spinner, asks for an ad once the fade and a short wait are over, and takes
 * all loading covers down when the request is refused. Each cover stands on two stacks:
 * `LoadingStack` groups those to dismiss together, and the back stack of the base class decides
 * which may close.
 */
#include "Classes/widgets/LoadingLayer.h"

#include "Classes/AdHelper.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/widgets/LoadingStack.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"

namespace {

constexpr int kSceneZ = 201;
constexpr float kFadeInSeconds = 0.15f;
constexpr float kSecondsBeforeRequest = 1;
constexpr float kSecondsAfterRequest = 1;
constexpr float kSecondsPerTurn = 3;
constexpr Color kDimColor{0, 0, 0, 100};
constexpr int kCountdownTag = 1;

}  // namespace

Ref<LoadingLayer> LoadingLayer::create(InterstitialType kind) {
  auto cover = std::make_shared<LoadingLayer>();
  return cover->init(kind) ? cover : nullptr;
}

Ref<LoadingLayer> LoadingLayer::createAndShowInRunningScene(InterstitialType kind) {
  Scene* scene = director().runningScene();
  if (!scene || scene->childNamed(kName)) return nullptr;

  auto cover = create(kind);
  if (!cover) logAssert("LoadingLayer create function return nullptr!");
  scene->addChild(cover, kSceneZ);
  return cover;
}

Ref<Sprite> LoadingLayer::createPicture() {
  constexpr float kBakedScale = 0.75f;
  Ref<Sprite> picture = Sprite::create("loading.png");
  // 1 / 0.75 shows the picture at about 1.33 times its own size.
  if (picture) picture->setScale(1 / kBakedScale);
  return picture;
}

LoadingLayer::~LoadingLayer() {
  logDebug("~LoadingLayer");
  LoadingStack::getInstance()->removeLoadingLayer(this);
}

bool LoadingLayer::init(InterstitialType kind) {
  loadingSprite = createPicture();
  // The picture is checked first, as `initWithColor` already puts the cover on the back stack.
  if (!loadingSprite || !initWithColor(kClear)) return false;

  loadingSprite->setOpacity(0);
  loadingSprite->setPosition(screenCentre());
  // Comes after the sprite has its position, which the spinner copies.
  if (kind == InterstitialType::RewardedVideo) showSpinner();
  addChild(loadingSprite);
  setName(kName);
  adKind = kind;

  LoadingStack::getInstance()->pushLoadingLayer(this);
  input().dispatch(kName, std::string(kStarted));
  return true;
}

void LoadingLayer::onEnter() {
  AdHelper::getInstance()->pauseBannerAds();
}

void LoadingLayer::onEnterTransitionDidFinish() {
  // The request goes out after 0.15 + 1 = 1.15 s. A refusal adds the 1 s countdown of
  // `dimissLayer`, which makes 2.15 s.
  loadingSprite->run(
      sequence(fadeIn(kFadeInSeconds), delay(kSecondsBeforeRequest), call([this] { requestAd(); })));
}

void LoadingLayer::onExit() {
  AdHelper::getInstance()->resumeBannerAds();
}

void LoadingLayer::dimissLayer(float seconds, const Callback<void()>& done) {
  logDebug("LoadingLayer::dimissLayer");
  // The tag lets the cover whose countdown ends first cancel the countdowns of the others.
  run(sequence(delay(seconds), call([this, done] { dismissAll(done); })), kCountdownTag);
}

void LoadingLayer::showSpinner() {
  const auto dim = ColorLayer::create(kDimColor);
  addChild(dim);
  // Hidden but kept, because the action that leads to `requestAd` runs on this sprite.
  loadingSprite->setVisible(false);

  const auto spinner = Sprite::create("progress.png");
  if (!spinner) return;
  spinner->setPosition(loadingSprite->position());
  spinner->run(repeatForever(rotateBy(kSecondsPerTurn, -360)));
  dim->addChild(spinner);
}

void LoadingLayer::requestAd() {
  if (AdHelper::getInstance()->requestInterstitialAds(adKind)) return;
  dimissLayer(kSecondsAfterRequest, [this] { adNotShownCallback(adKind); });
}

void LoadingLayer::dismissAll(const Callback<void()>& done) {
  input().dispatch(kName, std::string(kDismissed));
  logDebug("LoadingLayer::dispatchCustomEvent");

  // Taken off first, so that a cover which a close callback makes gets its own time.
  std::vector<Ref<LoadingLayer>> covers;
  while (LoadingLayer* cover = LoadingStack::getInstance()->popLoadingLayer()) covers.push_back(refTo(cover));
  // The newest comes first, as only the topmost cover can close and each one that goes uncovers
  // the next. The references keep the covers alive while close callbacks run.
  for (const Ref<LoadingLayer>& cover : covers) {
    cover->loadingSprite->stopAllActions();
    while (cover->hasAction(kCountdownTag)) cover->stopAction(kCountdownTag);
    cover->closeWhenTopmost();
  }
  // The loop has normally closed this cover already, and then the call just runs `done`. If
  // another cover still stands above it, `done` waits until this one can close.
  closeWhenTopmost(done);
}
