/*
 * Plays a brushing game on an armature whose bones carry three spots to clean. The brush reports
 * when it enters a spot's rect and when it moves there, and the length of the path is added up
 * under the name of the rect. Once a spot has been brushed enough, its picture drops off and its
 * rect is taken from the brush. When no rects are left, the game is complete and the brush is put
 * away.
 */
#include "Classes/levels/minigames/beauty/BrushToothLayer.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/NodraHelper3.h"
#include "engine/audio/Audio.h"

namespace {

enum GirlMovement { kWaits = 2, kOpensWide = 3 };

constexpr const char* kBrushPicture = "armature";
constexpr const char* kScrubbing = "ChestTool2_use";
constexpr Vec2 kBrushPlace{200, -300};
constexpr float kBrushLengthInGrips = 2.7f;
constexpr int kBrushZ = 1000;
constexpr int kTravelToClean = 40;

constexpr float kFallSeconds = 0.35f;
constexpr Vec2 kFall{0, -200};
constexpr float kFallArc = 100;
constexpr int kFallenOpacity = 100;
constexpr float kFallenScale = 0.5f;
constexpr int kFallZ = 10;

// The frame is only the grip. The bristles lie well above it, where the finger does not hide them.
const ToolSlot kBrush{.name = "toothbrush",
                      .frame = "ChestTool2.png",
                      .target = "residue",
                      .targetCount = 3,
                      .actsAt = {0, 2.3f}};

void showWholeBrushOn(Sprite& grip) {
  const Ref<Armature> picture = Armature::create("Level1Tools");
  if (!picture) return;
  picture->playAndStop(kScrubbing);
  picture->setName(kBrushPicture);
  picture->setPosition(grip.contentSize().centre());
  grip.addChild(picture);
  // Opacity must stop cascading before the grip is made transparent, or the animated picture
  // inside it would vanish too.
  grip.setCascadesOpacity(false);
  grip.setOpacity(0);
}

// A child picks the brush up anywhere along its length.
void reachUpToBristles(Sprite& grip) {
  // The touch area grows upwards only. A grip 100 high becomes 270 high, and the anchor moves from
  // 0.5 to about 0.185 of the height, which is still 50 units above the bottom, so the grip stays
  // in place.
  grip.setContentSize({grip.contentSize().width, grip.contentSize().height * kBrushLengthInGrips});
  grip.setAnchor({kMiddle.x, kMiddle.y / kBrushLengthInGrips});
}

Armature* draggedPicture(const SpaTool& brush) {
  return brush.getUseHolder().childNamed<Armature>(kBrushPicture);
}

}  // namespace

// The armature is the popup's own child here, and since touches work on after the win, the close
// bone still answers then.
BrushToothLayer::BrushToothLayer()
    : MiniGamePopup({.armature = "BigGirl",
                     .firstMovement = kOpensWide,
                     .inContentNode = false,
                     .takesTouchesWhenComplete = true,
                     .logsExitAs = "BrushToothLayer",
                     .logsDismissal = true,
                     .logsMovementOnShow = true}) {}

void BrushToothLayer::initTool() {
  mainArmature->play(kOpensWide);
  const Ref<SpaTool> brush = makeTool(kBrush, {}, *mainArmature);
  if (!brush) return;
  brush->setPosition(kBrushPlace);
  initToolDelegate(*brush);
  showWholeBrushOn(brush->getNormalHolder());
  showWholeBrushOn(brush->getUseHolder());
  // Must follow showWholeBrushOn(), which centres the picture by the grip's size; with the taller
  // size the picture would sit too high.
  reachUpToBristles(brush->getNormalHolder());
  // As a child of the armature, the brush has its position in the armature's coordinates, not in
  // those of the content node.
  mainArmature->addChild(brush, kBrushZ);
  tools.push_back(brush);
}

void BrushToothLayer::onToolDown(SpaTool& brush, Vec2 /*point*/) {
  audio().playEffect(kPickedSound);
  mainArmature->play(kOpensWide);
  // Only the picture in the dragged holder scrubs; onToolUp() puts it back to its first pose.
  if (Armature* picture = draggedPicture(brush)) picture->play(kScrubbing);
}

void BrushToothLayer::onToolUp(SpaTool& brush, Vec2 /*point*/) {
  mainArmature->play(kWaits);
  if (Armature* picture = draggedPicture(brush)) picture->playAndStop(kScrubbing);
}

void BrushToothLayer::onToolEnterRect(SpaTool& /*brush*/, const std::string& /*rectName*/, Vec2 point) {
  // Sets the start of the measurement, so that the way to this spot does not count as brushing it.
  lastBrushPoint = point;
}

void BrushToothLayer::onToolMoveInRect(SpaTool& brush, const std::string& rectName, Vec2 point) {
  int& travel = brushingTravel[rectName];
  // Adds the step since the last point and stores the new one. The cast drops fractions: a step of
  // 2.9 counts as 2, and one shorter than 1 adds nothing.
  travel += static_cast<int>(distance(std::exchange(lastBrushPoint, point), point));
  logDebug("distance: %d", travel);
  // Steps of 15, 15 and 10 make 40, which is not yet enough; the next whole unit cleans the spot.
  // Leaving and coming back keeps the sum.
  if (travel <= kTravelToClean) return;

  // Must come before the bone's display is switched off, since the falling sprite is made from the
  // picture that the bone still shows.
  targetFallAnimation(rectName);
  brush.removeBoneRect(rectName);
  mainArmature->bone(rectName)->setDisplayIndex(Bone::kNoDisplay);
  // Other spots still have rects, so the brush stays in the player's hand.
  if (brush.getBoneRectCount() > 0) return;
  gameComplete();
  brush.restoreTool(false);
  brush.setEnable(false);
}

void BrushToothLayer::targetFallAnimation(const std::string& boneName) {
  const Bone* spot = mainArmature->bone(boneName);
  const Ref<Sprite> falling = NodraHelper3::getNewDisplaySprite(spot);
  // Only the fall is lost in this case; the caller still counts the spot as clean.
  if (!falling) return logProblem("The bone %s shows no picture", boneName.c_str());
  // The sprite becomes a child of the popup, so the bone's world point is converted to the popup's
  // coordinates.
  falling->setPosition(toLocal(pointOnBone(*spot)));
  // The spin, jump, fade and shrinking share the same 0.35 seconds, and the sprite removes itself
  // when they end.
  falling->run(sequence(together(rotateBy(kFallSeconds, 360), jumpBy(kFallSeconds, kFall, kFallArc),
                                 fadeTo(kFallSeconds, kFallenOpacity), scaleTo(kFallSeconds, kFallenScale)),
                        removeSelf()));
  addChild(falling, kFallZ);
  audio().playEffect("sounds/level1/tray_out.mp3");
}
