// What players see in a scene, and the gestures that many of them make. Each gesture is empty while what it
// needs is not there to be touched, so a player can return it as it is.
#pragma once

#include "Classes/levels/SpaTool.h"
#include "tests/autoplay/Gesture.h"

class ChooseItemLayer;

// Every `T` at or below a node that is not hidden, back to front.
template <class T>
std::vector<T*> allShown(Node& root) {
  std::vector<T*> found;
  const auto search = [&found](const auto& self, Node& node) -> void {
    if (!node.isVisible()) return;
    if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
    for (const Ref<Node>& child : node.children()) self(self, *child);
  };
  search(search, root);
  return found;
}

// Null when there is none.
template <class T>
T* topmost(Node& root) {
  const std::vector<T*> found = allShown<T>(root);
  return found.empty() ? nullptr : found.back();
}

// The topmost armature below `root` whose movement shows that bone; null when there is none.
Armature* armatureShowing(Node& root, const std::string& bone);

// In the world. A bone's is that of its display, or its origin when it shows none.
Rect boxOf(const Node& node);
Vec2 centreOf(const Node& node);
bool isOnScreen(Vec2 point);

Move tapOn(std::string name, const Node* node);
// The topmost button of that name below `root`.
Move tapButton(std::string name, Node& root, const std::string& button);

// A point at which a finger takes hold of the tool; empty while it is disabled, away or off the screen.
std::optional<Vec2> gripOn(const SpaTool& tool);
// Each names itself after the tool and its target, by default the first that it has left.
Move tapTool(const SpaTool& tool);
Move carryTool(const SpaTool& tool, std::string target = {});
Move rubWithTool(const SpaTool& tool, int moves, std::string target = {});

// One step towards taking item `tag` from an open side picker: scrolls to it, taps it, then closes the
// picker.
Move chooseFrom(ChooseItemLayer& chooser, int tag);

// A swipe across the middle of the screen, while a prompt below `root` waits for one.
Move answerPrompt(std::string name, Node& root);
