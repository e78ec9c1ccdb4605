// The level's UI, its tips, and the ways out of it. Its board and effects are in CustomLevelLayerPlay.cpp.
#include "Classes/levels/CustomLevelLayer.h"

#include "Classes/AdHelper.h"
#include "Classes/DataHelper.h"
#include "Classes/GameTables.h"
#include "Classes/levels/HeartBank.h"
#include "Classes/levels/HeartCounter.h"
#include "Classes/levels/overlays/CheckOutLayer.h"
#include "Classes/levels/overlays/LevelTips.h"
#include "Classes/scenes/LevelScene.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVUtility.h"
#include "Classes/widgets/LoadingLayer.h"
#include "Classes/widgets/LoadingStack.h"
#include "Classes/widgets/QVPopups.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/render/Texture.h"
#include "services/Analytics.h"

namespace {

// The tips, the replay dialog, the loading cover, the heart box and the floating heart change are
// all added at this height.
constexpr int kOverlayZ = 200;
constexpr const char* kButtonSound = "sounds/start_page/button.mp3";
constexpr const char* kSoundSwitch = "btn_sound";

// Marks the action that waits for the second tip, so that silenceTips can stop it without touching
// the layer's other actions.
constexpr int kTipVoiceTag = 6666;
constexpr float kSecondTipDelay = 5;

constexpr int kFewestHearts = 6;
constexpr int kMostHearts = 8;

constexpr const char* kPlayTimer = "updateGameTime";

AudioHelper& sound() {
  return *AudioHelper::getInstance();
}

// Level 3 counts its plays under "QVKEY_LEVEL_3_PLAY_Y_TIME". The key is part of the saved data,
// so a changed format would start every count again from 0.
std::string playCountKey(int levelNumber) {
  return formatText("QVKEY_LEVEL_%d_PLAY_Y_TIME", levelNumber);
}

}  // namespace

CustomLevelLayer::CustomLevelLayer(int levelNumber)
    : ToolOwner(ArrowSide::TowardsReference), levelNumber(levelNumber) {}

CustomLevelLayer::~CustomLevelLayer() {
  logDebug("~CustomLevelLayer");
  // A loading cover among the children is still to die.
  loadingWatch.remove();
  director().purgeCaches();
}

// Passes false to the base, so the one-second timer starts disabled. The pause comes last, once
// the tips are up, because closing them is what gives it back in onTipsLayerClosed; a level whose
// tips fail to build returns false without having paused.
bool CustomLevelLayer::initWithUI(const std::string& uiFile) {
  if (!BaseLevelLayer::initWithUI(uiFile, false)) return false;
  if (rootWidget) {
    totalHeartText = rootWidget->find<TextWidget>("total_heart_text");
    addAllUIEvent(*rootWidget);
  }
  if (totalHeartText) totalHeartText->setText(std::to_string(HeartBank::balance()));
  if (!showTips()) return false;
  pauseGame();
  loadingWatch = LoadingStack::watch([this](bool loading) { onLoadingChanged(loading); });
  return true;
}

void CustomLevelLayer::onEnterTransitionDidFinish() {
  AdHelper::getInstance()->requestAds();
  // The UI file is expected to lay the buttons out unfolded: fold moves them by the offset from
  // the check box that was measured there, which puts them behind it.
  foldButtons();
  if (levelNumber == 3 || levelNumber == 8) sound().playMusic("sounds/start_page/default_game.mp3", true);
}

// The level can be left while the tips are still speaking, so the voice and the lowered music are
// ended here as well as when the tips exit.
void CustomLevelLayer::onExit() {
  silenceTips();
  AdHelper::getInstance()->removeAds();
  BaseLevelLayer::onExit();
}

// However many loading covers there are, they hold one pause between them.
void CustomLevelLayer::onLoadingChanged(bool loading) {
  // pausedForLoading keeps the last answer, and a repeat of it returns early, so pauseGame and
  // resumeGame are called in pairs. Once the level is finished a change is ignored, so a cover
  // that goes away cannot resume the frozen level.
  if (isFinished() || std::exchange(pausedForLoading, loading) == loading) return;
  loading ? pauseGame() : resumeGame();
}

// ---- Tips

bool CustomLevelLayer::showTips() {
  const Ref<LevelTips> tips = LevelTips::create(getCurrentLevelIndex());
  if (!tips) return false;
  tips->setCloseCallback([this](CoverLayer* cover) { onTipsLayerClosed(cover); });
  tips->tipsShownCallback = [this] { speakTips(); };
  tips->tipsExitCallback = [this] { silenceTips(); };
  addChild(tips, kOverlayZ);
  // Holds the music down for as long as the optional has a value; silenceTips resets it.
  loweredMusic.emplace();
  return true;
}

// Levels count from 1 and the voice tables from 0, so level 3 speaks entry 2 of both parts. The
// second part replaces tipVoiceId, so that silenceTips stops whichever was started last.
void CustomLevelLayer::speakTips() {
  if (leaving) return;
  tipVoiceId = sound().playSound(LEVEL_TIP_VOICES.part1[levelNumber - 1]);
  const auto secondTip = [this] { tipVoiceId = sound().playSound(LEVEL_TIP_VOICES.part2[levelNumber - 1]); };
  run(sequence(delay(kSecondTipDelay), call(secondTip)), kTipVoiceTag);
}

// An id of 0 means that no voice was started. The exchange clears it, so the second call, from
// onExit after the tips have gone, stops nothing. Stopping the tagged action keeps the second tip
// from starting later.
void CustomLevelLayer::silenceTips() {
  if (tipVoiceId != 0) sound().stopSound(std::exchange(tipVoiceId, 0));
  stopAction(kTipVoiceTag);
  loweredMusic.reset();
}

// Gives back the pause that initWithUI took, before the tools start to fly.
void CustomLevelLayer::onTipsLayerClosed(CoverLayer* /*cover*/) {
  resumeGame();
  startToolAnimation();
}

// ---- Buttons

void CustomLevelLayer::addAllUIEvent(Node& widget) {
  // Goes down the whole tree, so a button nested in panels is heard too. It replaces the handlers
  // that the widgets had.
  for (const Ref<Node>& child : widget.children()) {
    if (auto* button = dynamic_cast<Button*>(child.get())) {
      button->onTouch = [this](Widget& sender, TouchPhase phase) { uiButtonCallback(sender, phase); };
    } else if (auto* checkBox = dynamic_cast<CheckBox*>(child.get())) {
      checkBox->onChange = [this](CheckBox& sender, CheckBoxEvent event) {
        uiCheckboxCallback(sender, event);
      };
      // Selected means muted, here and in uiCheckboxCallback, so the switch opens showing the
      // present state.
      if (checkBox->name() == kSoundSwitch) checkBox->setSelected(sound().isMute());
    }
    addAllUIEvent(*child);
  }
}

// A touch on any button closes an open group first. The click sounds when the finger goes down,
// but the button acts when it is lifted.
void CustomLevelLayer::uiButtonCallback(Widget& sender, TouchPhase phase) {
  if (isFinished() || leaving) return;
  resetCheckBoxGroup();
  if (phase == TouchPhase::Began) sound().playSound(kButtonSound);
  if (phase != TouchPhase::Ended) return;
  if (sender.name() == "btn_home") {
    // Banks what was earned so far before leaving, so that the map can pay it. A score of 0 banks
    // nothing.
    checkOutScore();
    onBackKeyDown();
  } else if (sender.name() == "btn_replay") {
    askToReplay();
  }
}

void CustomLevelLayer::uiCheckboxCallback(CheckBox& sender, CheckBoxEvent event) {
  sound().playSound(kButtonSound);
  const bool selected = event == CheckBoxEvent::Selected;
  // The opener of the group is dealt with first and goes no further, so it can never reach the
  // mute switch below.
  if (checkBoxGroup.isOpenedBy(sender)) return selected ? unfoldButtons() : foldButtons();
  if (sender.name() != kSoundSwitch) return;
  logDebug(selected ? "sound OFF!" : "sound ON!");
  sound().setMute(selected);
}

void CustomLevelLayer::addToCheckBoxGroup(CheckBox& checkBox, const std::vector<std::string>& buttonNames) {
  if (rootWidget) checkBoxGroup.assign(checkBox, *rootWidget, buttonNames);
}

// Folds only if the check box was selected. A second fold would move the buttons by their offset
// again, past the check box.
void CustomLevelLayer::resetCheckBoxGroup() {
  if (checkBoxGroup.unselect()) foldButtons();
}

// "No" gives the pause back. "Yes" keeps it, since resetGame builds a new level, and sets
// `leaving` so that a second answer or a back key does nothing more.
void CustomLevelLayer::askToReplay() {
  const Ref<QVPopups> dialog = QVPopups::createDialog([this](QVPopups*, PopupsButtonType answer) {
    if (answer != PopupsButtonType::YES) {
      resumeGame();
    } else if (!std::exchange(leaving, true)) {
      resetGame();
    }
  });
  // Checked before the pause, as without a dialog nothing would resume the level.
  if (!dialog) return;
  pauseGame();
  dialog->setText("Are you sure you want to reset current progress?");
  addChild(dialog, kOverlayZ);
}

// ---- Leaving

bool CustomLevelLayer::onBackKeyDown() {
  // Set before anything else, so a second press, or the heart box closing after it, finds the way
  // out already taken. True is returned either way.
  if (std::exchange(leaving, true)) return true;
  stopAllActions();
  QVUtility::getRandNum(0, 1) == 0 ? LevelScene::backToMapScene()
                                   : showLoadingCover(LevelScene::backToMapScene);
  sendExitEvent();
  return true;
}

// Runs `then` when the cover closes, or at once if no cover could be made, so that the way out
// does not hang on it.
void CustomLevelLayer::showLoadingCover(Callback<void()> then) {
  const Ref<LoadingLayer> cover = LoadingLayer::create(InterstitialType::Interstitial);
  if (!cover) return then();
  cover->setCloseCallback([then](CoverLayer*) { then(); });
  addChild(cover, kOverlayZ);
}

void CustomLevelLayer::sendExitEvent() const {
  Analytics::getInstance()->sendEvent(formatText("lv%d_V1.0_exit", levelNumber), "");
}

// A replay waits for a loading cover and sends no exit event; the other two change the scene at
// once and send it.
void CustomLevelLayer::finishLayerCallback(Widget* /*sender*/, FinishLayerButton button) {
  switch (button) {
    case FinishLayerButton::REPLAY:
      return showLoadingCover([this] { resetGame(); });
    case FinishLayerButton::NEXT:
      LevelScene::backToNextLevel();
      return sendExitEvent();
    case FinishLayerButton::MAP:
      LevelScene::backToMapScene();
      return sendExitEvent();
  }
}

// ---- The end

void CustomLevelLayer::setGameFinish() {
  if (isFinished()) return;
  // The stars, the furthest level and the banked reward are saved together, so that no crash can keep the
  // stars of a win without its hearts.
  DataHelper::getInstance()->setTogether([this] {
    finishGame();
    checkOutScore();
  });
  // A win stays for the heart box, whose dismissal leads to the map. A loss goes there directly.
  if (isGameSuccess()) return showHeartBox();
  onBackKeyDown();
}

// Each collected heart only flies to the counter as an effect. The reward itself is paid once,
// when all of them are collected, and the number of hearts in the box is random and has no bearing
// on it.
void CustomLevelLayer::showHeartBox() {
  const auto box = CheckOutLayer::createWithHeartCount(QVUtility::getRandNum(kFewestHearts, kMostHearts));
  if (!box) {
    // The reward is banked, so the map pays it.
    onBackKeyDown();
    return;
  }
  box->heartCollectedCallback = [this](Node& heart) {
    raiseAHeart(toLocal(NodraHelper3::getNodeCenterWorld(&heart)),
                toLocal(NodraHelper3::getNodeCenterWorld(totalHeartText)));
  };
  box->allHeartsCollectedCallback = [this] {
    audio().playEffect("sounds/0007/heartadd.mp3");
    // Pays before the display is refreshed, because the floating change is the new balance less
    // the number still on the counter.
    addLastLevelReward();
    refreshHeartDisplay();
  };
  box->boxDismissedCallback = [this] { onBackKeyDown(); };
  addToUILayer(box, kOverlayZ, 0);
}

// The index counts from 0 and the bank from 1, so index 2 is banked as level 3. A later call
// replaces the pending reward and does not add to it: 40 and then 70 leave 70.
void CustomLevelLayer::checkOutScore() {
  HeartBank::bankReward(getCurrentLevelIndex() + 1, getLevelScore());
}

// Paying clears the pending reward, so a second call adds nothing.
void CustomLevelLayer::addLastLevelReward() {
  HeartBank::payPendingReward();
}

void CustomLevelLayer::refreshHeartDisplay() {
  if (!totalHeartText) return;
  textures().remove("fonts/score_font.png");
  refreshHeartCounter(*totalHeartText, *this, kOverlayZ);
}

// ---- Play time

void CustomLevelLayer::startCountGameTime() {
  // Counts this play before timing it: a level never played reads as 0 and is stored as 1.
  DataHelper& store = *DataHelper::getInstance();
  store.setInt(playCountKey(levelNumber), store.getInt(playCountKey(levelNumber), 0) + 1);
  timers().schedule(kPlayTimer, 1, [this](float seconds) { updateGameTime(seconds); });
}

// Must follow startCountGameTime, whose stored count it reads: the second play of level 3 sends
// "level3playtime2". Time is added once per tick and the cast drops any fraction, so 95.4 seconds
// are sent as "95".
void CustomLevelLayer::endCountGameTime() {
  timers().unschedule(kPlayTimer);
  const int playCount = DataHelper::getInstance()->getInt(playCountKey(levelNumber), 0);
  Analytics::getInstance()->sendEvent(formatText("level%dplaytime%d", levelNumber, playCount),
                                      std::to_string(static_cast<int>(playTime)));
}
