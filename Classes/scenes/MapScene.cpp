/*
 * Runs the level map: level buttons, the hearts won, dialogs and the way into a level. The map box
 * lies on the background layer and zooms with the picture, while the counter and the menu buttons
 * lie on the UI layer and keep their size. A tapped level turns `clickable` off, zooms in and,
 * after a delay, goes through the loading scene to the level. A tapped heart sends small hearts to
 * the counter, and the last one to land pays the reward. Level numbers count from 1 and level
 * indexes from 0.
 */
#include "Classes/scenes/MapScene.h"

#include "Classes/AdHelper.h"
#include "Classes/AudioHelper.h"
#include "Classes/DataHelper.h"
#include "Classes/GameTables.h"
#include "Classes/levels/HeartBank.h"
#include "Classes/levels/HeartCounter.h"
#include "Classes/scenes/AsyncLoadResourcesLayer.h"
#include "Classes/scenes/HomeScene.h"
#include "Classes/scenes/LevelScene.h"
#include "Classes/scenes/Menus.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "Classes/widgets/BackStack.h"
#include "Classes/widgets/LoadingLayer.h"
#include "Classes/widgets/QVNoVideoPopup.h"
#include "Classes/widgets/QVWatchVideoPopup.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "services/Analytics.h"
#include "services/PWLInternalLibManager.h"

namespace {

// Ordered by level index, as `go2LevelScene` looks them up by it. A missing entry would still
// compile and leave a null name at the end.
constexpr std::array<const char*, kLevelCount> LEVEL_SCREEN_EVENTS{
    "velunia1.0_core_shopping",   "velunia1.0_core_checkout", "velunia1.0_core_cleanroom",
    "velunia1.0_core_repairoven", "velunia1.0_core_drawcard", "velunia1.0_core_makeup",
    "velunia1.0_core_dressup",    "velunia1.0_core_makefood",
};

constexpr int kMapBoxZ = 50;
constexpr int kGiftOfferZ = 100;
constexpr int kNoVideoZ = 101;
constexpr int kHeartChangeZ = 110;

constexpr int kWobbleTag = 6666;
constexpr float kWobbleDegrees = 4;
constexpr float kWobbleSeconds = 1;
constexpr float kGiftPulseScale = 1.1f;
constexpr float kGiftPulseSeconds = 1.15f;
constexpr float kHeartPulseScale = 1.2f;
constexpr float kHeartPulseSeconds = 1;

constexpr float kZoomSeconds = 1;
constexpr float kStarsScale = 0.7f;  // of the zoom
// Longer than the zoom of 1 second, which leaves 1.5 seconds for the stars to be seen.
constexpr float kSecondsBeforeLevel = 2.5f;
constexpr float kLeaveFadeSeconds = 0.5f;
constexpr float kArriveFadeSeconds = 1;

constexpr const char* kLevelAnimationTimer = "updateLevelAnimation";
constexpr float kLevelAnimationSeconds = 3;

constexpr int kFlyingHearts = 5;
constexpr float kSecondsBetweenHearts = 0.2f;
constexpr float kFlightSeconds = 0.35f;

// A button grows to nine tenths of a narrow screen's width, and to less of a wider one's.
float zoomFactor(float screenWidth, float buttonWidth) {
  constexpr float kNarrowWidth = 640;
  constexpr float kWideWidth = 768;
  // Runs from 0 at a width of 640 to 1 at 768. A button 160 wide is scaled by 640 / 160 * 0.9 =
  // 3.6 on the first screen and by 768 / 160 * 0.5 * 0.9 = 2.16 on the second.
  const float wideness = (screenWidth - kNarrowWidth) / (kWideWidth - kNarrowWidth);
  return screenWidth / buttonWidth * (1 - wideness * 0.5f) * 0.9f;
}

}  // namespace

MapScene::MapScene() {
  director().purgeCaches();
}

// ---- Building

bool MapScene::init() {
  if (!initWithFile("ui/map.ExportJson") || !rootWidget) return false;
  logDebug("mapscene init1");
  setBackground("map_scene/map_bg.png");
  loadingImage = Menus::preloadLoadingImage();
  if (auto* sound = requireWidget<CheckBox>(rootWidget, "btn_sound")) {
    // A selected box means muted, the same sense in which `checkboxCallback` reads it.
    sound->setSelected(AudioHelper::getInstance()->isMute());
  }

  logDebug("mapscene init2");
  const Ref<Layout> box = Layout::load("ui/map_box.ExportJson");
  totalHeartText = requireWidget<Text>(rootWidget, "total_heart_text");
  // Both are needed from here on: the buttons are looked up in the box, and the balance is written
  // into the text.
  if (!box || !totalHeartText) return false;
  mapBox = box.get();
  addToBgLayer(box, kMapBoxZ);

  logDebug("mapscene init3");
  reloadLevelButtons();
  showBalance();

  logDebug("mapscene init4");
  initButtons();
  initMapRole();
  logDebug("mapscene init5");
  return true;
}

void MapScene::initButtons() {
  const auto clicked = [this](Widget& sender, TouchPhase phase) { clickedCallback(sender, phase); };
  setBtnClickCall(rootWidget, clicked);
  // Sets the handler of the buttons directly under the box, and it runs after
  // `reloadLevelButtons`. A level button placed directly there as a `Button` would lose its own
  // handler.
  setBtnClickCall(mapBox, clicked);
  setCheckBoxEvent(rootWidget, [this](CheckBox& box, CheckBoxEvent event) { checkboxCallback(box, event); });
  if (auto* gifts = mapBox->find<Widget>("btn_freegifts")) {
    // Wired by name, since `setBtnClickCall` reaches direct children only.
    gifts->onTouch = clicked;
    QVActionManager::scaleUpAndDownNodeForever(gifts, kGiftPulseSeconds, kGiftPulseScale);
  }
}

void MapScene::initMapRole() {
  Node* place = mapBox->find("maprole_position");
  const Ref<Armature> role = place ? Armature::create("maprole") : nullptr;
  // The figure is decoration: without its place or its armature the map opens all the same.
  if (!role) return;
  // The figure becomes a child of the place, so its position is given in the place's own
  // coordinates.
  role->setPosition(place->contentSize().centre());
  role->play("close_eyes");
  place->addChild(role);
}

void MapScene::reloadLevelButtons() {
  // The number becomes part of the widget names, such as "btn_level1" and "btn_heart_1". This also
  // runs again after a reset, so each step has to bear being repeated.
  for (int number = 1; number <= kLevelCount; ++number) {
    if (auto* button = mapBox->find<Widget>(formatText("btn_level%d", number))) {
      button->onTouch = [this](Widget& sender, TouchPhase phase) { levelBtnClickedCallback(sender, phase); };
      playRotateAction(*button);
    }
    reloadHeartButton(number);
  }
}

void MapScene::reloadHeartButton(int levelNumber) {
  const std::string name = formatText("btn_heart_%d", levelNumber);
  logDebug("lLevelBtnHeartName: %s", name.c_str());
  Widget* heart = requireWidget(mapBox, name);
  if (!heart) return;

  // At most one level has a reward waiting, so at most one heart is shown.
  const bool isPending = HeartBank::pendingLevelNumber() == levelNumber;
  heart->setVisible(isPending);
  // Takes away a handler left from an earlier call, for a heart that is no longer due.
  heart->onTouch = nullptr;
  if (!isPending) return;
  heart->onTouch = [this](Widget& sender, TouchPhase phase) { heartBtnClickedCallback(sender, phase); };
  QVActionManager::scaleUpAndDownNodeForever(heart, kHeartPulseSeconds, kHeartPulseScale);
}

void MapScene::playRotateAction(Node& node) {
  // The tag marks a node that is already wobbling, so a reload does not stack a second wobble on
  // it.
  if (node.hasAction(kWobbleTag)) return;
  // Starts at 2 degrees, then swings to -4 and back to 4, one second each way.
  node.setRotation(kWobbleDegrees / 2);
  node.run(repeatForever(sequence(rotateTo(kWobbleSeconds, -kWobbleDegrees, Ease::SineInOut),
                                  rotateTo(kWobbleSeconds, kWobbleDegrees, Ease::SineInOut))),
           kWobbleTag);
}

// ---- On stage

void MapScene::onEnter() {
  StudioLayer::onEnter();
  AdHelper::getInstance()->requestAds();
  Menus::playMusic();
}

void MapScene::onEnterTransitionDidFinish() {
  StudioLayer::onEnterTransitionDidFinish();
  // The name is the handle by which `onExit` stops the timer again.
  timers().schedule(kLevelAnimationTimer, kLevelAnimationSeconds, &MapScene::updateLevelAnimation);
  Analytics::getInstance()->sendScreenEvent("velunia1.0_map");
}

void MapScene::onExit() {
  timers().unschedule(kLevelAnimationTimer);
  AdHelper::getInstance()->removeAds();
  // Claims the reward here as well, so that it does not depend on the heart being tapped or on the
  // flying hearts landing before the map is left.
  addLastLevelReward();
  StudioLayer::onExit();
}

bool MapScene::isListening() const {
  // A cover swallows new touches, but not the release of a finger that was down before it came.
  return clickable && !BackStack::getInstance()->getTopBackLayer();
}

// ---- Into a level

void MapScene::levelBtnClickedCallback(Widget& sender, TouchPhase phase) {
  if (phase != TouchPhase::Ended || !isListening()) return;
  const int number = sender.tag();
  Analytics::getInstance()->sendEvent(formatText("lv%d_V1.0_entry", number), "");
  // Stays off from here on, so no second level can be started and no dialog opened during the zoom
  // and the delay.
  clickable = false;
  levelBtnTouchAnimation(sender);
  // The tag is the level's number; the scene wants its index, so level 1 becomes 0.
  QVActionManager::delayCallFunction(this, kSecondsBeforeLevel, [number] { go2LevelScene(number - 1); });
  audio().playEffect("sounds/public/levelbutton.mp3");
}

void MapScene::levelBtnTouchAnimation(Widget& button) {
  const float zoom = zoomFactor(contentSize().width, button.contentSize().width);
  // How far the layer must move, before zooming, to bring the button to the middle. The zoom
  // stretches this distance too, hence `toCentre * zoom` below: a button 100 left of the middle
  // stands 300 left of it at zoom 3, so the layer moves 300 to the right.
  const Vec2 toCentre =
      NodraHelper3::getNodeCenterWorld(backgroundSprite) - NodraHelper3::getNodeCenterWorld(&button);
  const auto sparkle = [this, &button, zoom] {
    // The stars go on the UI layer, which is not zoomed, so the zoom is put into their scale: 0.7
    // * 3 = 2.1 for a zoom of 3.
    Menus::burst(*uiLayer, "particles/SelectedStars.plist", button, kStarsScale * zoom);
    audio().playEffect("sounds/0007/SelectedStars.mp3");
  };
  bgLayer->run(sequence(together(scaleTo(kZoomSeconds, zoom, Ease::SineInOut),
                                 moveBy(kZoomSeconds, toCentre * zoom, Ease::SineInOut)),
                        call(sparkle)));
}

void MapScene::go2LevelScene(int levelIndex) {
  director().purgeCaches();
  Analytics::getInstance()->sendScreenEvent(LEVEL_SCREEN_EVENTS.at(levelIndex));
  // Handed to the loading scene as its `done`, so the level is built after its armature files are
  // there.
  const auto showLevel = [levelIndex] {
    // A level whose files are missing or damaged, each logged, cannot be built: the child is taken back to
    // the map rather than left before the loading card.
    const auto makeLevel = [levelIndex] {
      Ref<Scene> level = LevelScene::createScene(levelIndex);
      if (!level) LevelScene::backToMapScene();
      return level;
    };
    // Passes the maker instead of a finished scene.
    director().replaceScene(makeLevel, kArriveFadeSeconds);
  };
  director().replaceScene(
      AsyncLoadResourcesLayer::scene(LEVEL_RESOURCE_LISTS.levels.at(levelIndex), showLevel, true),
      kLeaveFadeSeconds);
}

// ---- Hearts

void MapScene::heartBtnClickedCallback(Widget& sender, TouchPhase phase) {
  if (phase != TouchPhase::Ended) return;
  audio().playEffect("sounds/public/starsflash.mp3");
  // The tapped heart gives way to the flying ones; its place can still be read on the next line.
  sender.setVisible(false);
  addScoreAnimationOnUI(NodraHelper3::getNodeCenterWorld(&sender), kFlyingHearts);
}

void MapScene::addScoreAnimationOnUI(Vec2 worldPoint, int count) {
  // Both ends of the flight are turned from world points into this layer's coordinates, as the
  // heart may lie on the zoomable map and the counter on the UI layer.
  const Vec2 counter = toLocal(NodraHelper3::getNodeCenterWorld(totalHeartText));
  for (int index = 0; index < count; ++index) {
    const Ref<Sprite> heart = NodraHelper3::AddSprite("levels/public/box_6.png", uiLayer);
    // If the picture is missing, nothing lands, so neither the payment nor the refresh happens
    // here. `onExit` still claims the reward.
    if (!heart) return;
    const auto land = [this, isLast = index == count - 1] {
      // Five hearts fly for one reward, so payment and refresh hang on the last.
      if (!isLast) return;
      // Paid before the counter is refreshed, so that it can show the new balance.
      addLastLevelReward();
      refreshHearts();
    };
    heart->setPosition(toLocal(worldPoint));
    // Heart 0 leaves at once and heart 4 after 4 * 0.2 = 0.8 seconds; with 0.35 seconds of flight
    // the last one lands after 1.15 seconds.
    heart->run(sequence(delay(kSecondsBetweenHearts * static_cast<float>(index)),
                        call([] { audio().playEffect("sounds/0007/heartfly.mp3"); }),
                        moveTo(kFlightSeconds, counter), removeSelf(), call(land)));
  }
}

void MapScene::addLastLevelReward() {
  HeartBank::payPendingReward();
}

void MapScene::refreshHearts() {
  audio().playEffect("sounds/0007/heartadd.mp3");
  refreshHeartCounter(*totalHeartText, *uiLayer, kHeartChangeZ);
}

void MapScene::showBalance() {
  // Writes the number without sound or effect, for building the map and after a reset;
  // `refreshHearts` is for a gain.
  totalHeartText->setText(std::to_string(HeartBank::balance()));
}

void MapScene::playHeartAnimationAt(Vec2 worldPoint, Armature::MovementCallback movementHandler) {
  const Ref<Armature> heart = Armature::create("heart");
  // Without the armature the handler is never called, so a caller must not let a needed step
  // depend on it.
  if (!heart) return;
  heart->setPosition(toLocal(worldPoint));
  heart->play(0);
  heart->onMovementEvent = std::move(movementHandler);
  addToUILayer(heart);
}

// ---- Buttons and switches

void MapScene::clickedCallback(Widget& sender, TouchPhase phase) {
  // Tested for each phase, so a release is ignored if a cover came or a level was chosen after the
  // finger went down.
  if (!isListening()) return;
  if (phase == TouchPhase::Began) AudioHelper::getInstance()->playSound(Menus::kButtonSound);
  if (phase != TouchPhase::Ended) return;

  const std::string& name = sender.name();
  if (name == "btn_reset") {
    askToReset();
  } else if (name == "btn_home") {
    askToGoHome();
  } else if (name == "btn_freegifts") {
    offerFreeGifts();
  } else if (name == "btn_moregames") {
    PWLInternalLibManager::getInstance()->showMoreGames();
    Analytics::getInstance()->sendScreenEvent("velunia1.0_moregames");
  }
}

void MapScene::checkboxCallback(CheckBox& sender, CheckBoxEvent event) {
  const bool selected = event == CheckBoxEvent::Selected;
  if (sender.name() == "btn_menu") selected ? unfoldButtons() : foldButtons();
  if (sender.name() == "btn_sound") AudioHelper::getInstance()->setMute(selected);
  // Played after the mute setting has changed, so the new setting already applies to this click.
  AudioHelper::getInstance()->playSound(Menus::kButtonSound);
}

void MapScene::askToReset() {
  Menus::ask(*this, Menus::kResetQuestion, [this](bool yes) {
    if (!yes) return;
    DataHelper::getInstance()->reset();
    // The balance and the level buttons are read again after the reset, since the scene stays open
    // and would otherwise go on showing the old progress.
    showBalance();
    reloadLevelButtons();
  });
}

void MapScene::askToGoHome() {
  Menus::ask(*this, "Are you sure you want to return to the home?", [](bool yes) {
    if (!yes) return;
    AdHelper::getInstance()->removeAds();
    const auto cover = LoadingLayer::createAndShowInRunningScene(InterstitialType::CrossPromotion);
    if (!cover) return;
    // The home scene is created when the cover closes, not when the question is answered.
    cover->setCloseCallback(
        [](CoverLayer*) { director().replaceScene(HomeScene::createScene(), kArriveFadeSeconds); });
  });
}

void MapScene::offerFreeGifts() {
  Analytics::getInstance()->sendScreenEvent("velunia1.0_freegifts");
  const Ref<QVWatchVideoPopup> offer = QVWatchVideoPopup::create();
  if (!offer) return;
  // The notice goes one step above the offer, 101 over 100, so it is not hidden if the offer is
  // still open.
  offer->noVideoCallback = [this] { addToUILayer(QVNoVideoPopup::create(), kNoVideoZ); };
  addToUILayer(offer, kGiftOfferZ);
}
