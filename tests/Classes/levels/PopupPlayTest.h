// The fixture of tests that play one popup by touches, over an empty scene.
#pragma once

#include "tests/autoplay/PlayTest.h"
#include "tests/autoplay/Players.h"

class PopupPlayTest : public PlayTest {
 protected:
  // Until its tools have arrived.
  template <class Popup>
  Ref<Popup> open(const std::vector<std::string>& files = Popup::kFiles) {
    for (const std::string& file : files) armatures().load(file);
    const Ref<Popup> opened = Popup::create();
    opened->gameCompleteCallback = [this] { ++completions; };
    popup = show(opened);
    advance(3);
    return opened;
  }

  // The automatic player goes on until its next gesture would begin with these words.
  void playUpTo(const std::string& gesture) {
    for (int look = 0; look < 200 && !popup->isCompleted(); ++look, advance(0.5f)) {
      const Move move = playPopup(*popup);
      if (move && move->name.starts_with(gesture)) return;
      if (move) perform(move);
    }
    ASSERT_EQ(gesture, "the end");
  }

  Bone& bone(const std::string& name) const { return *popup->getMainArmature()->bone(name); }
  Vec2 placeOf(const std::string& name) const { return ::centreOf(bone(name)); }
  SpaTool& tool(size_t index) const { return *popup->getTools().at(index); }
  std::string movement() const { return popup->getMainArmature()->movementName(); }

  // In one leap, so that nothing on the way is touched. The finger stays down.
  void bring(size_t toolIndex, Vec2 to) {
    press(gripOn(tool(toolIndex)).value());
    slide(to);
  }

  void drop(size_t toolIndex, Vec2 at) {
    bring(toolIndex, at);
    release(at);
    advance(0.2f);
  }

  void closeAndReopen() {
    tap(placeOf("btnClose"));
    advance(1);
    ASSERT_FALSE(popup->isShowing());
    popup->show();
    advance(1);
  }

  Ref<PopupFrame> popup;
  int completions = 0;
};
