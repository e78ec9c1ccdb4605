/*
 * Turns a target's name into the object that plays it, by way of the two registries of players: a
 * level or the whole game becomes a Road, a popup's class name a PopupTarget.
 */
#include "tests/autoplay/Target.h"

#include "Classes/DataHelper.h"
#include "engine/files/Base64.h"
#include "tests/autoplay/PopupTarget.h"
#include "tests/autoplay/Road.h"

// The map is sorted by number, so "game" gets its levels in ascending order, whatever order the
// players signed up in.
std::unique_ptr<Target> Target::named(const std::string& name) {
  std::vector<int> allLevels;
  for (const auto& [number, player] : LevelPlayer::all()) {
    if (name == formatText("level%d", number)) return std::make_unique<Road>(std::vector{number});
    allLevels.push_back(number);
  }
  if (name == "game") return std::make_unique<Road>(allLevels);
  const auto popup = PopupPlayer::all().find(name);
  return popup == PopupPlayer::all().end() ? nullptr : std::make_unique<PopupTarget>(*popup->second);
}

std::vector<std::string> Target::names() {
  std::vector<std::string> names;
  for (const auto& [number, player] : LevelPlayer::all()) names.push_back(formatText("level%d", number));
  // The game is offered only when there are as many level players as levels, since the road needs
  // a player for each level it enters.
  if (std::ssize(names) == BaseLevelLayer::getLevelsSize()) names.emplace_back("game");
  for (const auto& [name, player] : PopupPlayer::all()) names.push_back(name);
  return names;
}

// The stored key counts from 0: level 3 is read from the Base64 form of "Level2_stars". A level
// with no entry has 0 stars.
int storedStars(int level) {
  return DataHelper::getInstance()->getInt(encodeBase64(formatText("Level%d_stars", level - 1)), 0);
}
