// A tool that the player drags with one finger. It tells its owner when it enters, moves in and leaves the
// named target rectangles that the owner gave it; what a target means is the owner's business.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Classes/EngineApi.h"
#include "engine/audio/AudioBackend.h"

class SpaTool final : public Node {
 public:
  using PointCallback = Callback<void(SpaTool&, Vec2 point)>;
  using RectCallback = Callback<void(SpaTool&, const std::string& rectName, Vec2 point)>;

  // The resting picture, the one that stays at home during a drag, and the one that follows the finger. The
  // last two may be empty.
  static Ref<SpaTool> create(const std::string& normalImage, const std::string& selectImage,
                             const std::string& useImage);
  static Ref<SpaTool> createWithSpriteFrameName(const std::string& normalFrame,
                                                const std::string& selectFrame, const std::string& useFrame);
  // Its looks are the movements "<toolName>_pick", "_select" and "_use". It is centred on the first pose of
  // "_pick", wherever that is drawn, and "_use" plays from the same place.
  static Ref<SpaTool> createWithArmatureName(const std::string& armatureName, const std::string& toolName);

  // These get the acting point, in the world.
  PointCallback onToolDown;
  Callback<void(SpaTool&, Vec2 previous, Vec2 current)> onToolMove;  // after that move's target test
  PointCallback onToolUp;
  RectCallback onToolEnterRect;
  RectCallback onToolMoveInRect;
  RectCallback onToolLeaveRect;
  RectCallback onToolNearRect;
  // These get the place of the finger.
  PointCallback onToolTouchBegan;  // a tap in tap-only mode
  PointCallback onToolTouchDisabled;

  // ---- How it behaves

  bool isEnabled() const { return enable; }
  void setEnable(bool enabled) { enable = enabled; }
  // In tap-only mode it is not dragged.
  bool getOnlyRepondTouchBegan() const { return onlyRepondTouchBegan; }
  void setOnlyRepondTouchBegan(bool tapOnly) { onlyRepondTouchBegan = tapOnly; }
  // Fractions of the dragged picture: the point under the finger, and the point that acts.
  void setDragPoint(Vec2 point) { useHolder->setAnchor(point); }
  void setResponsePoint(Vec2 point) { responsePoint = point; }
  // From the finger to the acting point.
  Vec2 actingOffset() const;
  // Acts by the overlap of the dragged picture with a target, instead of by its acting point.
  bool actsByOverlap() const { return rectIntersectCheckEnable; }
  void setRectIntersectCheckEnable(bool enabled) { rectIntersectCheckEnable = enabled; }
  void setInRectSoundEffectName(std::string effect, float intervalSeconds);
  void setAlwaysSoundEffectName(std::string effect) { alwaysSoundEffectName = std::move(effect); }

  // What a shelf's configuration says of it. The tool itself reads none of these.
  const std::string& getBoneName() const { return boneName; }
  void setBoneName(std::string text) { boneName = std::move(text); }
  const std::string& getType() const { return type; }
  void setType(std::string text) { type = std::move(text); }
  const std::string& getData() const { return data; }
  void setData(std::string text) { data = std::move(text); }

  // ---- Targets: rectangles in the world, taken when they are added. Where they overlap, the first name
  // wins.

  void addBoneRect(Armature& armature, const std::string& bone);
  void addBoneRect(Armature& armature, const std::vector<std::string>& bones);
  // The bones "<prefix>_1" to "<prefix>_<count>".
  void addBoneRects(Armature& armature, const std::string& prefix, int count);
  void addRect(const std::string& rectName, const Node& node);
  void addRect(const std::string& rectName, const Rect& rect);
  bool removeBoneRect(const std::string& rectName);
  void removeAllBoneRect() { boneRects.clear(); }
  Rect getBoneRect(const std::string& rectName) const;
  int getBoneRectCount() const { return static_cast<int>(boneRects.size()); }
  const std::map<std::string, Rect>& getBoneRects() const { return boneRects; }

  // ---- The drag. Each of the next three ends it, with no `onToolUp`.

  // Sends the dragged picture to work. The tool cannot be picked up again until `restoreTool` has brought it
  // back, because that would cut off the animation that its owner waits for.
  void moveToolTo(float seconds, Vec2 worldPoint, Callback<void()> done = {});
  void restoreTool(bool animated);
  void endEvent();

  bool isDragged() const { return finger.has_value(); }
  bool isAtWork() const { return atWork; }

  // ---- Its looks

  Sprite& getNormalHolder() const { return *normalHolder; }
  Sprite& getUseHolder() const { return *useHolder; }
  // What a finger must hit; null when nothing shows.
  Node* getTouchNode() const;
  // Each is null for a tool made of pictures.
  Armature* getNormalArmature() const { return armatureIn(*normalHolder); }
  Armature* getSelectArmature() const { return armatureIn(*selectHolder); }
  Armature* getUseArmature() const { return armatureIn(*useHolder); }

  void playUseArmatureWorkAnimation(Armature::MovementCallback callback = {});
  void playUseArmatureWorkAnimationByName(const std::string& movement,
                                          Armature::MovementCallback callback = {});
  void stopUseArmatureWorkAnimation();
  void playUseArmatureTouchAnimation();
  void stopUseArmatureTouchAnimation();
  // Plays "_pick" while it rests too, so that a tool that is waited for moves.
  void beckon();
  void onPressStateChangedToPressed();
  void onPressStateChangedToNormal(bool animated);

  // ---- Touches. These are public so that a shelf can hand a touch over.

  bool toolTouchBegin(const Touch& touch);
  void toolTouchMove(const Touch& touch);
  void toolTouchEnd(const Touch& touch);

  void moveToBoneRectCheck(Vec2 point);
  void checkRectIntersect();
  void checkDistance(Vec2 point);
  void moveInRect(const std::string& rectName, Vec2 point);

 private:
  using FrameSource = Ref<SpriteFrame> (*)(const std::string&);

  static Ref<SpaTool> createWithFrames(FrameSource frameOf, const std::string& normal,
                                       const std::string& select, const std::string& use);
  bool initToolWithArmatureName(const std::string& armatureName, const std::string& toolName);
  void assemble();

  void onExit() override;
  void tick(float seconds) override;
  void holdAt(Vec2 worldPoint);
  void showResting();
  void stopDragSound();
  bool isHit(Vec2 location) const;
  Armature* armatureIn(const Sprite& holder) const;
  Armature* useArmatureWith(const std::string& movement) const;
  template <class Test>
  void reportFirstTarget(Test reaches, Vec2 point);

  Ref<Sprite> normalHolder = Sprite::create();
  Ref<Sprite> selectHolder = Sprite::create();
  Ref<Sprite> useHolder = Sprite::create();
  // Its position is where the dragged picture belongs in the world, however the tool and its board move.
  Ref<Node> grip = Node::create();

  std::map<std::string, Rect> boneRects;
  std::string currentRectName;
  Vec2 responsePoint = kMiddle;
  std::optional<int> finger;
  bool atWork = false;
  bool enable = true;
  bool onlyRepondTouchBegan = false;
  bool rectIntersectCheckEnable = false;
  // Nothing switches the test by distance on; it reports `onToolNearRect` instead of entering.
  bool distanceCheckEnable = false;
  int distanceThreshold = 5;

  std::string inRectSoundEffectName;
  float inRectSoundInterval = 0;
  bool inRectSoundBusy = false;
  std::string alwaysSoundEffectName;
  EffectId alwaysSoundId = 0;

  std::string boneName;
  std::string type = "brush";
  std::string data;
};
