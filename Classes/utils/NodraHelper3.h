// Questions about the scene: what a touch hits and where a node lies, and a few conveniences for sprites,
// buttons and text. Points are world points unless named otherwise. Null gives false, zero or nothing.
#pragma once

#include <string>
#include <vector>

#include "Classes/EngineApi.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"

class NodraHelper3 final {
 public:
  // ---- Hit tests

  // Tests the point, in the node's own space, against its content size times its horizontal scale. So a node
  // at scale 2 answers beyond its picture, to the right and above. A hidden node answers too.
  static bool isPointInNode(const Node* node, Vec2 point);
  // Whether it hits the display of any bone whose own visible flag is set.
  static bool isPointInArmature(const Armature* armature, Vec2 point);
  static bool isPointInBone(const Bone* bone, Vec2 point);
  // By `getNodeRectInWorld`.
  static bool isNodeIntersectsNode(const Node* a, const Node* b);

  // ---- Geometry

  static Rect getNodeRectInLocal(const Node* node);
  // The world point of its lower left corner, with its content size neither scaled nor turned.
  static Rect getNodeRectInWorld(const Node* node);
  static Vec2 getNodeCenterLocal(const Node* node) { return getNodePercentLocal(node, kMiddle); }
  static Vec2 getNodeCenterWorld(const Node* node) { return getNodePercentWorld(node, kMiddle); }
  static Vec2 getNodePercentLocal(const Node* node, Vec2 fraction);
  static Vec2 getNodePercentWorld(const Node* node, Vec2 fraction);
  static Vec2 getRectCenter(const Rect& rect) { return rect.centre(); }
  // From the own space of `origin` to that of `target`.
  static Vec2 convertOriginNodePositionToTargetNodePosition(const Node* origin, const Node* target,
                                                            Vec2 point);
  // The node keeps its place on the screen, its actions and its listeners.
  static void convertToNewParent(Node* node, Node* newParent);

  // ---- Sprites. Each is empty when there is no such picture.

  // A copy of the picture that the bone shows.
  static Ref<Sprite> getNewDisplaySprite(const Bone* bone);
  static Ref<Sprite> getSpriteFromAnimate(const FrameAnimation* animation, int index);
  static Ref<Sprite> spriteCreateWithNoCache(const std::string& file);
  static Ref<Sprite> AddSprite(const std::string& file, Node* parent, int z = 0, int tag = kNoTag);
  static Ref<Sprite> AddSpriteNoCache(const std::string& file, Node* parent, int z = 0, int tag = kNoTag);
  static Ref<Sprite> AddSpriteByFrame(const std::string& frameName, Node* parent, int z = 0,
                                      int tag = kNoTag);
  static void AddNodeAutoAdapte(const Ref<Node>& node, Node* parent, Vec2 designPoint, int z = 0,
                                int tag = kNoTag);
  // A button of one picture, which is grey while it is pressed or disabled.
  static Ref<Button> menuItemSprite(const std::string& file, Callback<void(Widget& sender)> activated);

  // ---- Widgets. Grandchildren are not visited.

  static void addTouchEventToButton(Node* node, const Widget::TouchCallback& handler);
  static void addTouchEventToChildButtons(Node* parent, const Widget::TouchCallback& handler);
  static void addTouchEventToChildCheckBox(Node* parent, const Widget::TouchCallback& handler);

  // ---- Text and time. The parsers read integers; one that is missing or no number is 0.

  static Rect stringToRect(const std::string& text, const std::string& delimiters);
  static Vec2 stringToPoint(const std::string& text, const std::string& delimiters);
  static Color stringToColor3B(const std::string& text, const std::string& delimiters);
  // Leaves the pieces that are not empty in `out`.
  static void splitString(const std::string& text, std::vector<std::string>& out,
                          const std::string& delimiters);
  static std::string pointToString(Vec2 point);
  static std::string rectToString(const Rect& rect);
  static long milliSecondNow();
};

// The direct children of `parent` that are a `T`; for a scroll view, its items.
template <class T>
std::vector<T*> childrenOfKind(Node* parent) {
  std::vector<T*> found;
  if (!parent) return found;
  for (const Ref<Node>& child : itemsOf(*parent)) {
    if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
  }
  return found;
}
