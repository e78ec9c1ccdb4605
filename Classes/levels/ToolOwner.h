// What levels and popups have alike: handlers for their tools, hint arrows that point at a tool's targets,
// and fades of a bone's picture.
#pragma once

#include <string>

#include "Classes/levels/SpaTool.h"

class ToolOwner {
 public:
  virtual ~ToolOwner() = default;

  // Sends the tool's drag callbacks to the handlers below.
  void initToolDelegate(SpaTool& tool);

  // Makes sure of that many arrows; `showArrows` also makes those that it lacks.
  virtual void initArrowWithCount(int count);
  // One arrow for each target of the tool. Its side depends on where the target lies from `reference`.
  virtual void showArrows(const SpaTool& tool, const Armature* reference);
  virtual void resetArrows();
  virtual void invisibleArrow(const std::string& rectName);
  virtual void arrowMove(Sprite& arrow);
  // Null before the first arrow. An arrow that shows is named after its target.
  const Node* getArrowsNode() const { return arrowsNode.get(); }

  // That fraction of what the bone shows, or else where the bone stands, in the world.
  static Vec2 pointOnBone(const Bone& bone, Vec2 fraction = kMiddle);
  // One step of the opacity of what the bone shows. Returns the new opacity, or -1 if it shows nothing.
  static int fadeBone(Bone* bone, float step, bool fadeOut);
  // A step every 0.1 s, until the picture is wholly gone or wholly there.
  static void fadeBoneAuto(Bone* bone, float step, Callback<void()> done, bool fadeOut);

 protected:
  enum class ArrowSide { TowardsReference, AwayFromReference };

  explicit ToolOwner(ArrowSide side) : arrowSide(side) {}

  virtual void onToolDown(SpaTool& /*tool*/, Vec2 /*point*/) {}
  virtual void onToolMove(SpaTool& /*tool*/, Vec2 /*previous*/, Vec2 /*current*/) {}
  virtual void onToolUp(SpaTool& /*tool*/, Vec2 /*point*/) {}
  virtual void onToolEnterRect(SpaTool& /*tool*/, const std::string& /*rectName*/, Vec2 /*point*/) {}
  virtual void onToolMoveInRect(SpaTool& /*tool*/, const std::string& /*rectName*/, Vec2 /*point*/) {}
  virtual void onToolLeaveRect(SpaTool& /*tool*/, const std::string& /*rectName*/, Vec2 /*point*/) {}
  // A tap on a tool in tap-only mode.
  virtual void onToolTouchBegan(SpaTool& /*tool*/, Vec2 /*location*/) {}

  // Ends the drag: the tool is home at once, and the arrows go.
  void putBack(SpaTool& tool);
  // From now on a tap on the tool while it is disabled shakes it, with a gentle "no".
  static void refuseWhileDisabled(SpaTool& tool);

  int arrowCount() const;
  virtual void addArrowsNode(Ref<Node> node) = 0;

 private:
  Ref<Node> arrowsNode;
  ArrowSide arrowSide;
};
