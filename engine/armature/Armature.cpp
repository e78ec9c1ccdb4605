/*
 * Plays a rig's movements on its bones and tells the handlers what happens on the way. `begin`
 * sets a movement up, `tick` carries the playhead on, and `seek` poses the keyed bones for it.
 * Handlers run in the middle of a tick and may change the armature, so `setState` counts up
 * `takeovers_`, and the reporting methods compare that count before and after a call to tell
 * `tick` whether to go on. The rig's bones come first in `bones_`, in the rig's order, because
 * keys and events name them by index.
 */
#include "engine/armature/Armature.h"

#include <utility>

#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/RigData.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The display of a bone that is drawn, or null.
const Node* visibleDisplayOf(const Node& child) {
  const auto* bone = dynamic_cast<const Bone*>(&child);
  const Node* display = bone && bone->isVisible() ? bone->displayNode() : nullptr;
  return display && display->isVisible() ? display : nullptr;
}

// Null when the movement does not key the bone.
const BoneKeys* keysFor(size_t bone, const MovementData& movement) {
  for (const auto& [keyed, keys] : movement.keys) {
    if (keyed == bone) return &keys;
  }
  return nullptr;
}

}  // namespace

Ref<Armature> Armature::create(const std::string& name) {
  Ref<Armature> armature = make<Armature>();
  return armature->initWithName(name) ? armature : nullptr;
}

Armature::~Armature() {
  // The game may still hold a bone.
  for (const Ref<Bone>& bone : bones_) bone->unlink();
}

bool Armature::initWithName(const std::string& name) {
  Ref<const RigData> rig = armatures().find(name);
  if (!rig) {
    logProblem("No loaded file has the armature %s", name.c_str());
    return false;
  }
  initWithRig(std::move(rig));
  return true;
}

void Armature::initWithRig(Ref<const RigData> rig) {
  rig_ = std::move(rig);
  setName(rig_->name);
  setCascadesOpacity(true);
  // Each bone's pointer to its data shares ownership of the whole rig, so a bone that outlives the
  // armature still has its data.
  for (const BoneData& data : rig_->bones)
    addChild(bones_.emplace_back(make<Bone>(Ref<const BoneData>(rig_, &data))), data.z);
  // A second pass, since a parent may come later in the list than the bones that follow it.
  for (size_t i = 0; i < bones_.size(); ++i) {
    if (const auto parent = rig_->bones[i].parent) bones_[i]->follow(*bones_[*parent]);
  }
  playAndStop(0);
}

// ---- Movements

void Armature::play(std::string_view movement, Loop loop) {
  if (const auto index = requireMovement(movement)) play(*index, loop);
}

void Armature::play(int index, Loop loop) {
  if (!requireMovement(index)) return;
  queued_.clear();
  setState(State::Playing);
  begin(index, loop);
}

void Armature::whenComplete(Callback<void()> done) {
  onMovementEvent = [done = std::move(done)](Armature& self, MovementEvent event, const std::string&) {
    // Start and LoopComplete leave the handler in place, so `done` waits through a movement that
    // loops.
    if (event != MovementEvent::Complete) return;
    self.onMovementEvent = {};
    done();
  };
}

void Armature::playInOrder(std::vector<int> indices) {
  // One bad index drops the whole list before anything has changed.
  if (indices.empty() || !std::ranges::all_of(indices, [&](int index) { return requireMovement(index); }))
    return;
  play(indices.front(), Loop::Once);
  // Must follow `play`, which clears the queue. For {4, 7, 2} movement 4 is playing and the queue
  // is {2, 7}, taken from its back.
  queued_.assign(indices.rbegin(), indices.rend() - 1);
}

void Armature::playAndStop(std::string_view movement) {
  if (const auto index = requireMovement(movement)) playAndStop(*index);
}

void Armature::playAndStop(int index) {
  if (!requireMovement(index)) return;
  play(index);
  // The Start event that `begin` made due is not sent, as `tick` does nothing while stopped.
  stopAnimation();
}

void Armature::stopAnimation() {
  queued_.clear();
  setState(State::Stopped);
}

void Armature::pauseAnimation() {
  if (isPlaying()) setState(State::Paused);
}

void Armature::resumeAnimation() {
  if (isAnimationPaused()) setState(State::Playing);
}

void Armature::goToFrameAndPause(int frame) {
  setState(State::Paused);
  // In a movement of 1 second, frame 90 is 1.5 seconds and becomes 1.
  seek(std::clamp<double>(static_cast<double>(frame) / kFramesPerSecond, 0, movement().length));
  // Events before the frame count as sent. One at the frame itself does not, and goes out if the
  // armature is resumed.
  nextFrameEvent_ = std::ranges::count_if(
      movement().events, [&](const FrameEventData& event) { return event.time + kTimeTolerance < time_; });
}

const std::string& Armature::movementName() const {
  return movement().name;
}

int Armature::movementCount() const {
  return static_cast<int>(rig_->movements.size());
}

bool Armature::hasMovement(std::string_view movement) const {
  return std::ranges::count(rig_->movements, movement, &MovementData::name) > 0;
}

int Armature::currentFrame() const {
  // The tolerance keeps a time that rounding left just short of a frame from counting as the frame
  // before.
  return static_cast<int>((time_ + kTimeTolerance) * kFramesPerSecond);
}

int Armature::frameCount() const {
  return static_cast<int>(std::lround(movement().length * kFramesPerSecond));
}

const MovementData& Armature::movement() const {
  return rig_->movements[movementIndex_];
}

std::optional<int> Armature::requireMovement(std::string_view name) const {
  const auto found = std::ranges::find(rig_->movements, name, &MovementData::name);
  if (found != rig_->movements.end()) return static_cast<int>(found - rig_->movements.begin());
  logProblem("The armature %s has no movement %s", rig_->name.c_str(), std::string(name).c_str());
  return {};
}

bool Armature::requireMovement(int index) const {
  if (index >= 0 && index < movementCount()) return true;
  logProblem("The armature %s has no movement %d", rig_->name.c_str(), index);
  return false;
}

void Armature::setState(State state) {
  state_ = state;
  // Counts even when the state stays the same, so that a handler which plays another movement is
  // noticed too.
  ++takeovers_;
  setTicking(isPlaying());
}

// Leaves the state and `takeovers_` alone, so that `complete` can go on to a queued movement
// within the same play.
void Armature::begin(int index, Loop loop) {
  movementIndex_ = index;
  loops_ = loop == Loop::AsRigged ? movement().loops : loop == Loop::Forever;
  startIsDue_ = true;
  time_ = 0;
  nextFrameEvent_ = 0;
  // Runs over the rig's bones, not `bones_`, so bones that were added later are left as they are.
  for (size_t i = 0; i < rig_->bones.size(); ++i)
    bones_[i]->beginMovement(movement().shown[i], keysFor(i, movement()));
}

void Armature::seek(double time) {
  time_ = time;
  for (const auto& [bone, keys] : movement().keys) bones_[bone]->takePose(static_cast<float>(time));
}

void Armature::rewind() {
  nextFrameEvent_ = 0;
  for (const auto& [bone, keys] : movement().keys) bones_[bone]->beginLap();
  seek(0);
}

void Armature::tick(float seconds) {
  if (!isPlaying()) return;
  // The flag is cleared before the handler runs, so that a `play` inside it can set the flag
  // again.
  if (std::exchange(startIsDue_, false) && !report(MovementEvent::Start)) return;

  const double length = movement().length;
  double target = time_ + seconds * speedScale_;
  // Events come before the move to `target`, since each is sent in its own pose.
  if (!reportFrameEventsUpTo(target)) return;
  if (target + kTimeTolerance < length) return seek(target);
  if (!loops_) return complete();
  if (length < kTimeTolerance) return;  // a loop of no length is a pose that never ends

  // A step longer than the loop ends one lap, and drops the others.
  target = std::fmod(std::max(target - length, 0.0), length);
  // With a length of 2, a playhead at 1.9 and a step of 0.3, `target` is now 0.2. The handler for
  // the lap finds the first pose, then the events up to 0.2 go out, and only then does the
  // playhead move there.
  rewind();
  if (report(MovementEvent::LoopComplete) && reportFrameEventsUpTo(target)) seek(target);
}

bool Armature::report(MovementEvent event) {
  const unsigned takeovers = takeovers_;
  onMovementEvent(*this, event, movementName());
  // False also when the handler has taken the armature off the stage.
  return takeovers == takeovers_ && isOnStage();
}

// A handler finds the armature in the pose of its event, and that is where it stays if the handler pauses it.
bool Armature::reportFrameEventsUpTo(double time) {
  const unsigned takeovers = takeovers_;
  const std::vector<FrameEventData>& events = movement().events;
  while (nextFrameEvent_ < events.size() && events[nextFrameEvent_].time <= time + kTimeTolerance) {
    // Moves past the event before its handler runs, so that one which pauses and later resumes
    // does not get it twice.
    const FrameEventData& event = events[nextFrameEvent_++];
    seek(event.time);
    onFrameEvent(*bones_[event.bone], event.name);
    if (takeovers != takeovers_ || !isOnStage()) return false;
  }
  return true;
}

void Armature::complete() {
  seek(movement().length);
  // Stops before the report, so that a `play` in the handler is not undone afterwards. With a
  // queue the state stays Playing for the next movement.
  if (queued_.empty()) setState(State::Stopped);
  report(MovementEvent::Complete);
  // A handler that plays or stops drops the queue, or starts one of its own.
  if (queued_.empty() || startIsDue_) return;
  // A handler that only pauses gets this far too, and the next movement then begins paused.
  const int next = queued_.back();
  queued_.pop_back();
  begin(next, Loop::Once);
}

// ---- Bones

Bone* Armature::bone(std::string_view name) const {
  Bone* const found = findBone(name);
  if (!found) logProblem("The armature %s has no bone %s", rig_->name.c_str(), std::string(name).c_str());
  return found;
}

Bone* Armature::findBone(std::string_view name) const {
  const auto found = std::ranges::find(bones_, name, &Bone::name);
  return found != bones_.end() ? found->get() : nullptr;
}

Bone* Armature::boneAt(Vec2 world) const {
  // Back to front in reverse, so the first hit is the topmost.
  for (auto child = children().rbegin(); child != children().rend(); ++child) {
    const Node* display = visibleDisplayOf(**child);
    if (!display) continue;
    const auto* nested = dynamic_cast<const Armature*>(display);
    // A nested armature is hit only where one of its own bones is, but the bone returned is the
    // one here that shows it.
    if (nested ? nested->boneAt(world) != nullptr : display->contains(world))
      return static_cast<Bone*>(child->get());
  }
  return nullptr;
}

void Armature::addBone(Ref<Bone> added, std::string_view parentBone) {
  if (!added) return;
  // Names must stay unique, as `findBone` returns the first match.
  if (findBone(added->name())) {
    return logProblem("The armature %s already has a bone %s", rig_->name.c_str(), added->name().c_str());
  }
  if (!parentBone.empty()) {
    Bone* const parent = bone(parentBone);
    if (!parent) return;
    added->follow(*parent);
  }
  // Goes after the rig's bones, whose indices must not shift.
  addChild(bones_.emplace_back(std::move(added)));
}

// ---- Its place

Rect Armature::boundingBox() const {
  return displayBounds(transform());
}

void Armature::setAnchor(Vec2 anchor) {
  // Measured in the armature's own space from the present pose, and kept as a point, so later
  // poses do not shift the armature.
  anchorPoint_ = displayBounds({}).at(anchor);
  Node::setAnchor(anchor);
  invalidateTransform();
}

Transform Armature::computeTransform() const {
  // The offset applies first, which puts the anchor point at the position and makes the armature
  // turn and scale around it.
  return Transform::of(position(), rotation(), scale()) * Transform{.offset = -anchorPoint_};
}

Rect Armature::displayBounds(const Transform& toTarget) const {
  std::optional<Rect> bounds;
  for (const Ref<Node>& child : children()) {
    const Node* display = visibleDisplayOf(*child);
    if (!display) continue;
    // A display's box is in its bone's space, so it goes through the bone's transform and then on
    // to the target.
    const Rect box = (toTarget * child->transform()).boundsOf(display->boundingBox());
    bounds = bounds ? bounds->united(box) : box;
  }
  // With nothing on show, an empty box at the armature's origin.
  return bounds.value_or(Rect{toTarget.offset, {}});
}

}  // namespace engine
