// One joint of an armature: a node with no size that shows one of its displays. Its position, rotation and
// scale are an offset on top of the pose that the movement gives it, so `toWorld({})` tells where it stands.
// It takes on the transform and the opacity of its parent bone.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Armature;
struct BoneData;
struct BoneKeys;

class Bone final : public Node {
 public:
  static constexpr int kNoDisplay = -1;

  // For `Armature::addBone`. It has no displays, and shows none until it is given an index.
  static Ref<Bone> create(std::string name);

  explicit Bone(Ref<const BoneData> data);
  bool init() override;

  // Null until it is added to one.
  Armature* armature() const;
  Bone* parentBone() const { return parentBone_; }
  const std::vector<Bone*>& childBones() const { return childBones_; }

  // Whether the current movement shows it.
  bool isInMovement() const { return inMovement_; }

  // What it shows: a sprite with the picture's size, an armature, or what `setDisplay` gave. Null while it is
  // not in the movement or shows nothing. Each display keeps its own opacity and visibility.
  Node* displayNode() const { return shownDisplay_.get(); }
  // Any of its displays, shown or not; null when there is none at that index.
  Node* displayAt(int index) const;
  int displayCount() const { return static_cast<int>(displays_.size()); }

  int displayIndex() const { return displayIndex_; }
  // Holds until a display key sets it. An index that the bone does not have is logged and changes nothing.
  void setDisplayIndex(int index);
  // Replaces or adds the display at that index. The node's position counts from the bone's origin.
  void setDisplay(int index, Ref<Node> node);

  // The name under which the frame cache knows a display's picture; empty when it is no picture.
  std::string displayFrameName(int index) const;

  // Holds until an opacity key sets it.
  void setOpacity(int opacity) override;

 protected:
  void drawTree(DrawList& list, const Transform& toWorld, float opacity) override;
  Transform computeTransform() const override;
  void invalidateTransform() override;

 private:
  friend class Armature;

  struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
  };

  void follow(Bone& parent);
  void unlink();

  // `keys` is null when the movement has none for this bone.
  void beginMovement(bool shown, const BoneKeys* keys);
  void beginLap();
  void takePose(float time);
  void applyOpacityKeys(float time);
  void applyDisplayKeys(float time);
  void applyPlayKeys(float time);
  void restNestedArmatures();
  void showCurrentDisplay();

  Ref<const BoneData> data_;
  Bone* parentBone_ = nullptr;
  std::vector<Bone*> childBones_;
  Pose pose_;
  bool inMovement_ = true;

  std::vector<Ref<Node>> displays_;
  Ref<Node> shownDisplay_;
  int displayIndex_ = kNoDisplay;

  // A key acts once, when it is reached, so that it does not undo each frame what the game has set since.
  const BoneKeys* keys_ = nullptr;
  std::optional<size_t> displayKeysReached_;
  size_t playKeysReached_ = 0;
  std::optional<int> lastKeyedOpacity_;
  bool displayIsKeyed_ = false;
  bool opacityIsKeyed_ = false;
};

}  // namespace engine
