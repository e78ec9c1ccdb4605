/*
 * Turns the keys of a movement into the pose, opacity and display of one bone. `beginMovement`
 * drops what earlier keys had set and takes the pose at time 0; `takePose` then builds the pose
 * for a given time and lets the keys act, and `beginLap` makes the opacity and display keys act
 * afresh. Links between bones are kept apart from the scene tree, so the parent bone's transform
 * and opacity are brought in by hand. Flags tell a value set by a key from one set by the game,
 * which outlasts a change of movement.
 */
#include "engine/armature/Bone.h"

#include <utility>

#include "engine/armature/Armature.h"
#include "engine/armature/RigData.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

int opacityOf(float fraction) {
  return static_cast<int>(std::lround(std::clamp(fraction, 0.f, 1.f) * kOpaque));
}

// Callers use the result less one as the index of the latest key reached, so keys must be in order
// of time. With keys at 0, 0.5 and 1, time 0.6 gives 2, hence `keys[1]`. The tolerance lets a key
// count when rounding leaves the time just short of it.
template <class Value>
size_t countReached(const std::vector<StepKey<Value>>& keys, float time) {
  return std::ranges::count_if(keys,
                               [&](const StepKey<Value>& key) { return key.time <= time + kTimeTolerance; });
}

void playRestMovement(Armature& nested, const DisplayData& display) {
  if (display.movement.empty()) return nested.playAndStop(0);
  nested.play(display.movement);
}

Ref<Node> makeArea(Size size) {
  Ref<Node> area = Node::create();
  area->setContentSize(size);
  area->setAnchor(kMiddle);
  return area;
}

// `owner` keeps the file alive.
Ref<Node> makeNested(const DisplayData& display, const Ref<const BoneData>& owner) {
  const Ref<Armature> nested = make<Armature>();
  nested->initWithRig({owner, display.rig});
  playRestMovement(*nested, display);
  return nested;
}

Ref<Node> makeDisplay(const DisplayData& display, const Ref<const BoneData>& owner) {
  switch (display.kind) {
    case DisplayData::Kind::Picture:
      return Sprite::createWithFrame(display.frame);
    case DisplayData::Kind::Area:
      return makeArea(display.size);
    case DisplayData::Kind::Armature:
      return makeNested(display, owner);
    case DisplayData::Kind::Nothing:
      break;
  }
  return nullptr;
}

}  // namespace

Ref<Bone> Bone::create(std::string name) {
  return make<Bone>(std::make_shared<BoneData>(BoneData{.name = std::move(name)}));
}

// Reads `data_`, not the moved-from `data`, which works because `data_` is declared before
// `displayIndex_`.
Bone::Bone(Ref<const BoneData> data) : data_(std::move(data)), displayIndex_(data_->display) {}

bool Bone::init() {
  setName(data_->name);
  setCascadesOpacity(true);
  setOpacity(opacityOf(data_->opacity));
  for (const DisplayData& display : data_->displays) {
    // A display that makes no node still takes a slot, so that indexes match those of
    // `data_->displays`.
    const Ref<Node>& node = displays_.emplace_back(makeDisplay(display, data_));
    if (!node) continue;
    node->setPosition(display.centre);
    node->setOpacity(opacityOf(data_->displayOpacity));
  }
  return true;
}

Armature* Bone::armature() const {
  return dynamic_cast<Armature*>(parent());
}

Node* Bone::displayAt(int index) const {
  return index >= 0 && index < displayCount() ? displays_[index].get() : nullptr;
}

void Bone::setDisplayIndex(int index) {
  if (index < kNoDisplay || index >= displayCount()) {
    return logProblem("The bone %s has no display %d", name().c_str(), index);
  }
  displayIndex_ = index;
  // Marks the index as the game's choice, which `beginMovement` then leaves alone.
  displayIsKeyed_ = false;
  showCurrentDisplay();
}

void Bone::setDisplay(int index, Ref<Node> node) {
  if (index < 0) return logProblem("The bone %s cannot have a display %d", name().c_str(), index);
  // The list only grows, and the gaps are empty: index 4 on a bone with two displays leaves 2 and
  // 3 null.
  if (index >= displayCount()) displays_.resize(index + 1);
  // The old one may be the very armature whose handler is running.
  director().retire(std::exchange(displays_[index], std::move(node)));
  showCurrentDisplay();
}

std::string Bone::displayFrameName(int index) const {
  const auto* sprite = dynamic_cast<const Sprite*>(displayAt(index));
  return sprite && sprite->frame() ? sprite->frame()->name : "";
}

void Bone::setOpacity(int opacity) {
  Node::setOpacity(opacity);
  opacityIsKeyed_ = false;
}

void Bone::drawTree(DrawList& list, const Transform& toWorld, float opacity) {
  if (!inMovement_) return;
  // Works in fractions, so two bones above at half opacity leave a quarter.
  for (const Bone* above = parentBone_; above; above = above->parentBone_) {
    opacity *= static_cast<float>(above->opacity()) / kOpaque;
  }
  Node::drawTree(list, toWorld, opacity);
}

Transform Bone::computeTransform() const {
  // The node's own position and rotation add to the pose, while its scale multiplies it.
  const Transform own =
      Transform::of(pose_.position + position(), pose_.rotation + rotation(), pose_.scale * scale());
  return parentBone_ ? parentBone_->transform() * own : own;
}

void Bone::invalidateTransform() {
  Node::invalidateTransform();
  // The transforms of child bones build on this one, and the scene tree does not link them to it.
  for (Bone* child : childBones_) child->invalidateTransform();
}

void Bone::follow(Bone& parent) {
  parentBone_ = &parent;
  parent.childBones_.push_back(this);
  invalidateTransform();
}

// Clears this bone's side only; bones at the other ends keep their raw pointers until they are
// unlinked too.
void Bone::unlink() {
  parentBone_ = nullptr;
  childBones_.clear();
}

void Bone::beginMovement(bool shown, const BoneKeys* keys) {
  // Only a display or opacity that a key had set goes back to the rig's value.
  if (std::exchange(displayIsKeyed_, false)) displayIndex_ = data_->display;
  if (opacityIsKeyed_) setOpacity(opacityOf(data_->opacity));
  if (std::exchange(playKeysReached_, 0) > 0) restNestedArmatures();
  inMovement_ = shown;
  keys_ = keys;
  beginLap();
  takePose(0);
}

// With these empty, the next `takePose` differs from any count or opacity and applies its keys
// again. `playKeysReached_` is kept, so a single play key at time 0 does not restart nested
// armatures on each lap.
void Bone::beginLap() {
  displayKeysReached_.reset();
  lastKeyedOpacity_.reset();
}

void Bone::takePose(float time) {
  // Starts from the rig's pose each time, so nothing accumulates. Keys are relative to it:
  // rotation 10 with a key of 5 gives 15, scale 2 with a key of 1.5 gives 3.
  pose_ = {data_->position, data_->rotation, data_->scale};
  if (keys_) {
    pose_.position += keys_->pose.move.at(time);
    pose_.rotation += keys_->pose.rotate.at(time).x;
    pose_.scale = pose_.scale * keys_->pose.scale.at(time, {1, 1});
    applyOpacityKeys(time);
    applyDisplayKeys(time);
    applyPlayKeys(time);
  }
  invalidateTransform();
  showCurrentDisplay();
}

void Bone::applyOpacityKeys(float time) {
  if (keys_->pose.opacity.isEmpty()) return;
  const int opacity = opacityOf(keys_->pose.opacity.at(time).x);
  if (std::exchange(lastKeyedOpacity_, opacity) == opacity) return;
  // `setOpacity` clears the flag, so it must be set afterwards.
  setOpacity(opacity);
  opacityIsKeyed_ = true;
}

void Bone::applyDisplayKeys(float time) {
  const size_t reached = countReached(keys_->display, time);
  if (std::exchange(displayKeysReached_, reached) == reached) return;
  if (reached > 0) {
    // When one step passes several keys, only the last of them acts.
    displayIndex_ = keys_->display[reached - 1].value;
  } else if (displayIsKeyed_) {
    // Before the first key of a new lap, the last lap's key no longer holds.
    displayIndex_ = data_->display;
  }
  displayIsKeyed_ = reached > 0;
}

void Bone::applyPlayKeys(float time) {
  const size_t reached = countReached(keys_->play, time);
  if (std::exchange(playKeysReached_, reached) == reached) return;
  if (reached == 0) return restNestedArmatures();
  const std::string& movement = keys_->play[reached - 1].value;
  for (const Ref<Node>& display : displays_) {
    auto* nested = dynamic_cast<Armature*>(display.get());
    // Hidden displays get the movement as well; an armature without it carries on as it was.
    if (nested && nested->hasMovement(movement)) nested->play(movement);
  }
}

void Bone::restNestedArmatures() {
  for (size_t i = 0; i < data_->displays.size(); ++i) {
    auto* nested = dynamic_cast<Armature*>(displays_[i].get());
    // The slot may hold a node from `setDisplay`, so both the node and the rig's own display are
    // checked.
    if (nested && data_->displays[i].rig) playRestMovement(*nested, data_->displays[i]);
  }
}

// Only the display that is shown is in the tree, so no other draws, runs or listens.
void Bone::showCurrentDisplay() {
  Node* const wanted = inMovement_ ? displayAt(displayIndex_) : nullptr;
  if (wanted == shownDisplay_.get()) return;
  // Holds the old display until it is detached. If the game has since moved it to another parent,
  // it is left there.
  const Ref<Node> previous = std::exchange(shownDisplay_, refTo(wanted));
  if (previous && previous->parent() == this) previous->detach();
  if (wanted) addChild(wanted->parent() ? wanted->detach() : shownDisplay_);
}

}  // namespace engine
