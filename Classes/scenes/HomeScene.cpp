/*
 * Runs the title screen from its entrance to the change to the map. The constructor loads the
 * armature files that `init` builds figures from, and the destructor unloads them. The figures
 * wait in their first pose until the transition is over; then `afterLoading` starts the intro, and
 * its end turns the buttons on. Input passes through `isListening`, which combines `clickable`,
 * switched by the scene itself, with `covered`, switched by the loading covers. The play button
 * starts a timed exit that ends in `onEnterMapScene`.
 */
#include "Classes/scenes/HomeScene.h"

#include "Classes/AdHelper.h"
#include "Classes/AudioHelper.h"
#include "Classes/DataHelper.h"
#include "Classes/scenes/LevelScene.h"
#include "Classes/scenes/Menus.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "Classes/widgets/LoadingLayer.h"
#include "Classes/widgets/LoadingStack.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "services/Analytics.h"
#include "services/PWLInternalLibManager.h"
#include "services/PWLMoreGameButton.h"
#include "services/PWLMoreGameManager.h"

namespace {

// Loading and unloading both walk this list, so a file added here is also released.
constexpr const char* kArmatureFiles[] = {"home/Dress.ExportJson", "home/logo.ExportJson"};
constexpr const char* kLoopAnimation = "Animation_loop";

enum LogoMovement { kLogoEntrance = 1, kLogoIdle = 2 };

constexpr int kArmatureZ = 50;
constexpr int kOverButtonsZ = 100;
constexpr int kQuitDialogTag = 951;
constexpr MoreGameAnimationType kMoreGamesAnimation = 2;

constexpr Vec2 kLogoOffset{0, -50};
constexpr float kSecondsBeforeVoice = 0.5f;
constexpr float kSecondsBeforeNews = 1;
constexpr float kSecondsBeforeDoorSound = 0.56f;

constexpr Vec2 kLogoRise{0, 100};
constexpr float kZoom = 1.5f;
constexpr float kZoomSeconds = 1;
constexpr float kSecondsAtTheDoor = 2;

// Kept outside the scene so that the news is asked for once in a run of the program, however often
// this screen is opened.
bool newsIsDue = true;

Action spinAway() {
  // The two scalings take 0.7 + 0.1 = 0.8 seconds, just as long as the full turn beside them.
  return together(sequence(scaleTo(0.7f, 0.5f), scaleTo(0.1f, 0)), rotateBy(0.8f, 360));
}

}  // namespace

HomeScene::HomeScene() {
  // No preloading scene comes between the map and this one to drop the pictures of closed cards.
  director().purgeCaches();
  for (const char* file : kArmatureFiles) armatures().load(file);
}

HomeScene::~HomeScene() {
  for (const char* file : kArmatureFiles) armatures().unload(file);
}

// ---- Building

bool HomeScene::init() {
  // `initWithFile` succeeds even when the layout is missing, so `rootWidget` has to be tested as
  // well.
  if (!initWithFile("ui/home.ExportJson") || !rootWidget) return false;
  setBackground("home/bg_home.png");
  loadingImage = Menus::preloadLoadingImage();
  logDebug("HomeScene::init");
  addAllUIEvent(rootWidget);
  if (!addMoreGameButton() || !rootWidget->hasAnimation(kLoopAnimation) || !addArmatures()) return false;

  if (backgroundSprite) {
    backgroundSprite->listen(KeyListener{.onReleased = [this](Key key) {
      if (key == Key::Back) onBackKeyDown();
    }});
  }
  // The subscription is kept in a member, and the flag stays apart from `clickable` so that a
  // cover that goes away cannot switch on buttons that a dialog or the exit has switched off.
  loadingListener = LoadingStack::watch([this](bool loading) { covered = loading; });
  return true;
}

void HomeScene::addAllUIEvent(Node* widget) {
  for (Widget* child : childrenOfKind<Widget>(widget)) {
    if (child->description() == "Button") {
      child->onTouch = [this](Widget& sender, TouchPhase phase) { clickCallback(sender, phase); };
    } else {
      // What is not a button is searched for buttons inside it, at any depth. A button itself is
      // not searched further.
      addAllUIEvent(child);
    }
  }
}

bool HomeScene::addMoreGameButton() {
  Widget* placeholder = requireWidget(rootWidget, "btn_moregames");
  if (!placeholder) return false;
  // The placeholder from the layout only serves to find the parent for the real button.
  placeholder->setVisible(false);
  moreGameButton = PWLMoreGameButton::create(false);
  moreGameButton->showButton(placeholder->parent(), false);
  moreGameButton->setClickCall(&clickedMoreGameButton);
  return true;
}

bool HomeScene::addArmatures() {
  doorArmature = addArmature("Dress");
  // Door and girl are two figures from the same armature, so that each can play its own movement
  // at the same time.
  girlArmature = addArmature("Dress");
  logoArmature = addArmature("logo", kLogoOffset);
  if (!doorArmature || !girlArmature || !logoArmature) return false;

  doorArmature->playAndStop("OpenTheDoor");
  girlArmature->play("appear");
  // Started and paused at once: she is ready in her first pose and moves on when `afterLoading`
  // resumes her.
  girlArmature->pauseAnimation();
  girlArmature->onMovementEvent = [this](Armature&, MovementEvent event, const std::string& movement) {
    if (event == MovementEvent::Complete) onGirlMovementComplete(movement);
  };
  logoArmature->playAndStop(kLogoEntrance);
  logoArmature->onMovementEvent = [](Armature& logo, MovementEvent event, const std::string&) {
    // A finished entrance leads to the idle movement, and an idle movement that completes is
    // started again.
    if (event == MovementEvent::Complete) logo.play(kLogoIdle);
  };
  return true;
}

Armature* HomeScene::addArmature(const std::string& name, Vec2 fromCentre) {
  const Ref<Armature> armature = Armature::create(name);
  if (!armature) return nullptr;
  armature->setPosition(screenCentre() + fromCentre);
  addToBgLayer(armature, kArmatureZ);
  return armature.get();
}

void HomeScene::onGirlMovementComplete(const std::string& movement) {
  // These names have to match the movements in the armature. "appear" ends in her standing pose;
  // "disappear", played on the way out, ends with the door opening.
  if (movement == "appear") {
    girlArmature->play("common");
  } else if (movement == "disappear") {
    doorArmature->play("OpenTheDoor");
    QVActionManager::delayPlaySoundEffect(this, "sounds/0008/opendoor.mp3", kSecondsBeforeDoorSound);
  }
}

// ---- Coming in

void HomeScene::onEnter() {
  StudioLayer::onEnter();
  Menus::playMusic();
}

void HomeScene::onEnterTransitionDidFinish() {
  if (std::exchange(newsIsDue, false)) {
    QVActionManager::delayCallFunction(this, kSecondsBeforeNews,
                                       [] { PWLInternalLibManager::getInstance()->doNewsBlast(); });
  }
  afterLoading(nullptr);
  AdHelper::getInstance()->removeAds();
  Analytics::getInstance()->sendScreenEvent("velunia1.0_home");
}

void HomeScene::afterLoading(Node* /*cover*/) {
  rootWidget->play("Animation_appear", [this] {
    rootWidget->play(kLoopAnimation);
    // Set in the callback, so taps count only after the buttons have finished appearing.
    clickable = true;
  });
  QVActionManager::delayCallFunction(this, kSecondsBeforeVoice, [] {
    AudioHelper::getInstance()->playSound("sounds/voice/Voice_logo.mp3");
  });
  logoArmature->play(kLogoEntrance);
  girlArmature->resumeAnimation();
}

// ---- Buttons

void HomeScene::clickCallback(Widget& sender, TouchPhase phase) {
  if (!isListening()) return;
  const bool isPlay = sender.name() == "btn_play";
  // The sound answers the finger going down, while the action waits for its release on the button.
  if (phase == TouchPhase::Began) {
    AudioHelper::getInstance()->playSound(isPlay ? "sounds/start_page/play.mp3" : Menus::kButtonSound);
  }
  if (phase != TouchPhase::Ended) return;
  if (isPlay) playExitAnimation(sender);
  if (sender.name() == "btn_reset") askToReset();
}

void HomeScene::clickedMoreGameButton() {
  PWLMoreGameManager::getInstance()->show(kMoreGamesAnimation, nullptr);
}

void HomeScene::askToReset() {
  clickable = false;
  Menus::ask(*this, Menus::kResetQuestion, [this](bool yes) {
    if (yes) DataHelper::getInstance()->reset();
    // Both answers end here, because the scene stays open after a reset too.
    clickable = true;
  });
}

bool HomeScene::onBackKeyDown() {
  // One press can arrive several times: `KeypadDispatchCenter` passes on press and release, and
  // the background listens for the release as well. After the first, `clickable` is off and the
  // others are swallowed without a second dialog.
  if (!isListening()) return true;
  clickable = false;
  const auto answered = [this](bool yes) {
    // "No" gives the buttons back; "yes" leaves them off while the game shuts down.
    clickable = !yes;
    if (!yes) return;
    PWLInternalLibManager::getInstance()->endSession();
    director().end();
  };
  Menus::ask(*this, "Are you sure you want to exit the game?", answered, kQuitDialogTag);
  return true;
}

// ---- Going out

void HomeScene::playExitAnimation(Widget& playButton) {
  clickable = false;
  rootWidget->stop(kLoopAnimation);
  girlArmature->play("disappear");
  Menus::burst(*uiLayer, "particles/play.plist", playButton);
  playButton.run(spinAway());
  // The logo sits on the background layer, which is zoomed at the same time, so its rise of 100
  // counts as 150 on screen at the full zoom of 1.5.
  logoArmature->run(moveBy(kZoomSeconds, kLogoRise));
  // The zoom takes 1 second and the wait 2, so the map is called for after 3 seconds. The wait
  // leaves time for the girl to go and the door to open.
  bgLayer->run(sequence(scaleTo(kZoomSeconds, kZoom, Ease::SineInOut), delay(kSecondsAtTheDoor),
                        call([this] { onEnterMapScene(); })));
}

void HomeScene::onEnterMapScene() {
  const Ref<LoadingLayer> cover = LoadingLayer::create(InterstitialType::CrossPromotion);
  // Without a cover there is nobody to call back, so the way to the map is taken directly.
  // Otherwise the change waits until the cover closes.
  if (!cover) return LevelScene::backToMapScene();
  cover->setCloseCallback([](CoverLayer*) { LevelScene::backToMapScene(); });
  addToUILayer(cover, kOverButtonsZ);
}
