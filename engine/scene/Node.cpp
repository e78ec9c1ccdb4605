/*
 * Keeps a tree of nodes and carries stage notices, drawing and time through it. Parents own their
 * children, which point back without owning. Children added to a node on stage enter it too, and a
 * detached node leaves the stage before it is taken out. `visit` combines a node's transform and
 * opacity with what its parent hands down. `collectBusy` gathers the nodes that have something to
 * update, and `update` advances their actions, then timers, then the tick. Changes that could make
 * that gathered list out of date are reported to the director.
 */
#include "engine/scene/Node.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

struct Node::RunningAction {
  Action action;
  ActionRun run;
  int tag = kNoTag;
  std::uint64_t givenInStep = 0;
  bool started = false;
  bool held = false;
};

Node::Node() = default;

Node::~Node() {
  // Whoever else holds a child may keep it alive, and its bare pointer to this node would then
  // dangle.
  for (const Ref<Node>& child : children_) child->parent_ = nullptr;
  for (const Ref<Registration>& listener : listeners_) listener->removed = true;
}

// ---- The tree

void Node::addChild(Ref<Node> child) {
  if (!child) return;
  if (child->parent_) return logAssert("a node can have only one parent: " + child->name_);
  child->parent_ = this;
  insertChild(child);
  if (!onStage_) return;
  child->enterStage();
  if (transitionFinished_) child->finishTransition();
}

void Node::addChild(Ref<Node> child, int z) {
  // A child that has a parent is refused below, and must keep its `z_`, by which that parent's
  // children are sorted.
  if (child && !child->parent_) child->z_ = z;
  addChild(std::move(child));
}

void Node::addChild(Ref<Node> child, int z, int tag) {
  if (child) child->tag_ = tag;
  addChild(std::move(child), z);
}

void Node::insertChild(Ref<Node> child) {
  director().noteBusyNodesChanged();
  // The place is past all siblings of equal z, so these stay in the order of adding: a new 0 among
  // 0, 0, 1 becomes the third.
  const auto place = std::upper_bound(children_.begin(), children_.end(), child->z_,
                                      [](int z, const Ref<Node>& sibling) { return z < sibling->z_; });
  children_.insert(place, std::move(child));
}

// The child must be among the children, as the result of the search is used unchecked.
Ref<Node> Node::takeChild(const Node& child) {
  director().noteBusyNodesChanged();
  const auto place = std::find_if(children_.begin(), children_.end(),
                                  [&](const Ref<Node>& sibling) { return sibling.get() == &child; });
  Ref<Node> taken = std::move(*place);
  children_.erase(place);
  return taken;
}

Ref<Node> Node::detach() {
  // Keeps the node alive when the parent's reference goes. It leaves the stage while still in the
  // tree, so that its exit notices can reach the parent.
  Ref<Node> self = shared_from_this();
  if (!parent_) return self;
  director().retire(self);
  exitStage();
  // An exit notice may have taken it out already.
  if (parent_) std::exchange(parent_, nullptr)->takeChild(*this);
  return self;
}

void Node::removeFromParent() {
  // `detach` alone leaves actions and timers in place, so a detached node can be added elsewhere
  // and go on with them.
  if (parent_) detach()->stopEverything();
}

void Node::removeAllChildren() {
  while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::setZ(int z) {
  z_ = z;
  // Taken out and put in again, it lands after siblings of equal z, even if its own z has not
  // changed.
  if (parent_) parent_->insertChild(parent_->takeChild(*this));
}

bool Node::isWithin(const Node& root) const {
  for (const Node* node = this; node; node = node->parent_) {
    if (node == &root) return true;
  }
  return false;
}

Node* Node::findChild(std::string_view name) const {
  for (const Ref<Node>& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

Node* Node::findChild(int tag) const {
  for (const Ref<Node>& child : children_) {
    if (child->tag_ == tag) return child.get();
  }
  return nullptr;
}

Node* Node::findDescendant(std::string_view name) {
  if (name_ == name) return this;
  for (const Ref<Node>& child : children_) {
    if (Node* found = child->findDescendant(name)) return found;
  }
  return nullptr;
}

// ---- The stage. A notice may add and remove nodes, so each of these walks a copy of the children.

void Node::enterStage() {
  if (onStage_) return;
  onStage_ = true;
  onEnter();
  for (const Ref<Node>& child : std::vector(children_)) {
    // An earlier notice may have taken this node off the stage, or the child out of this node.
    if (onStage_ && child->parent_ == this) child->enterStage();
  }
}

void Node::finishTransition() {
  if (!onStage_ || transitionFinished_) return;
  transitionFinished_ = true;
  onEnterTransitionDidFinish();
  for (const Ref<Node>& child : std::vector(children_)) child->finishTransition();
}

void Node::exitStage() {
  if (!onStage_) return;
  // Cleared before any notice goes out, so that one that leads back here returns at once. Children
  // leave before their parent, and enter after it.
  onStage_ = false;
  transitionFinished_ = false;
  for (const Ref<Node>& child : std::vector(children_)) {
    if (child->parent_ == this) child->exitStage();
  }
  onExit();
}

// ---- Its place

void Node::setPosition(Vec2 position) {
  position_ = position;
  invalidateTransform();
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  invalidateTransform();
}

void Node::setScale(Vec2 scale) {
  scale_ = scale;
  invalidateTransform();
}

void Node::setAnchor(Vec2 anchor) {
  anchor_ = anchor;
  invalidateTransform();
}

void Node::setContentSize(Size size) {
  contentSize_ = size;
  invalidateTransform();
}

Transform Node::computeTransform() const {
  Transform result = Transform::of(position_, rotation_, scale_);
  // Shifts the node so that its anchor lands on its position. Unrotated at (200, 100), scaled by
  // 2, with a size of 100 by 50 and the middle as anchor, it gets the offset (200 - 100, 100 -
  // 50), or (100, 50).
  result.offset = result.apply(-contentSize_.at(anchor_));
  return result;
}

const Transform& Node::transform() const {
  if (transformIsStale_) {
    transform_ = computeTransform();
    transformIsStale_ = false;
  }
  return transform_;
}

Transform Node::worldTransform() const {
  return parent_ ? parent_->worldTransform() * transform() : transform();
}

Vec2 Node::toLocal(Vec2 world) const {
  constexpr Vec2 kFarOutside{-1e5f, -1e5f};
  const std::optional<Transform> inverse = worldTransform().inverse();
  // A scale of 0 has no inverse; the far point then makes `contains` false for nodes of ordinary
  // size.
  return inverse ? inverse->apply(world) : kFarOutside;
}

bool Node::contains(Vec2 world) const {
  return Rect{{}, contentSize_}.contains(toLocal(world));
}

// ---- Its look

bool Node::isShown() const {
  return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
  opacity_ = std::clamp(opacity, 0, kOpaque);
}

void Node::visit(DrawList& list, const Transform& parentToWorld, float opacity) {
  if (visible_) drawTree(list, parentToWorld * transform(), opacity * opacity_ / kOpaque);
}

void Node::drawTree(DrawList& list, const Transform& toWorld, float opacity) {
  if (children_.empty()) return draw(list, toWorld, opacity);
  const float handedDown = cascadesOpacity_ ? opacity : 1;
  auto child = children_.begin();
  // Children are sorted by z, so those below 0 come first, behind the node's own picture. The loop
  // walks the list itself, not a copy, so drawing must not add or remove children.
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(list, toWorld, handedDown);
  draw(list, toWorld, opacity);
  for (; child != children_.end(); ++child) (*child)->visit(list, toWorld, handedDown);
}

// ---- Time. A stopped action is only marked, as it may be the one that is running; `update` sweeps it away.

void Node::run(Action action, int tag) {
  // `collectBusy` counts a node that has actions, so only the first one can change its list. While
  // actions run, new ones wait in `given_`, as growth of `actions_` would invalidate the reference
  // that `updateActions` holds.
  if (actions_.empty()) director().noteBusyNodesChanged();
  (runningActions_ ? given_ : actions_).push_back({std::move(action), {this}, tag, director().stepCount()});
}

template <class Visit>
void Node::forEachAction(Visit visit) {
  std::ranges::for_each(actions_, visit);
  std::ranges::for_each(given_, visit);
}

template <class Test>
bool Node::anyAction(Test test) const {
  return std::ranges::any_of(actions_, test) || std::ranges::any_of(given_, test);
}

void Node::stopAction(int tag) {
  bool done = false;
  forEachAction([&](RunningAction& running) {
    // Only the first action with the tag that is not yet stopped is marked; others with the same
    // tag go on.
    if (done || running.tag != tag || running.run.stopped) return;
    running.run.stopped = true;
    done = true;
  });
  anyStopped_ = anyStopped_ || done;
}

void Node::stopAllActions() {
  forEachAction([](RunningAction& running) { running.run.stopped = true; });
  anyStopped_ = true;
}

bool Node::hasAction(int tag) const {
  return anyAction(
      [tag](const RunningAction& running) { return running.tag == tag && !running.run.stopped; });
}

bool Node::hasActions() const {
  return anyAction([](const RunningAction& running) { return !running.run.stopped; });
}

void Node::stopEverything() {
  // No update comes to sweep these away, and what they hold must not outlive the frame.
  stopAllActions();
  // The vector moves as a whole, as one of its actions may have led here: `updateActions` then
  // still refers to an element, which stays in place while the director holds the vector.
  if (!actions_.empty()) director().retire(std::make_shared<decltype(actions_)>(std::move(actions_)));
  actions_.clear();
  timers_.unscheduleAll();
  for (const Ref<Node>& child : children_) child->stopEverything();
}

Scheduler& Node::timers() {
  // The caller may schedule something on it, which would make an idle node busy.
  director().noteBusyNodesChanged();
  return timers_;
}

void Node::setTicking(bool ticking) {
  if (!std::exchange(ticking_, ticking) && ticking) director().noteBusyNodesChanged();
}

void Node::pause() {
  paused_ = true;
  // Holds the actions there are now; one given later runs during the pause, while timers and ticks
  // wait.
  forEachAction([](RunningAction& running) { running.held = true; });
}

void Node::resume() {
  paused_ = false;
  forEachAction([](RunningAction& running) { running.held = false; });
}

void Node::collectBusy(std::vector<Node*>& nodes) {
  if (ticking_ || !actions_.empty() || !timers_.isEmpty()) nodes.push_back(this);
  for (const Ref<Node>& child : children_) child->collectBusy(nodes);
}

void Node::prefetch() const {
  constexpr size_t kCacheLine = 64;  // bytes
  for (size_t offset = 0; offset < sizeof(Node); offset += kCacheLine) {
    __builtin_prefetch(reinterpret_cast<const char*>(this) + offset);
  }
}

void Node::prefetchActions() const {
  if (!actions_.empty()) __builtin_prefetch(actions_.data());
}

void Node::update(float seconds, std::uint64_t step) {
  updateActions(seconds, step);
  // The state is checked again before each part, since an action or a timer may pause the node or
  // take it off the stage.
  if (onStage_ && !paused_ && !timers_.isEmpty()) timers_.advance(seconds);
  if (onStage_ && !paused_ && ticking_) tick(seconds);
}

void Node::updateActions(float seconds, std::uint64_t thisStep) {
  runningActions_ = true;
  for (size_t i = 0; i < actions_.size() && onStage_; ++i) {
    RunningAction& running = actions_[i];
    // One that was given to it earlier in this step, by another node, has not lived through this step's time.
    if (running.run.stopped || running.held || running.givenInStep == thisStep) continue;
    if (!std::exchange(running.started, true)) running.action->start(*this);
    if (hasEnded(running.action->advance(running.run, seconds)) || running.run.removedItsNode) {
      running.run.stopped = true;
      anyStopped_ = true;
    }
  }
  runningActions_ = false;
  if (!given_.empty()) {
    std::ranges::move(given_, std::back_inserter(actions_));
    given_.clear();
  }
  if (!std::exchange(anyStopped_, false)) return;
  // Goes backwards, so that erasing shifts only elements that were already looked at.
  for (size_t i = actions_.size(); i-- > 0;) {
    if (!actions_[i].run.stopped) continue;
    director().retire(std::move(actions_[i].action));
    actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// ---- Input

void Node::setHearsTouches(bool hears) {
  if (std::exchange(hearsTouches_, hears) && !hears) input().cancelTouchesWithin(*this);
}

ListenerHandle Node::addListener(Registration registration) {
  listeners_.push_back(std::make_shared<Registration>(std::move(registration)));
  return ListenerHandle(listeners_.back());
}

}  // namespace engine
