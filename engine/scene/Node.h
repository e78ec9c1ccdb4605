// A thing in the scene tree: placed in its parent, drawn with its children, running actions and timers and
// listening to input while it is on stage. Its own space spans (0, 0) to its content size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Registration.h"

namespace engine {

class DrawList;

class Node : public std::enable_shared_from_this<Node> {
 public:
  static Ref<Node> create() { return make<Node>(); }

  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  virtual bool init() { return true; }

  // ---- The tree

  // An empty child is ignored. Without `z` the child keeps its own.
  void addChild(Ref<Node> child);
  void addChild(Ref<Node> child, int z);
  void addChild(Ref<Node> child, int z, int tag);
  // Also stops the actions and timers of the node and all below it. It lives to the end of the frame.
  void removeFromParent();
  void removeAllChildren();
  // Takes it out with its actions and timers, to be added elsewhere.
  Ref<Node> detach();

  Node* parent() const { return parent_; }
  // Whether it is `root` or lies anywhere below it.
  bool isWithin(const Node& root) const;
  // In drawing order: by z, and equal z in order of arrival.
  const std::vector<Ref<Node>>& children() const { return children_; }
  bool isOnStage() const { return onStage_; }

  // Each is null when there is none, or when it is no `T`.
  template <class T = Node>
  T* childNamed(std::string_view name) const {
    return dynamic_cast<T*>(findChild(name));
  }
  template <class T = Node>
  T* childTagged(int tag) const {
    return dynamic_cast<T*>(findChild(tag));
  }
  // Searches the node itself and everything below it, depth first.
  template <class T = Node>
  T* find(std::string_view name) {
    return dynamic_cast<T*>(findDescendant(name));
  }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int z() const { return z_; }
  // Also brings it in front of its siblings of that z.
  void setZ(int z);

  // ---- Its place

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position);
  float rotation() const { return rotation_; }
  void setRotation(float degrees);
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale);
  void setScale(float scale) { setScale({scale, scale}); }
  // The fraction of the content size that stands on the position, and about which it turns and scales.
  Vec2 anchor() const { return anchor_; }
  virtual void setAnchor(Vec2 anchor);
  Size contentSize() const { return contentSize_; }
  virtual void setContentSize(Size size);

  // From its own space to its parent's.
  const Transform& transform() const;
  Transform worldTransform() const;
  Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
  // Under a scale of 0 the result is finite, but far outside any content.
  Vec2 toLocal(Vec2 world) const;
  // Whether the world point lies in its content box.
  bool contains(Vec2 world) const;
  // Whether it or an ancestor has a scale of 0.
  bool isCollapsed() const { return !worldTransform().inverse(); }
  // In its parent's space.
  virtual Rect boundingBox() const { return transform().boundsOf({{}, contentSize_}); }

  // ---- Its look

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // Whether it and every ancestor are visible.
  bool isShown() const;
  // 0 to 255.
  int opacity() const { return opacity_; }
  virtual void setOpacity(int opacity);
  // Whether its opacity reaches its children. Off at first, other than for widgets, armatures and bones.
  void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }
  // Tints its own picture.
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }

  // Adds the node and its children to the list, if it is visible. `opacity` is the parent's, from 0 to 1.
  void visit(DrawList& list, const Transform& parentToWorld, float opacity = 1);

  // ---- Time. Actions and timers wait until the node is on stage.

  void run(Action action, int tag = kNoTag);
  // Stops the oldest action with that tag.
  void stopAction(int tag);
  void stopAllActions();
  bool hasAction(int tag) const;
  bool hasActions() const;

  // The director hears of each use, as what is scheduled may make the node busy.
  Scheduler& timers();

  // Holds its own timers, ticks and listeners, and the actions that it has now. Its children go on.
  void pause();
  void resume();
  bool isPaused() const { return paused_; }

  // ---- Input

  // The listener hears while the node is on stage, even hidden, and dies with it.
  template <class Listener>
  ListenerHandle listen(Listener listener) {
    return addListener({.listener = std::move(listener), .node = this});
  }

  // While this is off, neither the node nor anything below it hears touches. Turning it off cancels theirs.
  bool hearsTouches() const { return hearsTouches_; }
  void setHearsTouches(bool hears);

  // ---- Notices. A parent enters before its children and exits after them. The base's do nothing.

  virtual void onEnter() {}
  virtual void onEnterTransitionDidFinish() {}
  virtual void onExit() {}

 protected:
  // Draws the node's own picture.
  virtual void draw(DrawList& /*list*/, const Transform& /*toWorld*/, float /*opacity*/) {}
  // Draws the children below z 0, the node, then the other children. A node that clips wraps this.
  // `opacity` has the node's own in it.
  virtual void drawTree(DrawList& list, const Transform& toWorld, float opacity);

  // Called once a step while `setTicking` is on.
  virtual void tick(float /*seconds*/) {}
  void setTicking(bool ticking);

  // `transform()` keeps the result until `invalidateTransform()`.
  virtual Transform computeTransform() const;
  virtual void invalidateTransform() { transformIsStale_ = true; }

 private:
  friend class Director;
  friend class Input;
  friend class ListenerHandle;

  struct RunningAction;

  Node* findChild(std::string_view name) const;
  Node* findChild(int tag) const;
  Node* findDescendant(std::string_view name);
  void insertChild(Ref<Node> child);
  Ref<Node> takeChild(const Node& child);

  void enterStage();
  void finishTransition();
  void exitStage();
  void stopEverything();

  void collectBusy(std::vector<Node*>& nodes);
  // Asks the memory for what `update` reads first: the node, then its list of actions, which must be in
  // by then.
  void prefetch() const;
  void prefetchActions() const;
  void update(float seconds, std::uint64_t step);
  void updateActions(float seconds, std::uint64_t step);
  template <class Visit>
  void forEachAction(Visit visit);
  template <class Test>
  bool anyAction(Test test) const;

  ListenerHandle addListener(Registration registration);

  Vec2 position_;
  Vec2 scale_{1, 1};
  Vec2 anchor_;
  Size contentSize_;
  float rotation_ = 0;
  mutable Transform transform_;
  mutable bool transformIsStale_ = true;

  bool visible_ = true;
  bool cascadesOpacity_ = false;
  bool onStage_ = false;
  bool transitionFinished_ = false;
  bool paused_ = false;
  bool ticking_ = false;
  bool hearsTouches_ = true;
  int opacity_ = kOpaque;
  Color color_;

  int z_ = 0;
  int tag_ = kNoTag;
  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  // Kept in place, for a running action is read where it stands. So those that are given while the node runs
  // its actions wait in `given_` until the end of that.
  std::vector<RunningAction> actions_;
  std::vector<RunningAction> given_;
  bool runningActions_ = false;
  bool anyStopped_ = false;  // some action is marked stopped, and the next update sweeps it away
  Scheduler timers_;
  std::vector<Ref<Registration>> listeners_;
  std::string name_;
};

// A handle to a node that is known by reference or by a plain pointer (empty for null).
template <class T>
Ref<T> refTo(T& node) {
  return std::static_pointer_cast<T>(node.shared_from_this());
}

template <class T>
Ref<T> refTo(T* node) {
  return node ? refTo(*node) : nullptr;
}

}  // namespace engine
