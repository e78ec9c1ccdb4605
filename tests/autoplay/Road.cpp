/*
 * Plays the game from the launch through the wanted levels, choosing each gesture from what the
 * running scene shows and not from a fixed plan. After each frame watch records finished levels
 * and how long the scene has stood; nextMove reads both to decide between waiting, playing a
 * level, closing a card and picking from the map. The run is won on the map, once no level is
 * wanted and no hearts are pending.
 */
#include "tests/autoplay/Road.h"

#include "Classes/levels/HeartBank.h"
#include "Classes/levels/overlays/CheckOutLayer.h"
#include "Classes/levels/overlays/LevelTips.h"
#include "Classes/scenes/HomeScene.h"
#include "Classes/scenes/MapScene.h"
#include "Classes/widgets/LoadingLayer.h"
#include "Classes/widgets/QVPopups.h"
#include "engine/core/Director.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kFramesToTakeInAScene = 100;

// Looks at the scene's direct children alone and takes the first of the type; a layer nested
// deeper is not found.
template <class Layer>
Layer* running() {
  const Scene* scene = director().runningScene();
  if (!scene) return nullptr;
  for (const Ref<Node>& child : scene->children()) {
    if (auto* layer = dynamic_cast<Layer*>(child.get())) return layer;
  }
  return nullptr;
}

int currentLevel() {
  return BaseLevelLayer::getCurrentLevelIndex() + 1;
}

// Says no to a question, and closes whatever else it is.
Move putAway(Node& card) {
  // The order decides: a card with both btn_no and btn_yes gets no for an answer, and btn_yes is
  // pressed only where neither of the others exists.
  for (const char* button : {"btn_no", "btn_close", "btn_yes"}) {
    if (card.find(button)) return tapButton("close the card", card, button);
  }
  return std::nullopt;
}

// Hearts come before the box: while a heart button shows, the last of them is tapped. With neither
// a heart nor the hint movement to be seen, the answer is empty and the player waits.
Move emptyHeartBox(CheckOutLayer& box) {
  const std::vector<Button*> hearts = allShown<Button>(box);
  if (!hearts.empty()) return tapOn("collect the hearts", hearts.back());
  for (Armature* armature : allShown<Armature>(box)) {
    if (armature->movementName() == "hintOpenBox") return tapOn("open the heart box", armature);
  }
  return std::nullopt;
}

}  // namespace

bool Road::start() {
  return director().launch(launcher);
}

void Road::watch() {
  // A game that has ended is launched again within the same run. finishedLevels is a member of the
  // road and survives this, so the levels won so far still count.
  if (director().hasEnded()) {
    director().shutDown();
    start();
  }
  // Stays at 0 during a transition, so the wait in nextMove is measured from the transition's end.
  framesInScene = director().isInTransition() ? 0 : framesInScene + 1;
  if (const LevelScript* level = running<LevelScript>()) {
    lastPlace = formatText("level %d", currentLevel());
    // The success can be read only while the level is running, so it is copied into the set, where
    // it outlasts the layer.
    if (level->isFinished() && level->isGameSuccess()) finishedLevels.insert(currentLevel());
  } else if (running<MapScene>()) {
    lastPlace = formatText("the map after %zu levels", finishedLevels.size());
  } else if (running<HomeScene>()) {
    lastPlace = "home";
  }
}

int Road::progress() const {
  const LevelScript* level = running<LevelScript>();
  return level ? level->getFinishCount() : 0;
}

// A level counts as done when it was seen won in this run and its stars are stored too. With
// levels 1, 2 and 3, where 1 has both and 2 was won but has no stars stored, the answer is 2.
// Stars from earlier runs alone do not suffice.
int Road::wantedLevel() const {
  for (const int level : levels) {
    if (!finishedLevels.contains(level) || storedStars(level) == 0) return level;
  }
  return 0;
}

bool Road::isWon() const {
  const MapScene* map = running<MapScene>();
  return map && framesInScene > kFramesToTakeInAScene && !topmost<CoverLayer>(*director().runningScene()) &&
         wantedLevel() == 0 && HeartBank::pendingReward() <= 0;
}

Move Road::nextMove() {
  if (framesInScene < kFramesToTakeInAScene) return std::nullopt;
  Scene& scene = *director().runningScene();
  if (topmost<LoadingLayer>(scene)) return std::nullopt;
  if (LevelScript* level = running<LevelScript>()) {
    // Once a level is finished, wantedLevel may already name the next one. The check on isFinished
    // keeps the player from pressing back before the level has come to its own end.
    const bool wanted = currentLevel() == wantedLevel() || level->isFinished();
    return wanted ? playLevel(*level) : pressBack("leave the wrong level");
  }

  // Cards are put away before the map or home is looked at, so that no gesture is aimed at a
  // button beneath them.
  if (CoverLayer* card = topmost<CoverLayer>(scene)) return putAway(*card);
  if (Move close = tapButton("close the card", scene, "btn_close")) return close;
  if (MapScene* map = running<MapScene>()) return playMap(*map);
  return tapButton("play", scene, "btn_play");
}

Move Road::playMap(Node& map) const {
  // Pending hearts are collected before a level is picked; isWon does not hold while there are
  // some.
  if (HeartBank::pendingReward() > 0) {
    return tapButton("take the hearts", map, formatText("btn_heart_%d", HeartBank::pendingLevelNumber()));
  }
  const int level = wantedLevel();
  return tapButton(formatText("pick level %d", level), map, formatText("btn_level%d", level));
}

// The order of the checks matters. The heart box is looked for before isFinished, so a box that is
// up in a finished level is still emptied; after that, a finished level gets no more gestures. A
// null cover passes both casts as null. at() throws for a level number that has no player.
Move playLevel(LevelScript& level) {
  CoverLayer* cover = topmost<CoverLayer>(level);
  if (dynamic_cast<QVPopups*>(cover)) return putAway(*cover);
  if (dynamic_cast<LevelTips*>(cover)) return tapButton("close the tips", *cover, "btn_close");
  if (CheckOutLayer* box = topmost<CheckOutLayer>(level)) return emptyHeartBox(*box);
  if (level.isFinished()) return std::nullopt;
  if (PopupFrame* popup = popupInFront(level)) return playPopup(*popup);
  return LevelPlayer::all().at(level.getLevelNumber())->play(level);
}
