// The fixture of the level framework's tests: the shared art, and the plain rig of tests/fixtures/levels.
#pragma once

#include "Classes/levels/minigames/MiniGamePopup.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/files/Files.h"
#include "tests/support/GameTest.h"

// Where the middles of the bench's bones are when it stands in the middle of the screen. Each is 80 across.
constexpr Vec2 kSpot1{240, 620};
constexpr Vec2 kSpot2{440, 620};
constexpr Vec2 kRest{320, 220};
constexpr Vec2 kCloseBone{560, 780};
constexpr Vec2 kNowhere{500, 420};

class BenchTest : public GameTest {
 protected:
  BenchTest() {
    files::setResourceDirectory(bakedResources() + "/../fixtures");
    armatures().load("Bench.ExportJson");
    files::setResourceDirectory(bakedResources());
    armatures().load("levels/level1/ResPack/LevelResourcePack.ExportJson");
    armatures().load("levels/public/box_heart.ExportJson");
  }

  static Vec2 middleOf(const Node& node) { return node.toWorld(node.contentSize().centre()); }

  // The names of the targets that have an arrow.
  static std::vector<std::string> arrowsOf(const ToolOwner& owner) {
    std::vector<std::string> names;
    if (!owner.getArrowsNode()) return names;
    for (const Ref<Node>& arrow : owner.getArrowsNode()->children()) {
      if (arrow->isVisible()) names.push_back(arrow->name());
    }
    return names;
  }
};

// A mini-game that is won by dragging its mop onto the second spot. It also follows a finger on the first.
class BenchPopup final : public MiniGamePopup {
 public:
  static Ref<BenchPopup> create(PopupOptions options = {}) {
    options.armature = "Bench";
    return make<BenchPopup>(options);
  }

  explicit BenchPopup(const PopupOptions& options) : MiniGamePopup(options) {}

  void win() { reportCompletion(); }

  std::string heard;

 private:
  void startGame() override {
    static const ToolSlot kTools[] = {{.name = "mop", .place = "rest", .target = "spot", .targetCount = 2}};
    addTools(kTools);
  }

  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 /*point*/) override {
    if (rectName != "spot_2") return;
    putBack(tool);
    win();
  }

  bool onTouchBegan(const Touch& touch) override {
    if (distance(touch.location, kSpot1) > 40) return false;
    heard += "+";
    return true;
  }
  void onTouchMoved(const Touch& /*touch*/) override { heard += "~"; }
  void onTouchEnded(const Touch& /*touch*/) override { heard += "-"; }
};
