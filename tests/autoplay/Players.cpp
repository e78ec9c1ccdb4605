/*
 * Finds the popup that is in front, hands it to the player registered for its type, and counts
 * gestures by name while one scene runs. The registries are static locals of functions, so a
 * player defined at namespace scope elsewhere can enter itself during static initialisation,
 * whichever source file is initialised first.
 */
#include "tests/autoplay/Players.h"

#include "engine/core/Director.h"

namespace {

// The counts belong to one scene: the first access after the running scene has changed empties
// them, whether it reads or writes.
std::map<std::string, int>& madeInThisScene() {
  static WeakRef<Scene> scene;
  static std::map<std::string, int> made;
  if (scene.lock().get() != director().runningScene()) {
    scene = refTo(director().runningScene());
    made.clear();
  }
  return made;
}

// Goes from the last child to the first, so a later sibling wins. The node itself is left out,
// which lets playPopup search a popup for a step without finding that same popup again.
PopupFrame* popupInside(const Node& node) {
  for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
    if (PopupFrame* popup = popupInFront(**child)) return popup;
  }
  return nullptr;
}

}  // namespace

int timesMade(const std::string& name) {
  const auto found = madeInThisScene().find(name);
  return found == madeInThisScene().end() ? 0 : found->second;
}

bool noteMade(const std::string& name) {
  return ++madeInThisScene()[name] == 1;
}

int stepsMade() {
  return static_cast<int>(madeInThisScene().size());
}

std::map<int, const LevelPlayer*>& LevelPlayer::all() {
  static std::map<int, const LevelPlayer*> players;
  return players;
}

std::map<std::string, const PopupPlayer*>& PopupPlayer::all() {
  static std::map<std::string, const PopupPlayer*> players;
  return players;
}

// The walk does not go down into a popup that is not showing, so nothing nested in it is found
// either.
PopupFrame* popupInFront(Node& root) {
  auto* popup = dynamic_cast<PopupFrame*>(&root);
  if (!popup) return popupInside(root);
  return popup->isShowing() ? popup : nullptr;
}

// A step inside that has no move to offer does not end the search: the outer popup's own player is
// asked next. Without a matching player the answer is empty, which callers take as waiting.
Move playPopup(PopupFrame& popup) {
  if (!popup.isOpen() || popup.isCompleted()) return std::nullopt;
  if (PopupFrame* step = popupInside(popup)) {
    if (Move move = playPopup(*step)) return move;
  }
  for (const auto& [name, player] : PopupPlayer::all()) {
    if (player->plays(popup)) return player->play(popup);
  }
  return std::nullopt;
}
