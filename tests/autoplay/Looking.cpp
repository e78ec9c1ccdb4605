/*
 * Finds what can be touched in a scene and turns it into gestures. Boxes are measured in the
 * world, and most finders rely on allShown() listing nodes back to front, so that the last match
 * is the topmost. The tool gestures start from gripOn() and, when they have a target, get its
 * place from aimOf(). An empty answer means that the moment is not right yet, and the caller asks
 * again later.
 */
#include "tests/autoplay/Looking.h"

#include "Classes/levels/SwipePrompt.h"
#include "Classes/levels/pickers/ChooseItemLayer.h"
#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tests/autoplay/Players.h"

namespace {

struct Aim {
  std::string name;
  Vec2 grip;
  Rect target;  // for the finger
};

std::optional<Aim> aimOf(const SpaTool& tool, const std::string& target) {
  const auto& targets = tool.getBoneRects();
  // Without a name the first remaining target is taken. There may be none left, so the end is
  // checked before `found` is read.
  const auto found = target.empty() ? targets.begin() : targets.find(target);
  const std::optional<Vec2> grip = gripOn(tool);
  if (!grip || found == targets.end()) return std::nullopt;
  // A tool that acts at a point beside the finger needs the finger moved back by as much: for a
  // target at x 300 and an offset of 20, the finger's target starts at 280. One that acts by
  // overlap is aimed without this shift.
  const Vec2 offset = tool.actsByOverlap() ? Vec2() : tool.actingOffset();
  return Aim{tool.name() + " to " + found->first, *grip, {found->second.origin - offset, found->second.size}};
}

}  // namespace

Armature* armatureShowing(Node& root, const std::string& bone) {
  Armature* found = nullptr;
  for (Armature* armature : allShown<Armature>(root)) {
    const Bone* candidate = armature->findBone(bone);
    if (candidate && candidate->isInMovement()) found = armature;
  }
  return found;
}

Rect boxOf(const Node& node) {
  const auto* bone = dynamic_cast<const Bone*>(&node);
  // A bone's display can be a bone in turn, so this goes down until it reaches something else.
  if (bone && bone->displayNode()) return boxOf(*bone->displayNode());
  // A bounding box is given in the parent's space, hence the parent's transform and not the node's
  // own. A root has no parent, and its box is taken as it is.
  return node.parent() ? node.parent()->worldTransform().boundsOf(node.boundingBox()) : node.boundingBox();
}

Vec2 centreOf(const Node& node) {
  return boxOf(node).centre();
}

bool isOnScreen(Vec2 point) {
  return director().view().visibleRect().contains(point);
}

Move tapOn(std::string name, const Node* node) {
  if (!node || !node->isShown() || node->isCollapsed() || !isOnScreen(centreOf(*node))) return std::nullopt;
  return tapAt(std::move(name), centreOf(*node));
}

Move tapButton(std::string name, Node& root, const std::string& button) {
  const Widget* found = nullptr;
  for (const Widget* widget : allShown<Widget>(root)) {
    // The name alone is not enough: the widget must also accept a touch at its centre, where the
    // tap will land.
    if (widget->name() == button && widget->isHit(centreOf(*widget))) found = widget;
  }
  return tapOn(std::move(name), found);
}

std::optional<Vec2> gripOn(const SpaTool& tool) {
  const Node* look = tool.getTouchNode();
  if (!look || !tool.isEnabled() || tool.isDragged() || tool.isAtWork()) return std::nullopt;
  if (!tool.isShown() || tool.isCollapsed() || !isOnScreen(centreOf(*look))) return std::nullopt;

  const auto* armature = dynamic_cast<const Armature*>(look);
  // The centre of an armature can fall between its bones, where a touch takes hold of nothing. The
  // first bone with a display then serves as the grip.
  if (!armature || armature->boneAt(centreOf(*look))) return centreOf(*look);
  for (const Ref<Bone>& bone : armature->bones()) {
    if (bone->displayNode()) return centreOf(*bone);
  }
  return std::nullopt;
}

Move tapTool(const SpaTool& tool) {
  const std::optional<Vec2> grip = gripOn(tool);
  return grip ? tapAt("tap " + tool.name(), *grip) : Move();
}

Move carryTool(const SpaTool& tool, std::string target) {
  const std::optional<Aim> aim = aimOf(tool, target);
  return aim ? dragThrough("carry " + aim->name, {aim->grip, aim->target.centre()}) : Move();
}

Move rubWithTool(const SpaTool& tool, int moves, std::string target) {
  const std::optional<Aim> aim = aimOf(tool, target);
  if (!aim) return std::nullopt;
  // A quarter of the size to either side keeps the rubbing in the middle half of the target: 25
  // points each way if it is 100 wide.
  return rub("rub " + aim->name, aim->grip, aim->target.centre(), aim->target.size.at({0.25f, 0.25f}), moves);
}

Move chooseFrom(ChooseItemLayer& chooser, int tag) {
  ScrollView* list = topmost<ScrollView>(chooser);
  const Node* item = list ? list->content().childTagged(tag) : nullptr;
  if (!item || !chooser.isOpen() || list->isScrolling()) return std::nullopt;

  const std::string what = item->name();
  // Both conditions matter, as the accepted item could be a different one from before. The name
  // must stay equal to the one given to the tap below, since the count goes by it.
  if (chooser.hasAcceptedItem() && timesMade("choose " + what) > 0) {
    return tapButton("keep " + what, chooser, "btn_close");
  }
  const Rect window = boxOf(*list);
  if (window.contains(centreOf(*item))) return tapOn("choose " + what, item);
  const float most = window.size.height / 3;
  // Pulls the item towards the middle by a third of the window at most. In a window 600 high, an
  // item 250 below the centre gives a pull of 200 up, and a later call does the rest.
  const Vec2 pull{0, std::clamp(window.centre().y - centreOf(*item).y, -most, most)};
  return dragThrough("scroll to " + what, {window.centre(), window.centre() + pull});
}

Move answerPrompt(std::string name, Node& root) {
  constexpr Vec2 kHalfSwipe{60, 0};
  if (std::ranges::none_of(allShown<SwipePrompt>(root), &SwipePrompt::isWaiting)) return std::nullopt;
  const Vec2 middle = director().view().visibleRect().centre();
  return dragThrough(std::move(name), {middle - kHalfSwipe, middle + kHalfSwipe});
}
