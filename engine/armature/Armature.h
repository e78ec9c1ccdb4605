// A jointed figure: bones that show pictures, moved by one of its rig's movements at a time. Its own space
// has the rig's origin at (0, 0), and it has no content size. Its bones are its children, back to front, at
// z 0 unless the rig says otherwise.
#pragma once

#include <span>

#include "engine/armature/Bone.h"
#include "engine/core/Callback.h"

namespace engine {

struct MovementData;
struct RigData;

enum class MovementEvent { Start, Complete, LoopComplete };

enum class Loop { AsRigged, Once, Forever };

class Armature : public Node {
 public:
  using MovementCallback = Callback<void(Armature&, MovementEvent, const std::string& movement)>;
  using FrameCallback = Callback<void(Bone&, const std::string& event)>;

  static constexpr int kFramesPerSecond = 60;

  // Empty, and logged, when no loaded file has that armature. Until it is played it shows the first pose of
  // its first movement.
  static Ref<Armature> create(const std::string& name);

  ~Armature() override;

  // For `create`, and for the `init` of a derived class. Once only.
  bool initWithName(const std::string& name);
  void initWithRig(Ref<const RigData> rig);

  // Both are called in `step`, never inside `play`. They may play, replace themselves or remove the armature.
  MovementCallback onMovementEvent;
  FrameCallback onFrameEvent;

  // ---- Movements. A name or an index that the rig does not have is logged and changes nothing.

  // Starts the movement anew, whatever the armature was doing, and takes its first pose at once.
  void play(std::string_view movement, Loop loop = Loop::AsRigged);
  void play(int index, Loop loop = Loop::AsRigged);
  // Plays a movement, by name or by index, and goes on with `whenComplete`.
  template <class Movement>
  void playThen(const Movement& movement, Callback<void()> done) {
    play(movement);
    whenComplete(std::move(done));
  }
  // In place of `onMovementEvent`: calls `done` once, when a movement next completes.
  void whenComplete(Callback<void()> done);
  // Plays each once. Each has its own start and complete event.
  void playInOrder(std::vector<int> indices);
  // Rests in the movement's first pose, with no events.
  void playAndStop(std::string_view movement);
  void playAndStop(int index);

  // Each keeps the pose. Only a playing armature can be paused, and only a paused one resumed.
  void stopAnimation();
  void pauseAnimation();
  void resumeAnimation();
  // Skips the frame events on the way. A frame outside the movement is its nearer end.
  void goToFrameAndPause(int frame);

  // Neither holds once it has stopped or completed.
  bool isPlaying() const { return state_ == State::Playing; }
  bool isAnimationPaused() const { return state_ == State::Paused; }

  // A movement that has ended stays the current one.
  int movementIndex() const { return movementIndex_; }
  const std::string& movementName() const;
  int movementCount() const;
  bool hasMovement(std::string_view movement) const;

  // Of the current movement, whatever the speed.
  int currentFrame() const;
  int frameCount() const;

  // Holds across movements. Nested armatures have their own.
  float speedScale() const { return speedScale_; }
  void setSpeedScale(float scale) { speedScale_ = std::max(scale, 0.f); }

  // ---- Bones

  // Each is null when there is none; `bone` also logs that.
  Bone* bone(std::string_view name) const;
  Bone* findBone(std::string_view name) const;
  // The rig's in its order, then those that were added.
  std::span<const Ref<Bone>> bones() const { return bones_; }
  // The topmost visible bone whose display holds the world point, or null.
  Bone* boneAt(Vec2 world) const;
  // The bone is shown in every movement, at its own z, and its position counts from its parent bone's origin.
  // A name that is taken or a missing parent is logged, and nothing is added.
  void addBone(Ref<Bone> bone, std::string_view parentBone = {});
  // The bone whose display this armature is, or null.
  Bone* parentBone() const { return dynamic_cast<Bone*>(parent()); }

  // ---- Its place

  // Around the displays that it shows, in its parent's space.
  Rect boundingBox() const override;
  // Places it by that fraction of the box that its displays have now.
  void setAnchor(Vec2 anchor) override;

 protected:
  void tick(float seconds) override;
  Transform computeTransform() const override;

 private:
  enum class State { Stopped, Playing, Paused };

  const MovementData& movement() const;
  std::optional<int> requireMovement(std::string_view name) const;
  bool requireMovement(int index) const;

  void setState(State state);
  void begin(int index, Loop loop);
  void seek(double time);
  void rewind();
  // Each is false when a handler has taken over by playing, pausing, stopping or removing it.
  bool report(MovementEvent event);
  bool reportFrameEventsUpTo(double time);
  void complete();

  Rect displayBounds(const Transform& toTarget) const;

  Ref<const RigData> rig_;
  std::vector<Ref<Bone>> bones_;
  Vec2 anchorPoint_;

  State state_ = State::Stopped;
  int movementIndex_ = 0;
  bool loops_ = false;
  bool startIsDue_ = false;
  double time_ = 0;
  size_t nextFrameEvent_ = 0;
  float speedScale_ = 1;
  std::vector<int> queued_;  // the last plays next
  unsigned takeovers_ = 0;   // counts the calls that move the playhead or stop it
};

}  // namespace engine
