/*
 * Runs what the levels have in common: creation by index, a named timer, counted pauses, and
 * saving at the end. `currentLevelIndex` is shared by all levels; `getLevelLayer` sets it, and
 * replay, names and storage keys follow from it. `finishGame` halts the level first and then, on
 * success, stores stars and progress.
 */
#include "Classes/levels/BaseLevelLayer.h"

#include "Classes/DataHelper.h"
#include "Classes/levels/LevelFactory.h"
#include "Classes/utils/MathUtil.h"
#include "engine/core/Director.h"
#include "engine/files/Base64.h"
#include "services/Analytics.h"

namespace {

constexpr const char* kTimer = "timeUpdate";
constexpr float kTimerInterval = 1;
constexpr float kFirstTimerDelay = 2;
constexpr float kReplayFadeSeconds = 1;

constexpr const char* kTotalStarsKey = "QVKTSNUM";
constexpr const char* kFurthestLevelKey = "QVKALEVEL";
constexpr const char* kFinalOpenKey = "QVKFINAL";

}  // namespace

// ---- The registry

Ref<BaseLevelLayer> BaseLevelLayer::getLevelLayer(int index) {
  // The clamped index is what gets remembered: -1 becomes 0, and 8 becomes 7, so the table is
  // never read outside its range.
  currentLevelIndex = std::clamp(index, 0, kLevelCount - 1);
  return LEVEL_FACTORY_TABLE[currentLevelIndex]();
}

int BaseLevelLayer::getLevelsSize() {
  return kLevelCount;
}

void BaseLevelLayer::resetGame() {
  // The index is copied into the function, so the scene is built for this level even if
  // `currentLevelIndex` changes before it runs.
  director().replaceScene([index = currentLevelIndex] { return Scene::createWith(getLevelLayer(index)); },
                          kReplayFadeSeconds);
  Analytics::getInstance()->sendEvent(formatText("level%dreplay", currentLevelIndex + 1), "");
}

void BaseLevelLayer::nextLevel() {
  // From index 2 this opens 3; from 7, the last, no scene is replaced.
  if (++currentLevelIndex < kLevelCount) resetGame();
}

// ---- Building

bool BaseLevelLayer::initWithoutUI(bool timeUpdateEnabled) {
  if (!CFLayer::init()) return false;
  initLevel(timeUpdateEnabled);
  return true;
}

bool BaseLevelLayer::initWithUI(const std::string& uiFile, bool timeUpdateEnabled) {
  if (!initWithFile(uiFile)) return false;
  initLevel(timeUpdateEnabled);
  return true;
}

void BaseLevelLayer::initLevel(bool timeUpdateEnabled) {
  levelName = formatText("Level%d", currentLevelIndex);
  if (timeUpdateEnabled) scheduleTimeUpdate(kFirstTimerDelay);
}

// ---- Time

void BaseLevelLayer::scheduleTimeUpdate(float firstDelay) {
  timers().schedule(
      kTimer, kTimerInterval, [this](float seconds) { timeUpdate(seconds); }, firstDelay);
}

void BaseLevelLayer::setTimeUpdateEnable(bool enabled) {
  if (!enabled) return timers().unschedule(kTimer);
  // Undoes the `pause` of `pauseGame`, which is why `resumeGame` has no `resume` of its own.
  resume();
  scheduleTimeUpdate(0);
}

void BaseLevelLayer::timeUpdate(float seconds) {
  logDebug("%f ···", seconds);
}

bool BaseLevelLayer::pauseGame() {
  logDebug("BaseLevelLayer:: pauseGame");
  // Pauses nest: only the first one halts the level. After two pauses, the first `resumeGame`
  // takes the count from 2 to 1 and returns false, and the second restarts the level.
  if (++pauseCount > 1) return false;
  pause();
  setTimeUpdateEnable(false);
  return true;
}

bool BaseLevelLayer::resumeGame() {
  logDebug("BaseLevelLayer:: resumeGame");
  // A resume too many is reported, and the check below keeps it from restarting anything.
  if (--pauseCount < 0) logAssert("暂停和恢复计数不对等，请检查!!!!!!");
  if (pauseCount != 0) return false;
  setTimeUpdateEnable(true);
  return true;
}

// ---- The end

void BaseLevelLayer::finishGame() {
  finished = true;
  // This pause is not given back here, so an earlier pause that is resumed later leaves the count
  // above 0 and the level halted.
  pauseGame();
  setTimeUpdateEnable(false);
  if (rootWidget) rootWidget->setEnabled(false);
  if (!isGameSuccess()) return;
  DataHelper::getInstance()->setTogether([this] {
    saveStars();
    saveFurthestLevel();
  });
}

void BaseLevelLayer::saveStars() const {
  DataHelper& store = *DataHelper::getInstance();
  const std::string key = encodeBase64(formatText("Level%d_stars", currentLevelIndex));
  const int stars = getLevelEvaluation();
  // A count that went wrong outside the game reads as none, and a total saturates rather than turn negative.
  const int gained = stars - std::max(store.getInt(key, 0), 0);
  // Only an improvement counts: with 2 stars stored, a result of 3 adds 1 to the total, and a
  // result of 2 or less writes nothing.
  if (gained <= 0) return;
  const int total = std::max(store.getInt(kTotalStarsKey, 0), 0);
  store.setInt(key, stars);
  store.setInt(kTotalStarsKey, addSaturated(total, gained));
}

void BaseLevelLayer::saveFurthestLevel() {
  DataHelper& store = *DataHelper::getInstance();
  // Replaying an earlier level moves nothing: with 3 stored, finishing 1 returns here, while
  // finishing 3 stores 4.
  if (currentLevelIndex != store.getInt(kFurthestLevelKey, 0)) return;
  const int furthest = currentLevelIndex + 1;
  store.setInt(kFurthestLevelKey, furthest);
  Analytics::getInstance()->sendEvent("levelfinish", std::to_string(furthest));
  // Reached by finishing index 6, which makes the last level, 7, the furthest.
  if (furthest == kLevelCount - 1) store.setBool(kFinalOpenKey, true);
}
