// The players of the levels and popups. Each is a function that looks at its layer and answers the next
// useful gesture, from whatever state a child has left it in. A file under players/ signs its own up:
//
//   const LevelPlayer player(3, playRoom);
//   const PopupPlayer player("FixDeskLayer", playDesk, {.level = 3});
//
// While a popup, the tips, a dialog or the heart box is up, the level's player is not asked.
#pragma once

#include <functional>
#include <map>

#include "Classes/levels/LevelScript.h"
#include "tests/autoplay/Looking.h"

// How often a gesture of that name has been made in the running scene: all that a player can remember.
int timesMade(const std::string& name);

struct LevelPlayer {
  template <class Level>
  LevelPlayer(int number, Move (*player)(Level&))
      : play([player](LevelScript& level) { return player(dynamic_cast<Level&>(level)); }) {
    all()[number] = this;
  }

  static std::map<int, const LevelPlayer*>& all();

  std::function<Move(LevelScript&)> play;
};

// How a popup is opened when it is the target.
struct PopupOpening {
  int level = 0;                   // the level whose files it needs,
  std::vector<std::string> files;  // or its own
  int closeAfterSteps = 2;         // it is closed early and reopened after so many steps; 0 if it cannot be
  Callback<void(PopupFrame&)> prepare;  // before it is shown
};

struct PopupPlayer {
  template <class Popup>
  PopupPlayer(const std::string& className, Move (*player)(Popup&), PopupOpening opening)
      : opening(std::move(opening)),
        plays([](PopupFrame& popup) { return typeid(popup) == typeid(Popup); }),
        play([player](PopupFrame& popup) { return player(static_cast<Popup&>(popup)); }),
        create([](const Callback<void()>& completed) {
          const Ref<Popup> popup = Popup::create();
          if (popup) popup->gameCompleteCallback = [completed](const auto&...) { completed(); };
          return popup;
        }) {
    all()[className] = this;
  }

  static std::map<std::string, const PopupPlayer*>& all();

  PopupOpening opening;
  std::function<bool(PopupFrame&)> plays;
  std::function<Move(PopupFrame&)> play;
  std::function<Ref<PopupFrame>(const Callback<void()>& completed)> create;
};

// The outermost of the popups in front; null when none shows.
PopupFrame* popupInFront(Node& root);
// Asks the player of a step that lies inside the popup, and then the popup's own.
Move playPopup(PopupFrame& popup);

// The session's: counts a gesture, and answers whether it is the first of its name in the running scene.
bool noteMade(const std::string& name);
// How many names those are.
int stepsMade();
