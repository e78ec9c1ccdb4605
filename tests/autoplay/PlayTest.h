// The fixture of tests that need a level at some point of its story: the automatic player takes it there.
#pragma once

#include "Classes/GameTables.h"
#include "Classes/scenes/LevelScene.h"
#include "engine/armature/ArmatureLibrary.h"
#include "tests/autoplay/Road.h"
#include "tests/support/GameTest.h"

class PlayTest : public GameTest {
 protected:
  // Runs the level, from 1, with its tips up.
  template <class Level = LevelScript>
  static Ref<Level> enterLevel(int number) {
    for (const std::string& file : LEVEL_RESOURCE_LISTS.levels.at(number - 1)) armatures().load(file);
    director().replaceScene(LevelScene::createScene(number - 1));
    step();
    return refTo(topmost<Level>(scene()));
  }

  static void perform(const Move& move) {
    ASSERT_TRUE(move) << "there is nothing to touch";
    noteMade(move->name);
    Hand hand(0);
    for (hand.begin(*move); hand.isBusy(); step()) hand.act();
  }

  // Plays until `reached` holds between two gestures. False if it does not within ten game minutes.
  [[nodiscard]] static bool playUntil(LevelScript& level, const std::function<bool()>& reached) {
    return followUntil([&level] { return playLevel(level); }, reached);
  }
  [[nodiscard]] static bool playUntil(PopupFrame& popup, const std::function<bool()>& reached) {
    return followUntil([&popup] { return playPopup(popup); }, reached);
  }

 private:
  static bool followUntil(const std::function<Move()>& player, const std::function<bool()>& reached) {
    const std::uint64_t giveUp = director().stepCount() + 10 * 60 * 60;
    while (director().stepCount() < giveUp) {
      for (int frame = 0; frame < 20; ++frame, step()) {
        if (reached()) return true;
      }
      if (const Move move = player()) perform(move);
    }
    return false;
  }
};
