/*
 * Routes a tool's callbacks to the virtual handlers, and keeps a pool of arrows that are shown,
 * hidden and reused rather than created for each drag. The pool's node is made on first need and
 * handed to the derived class through addArrowsNode. An arrow takes the name of its target while
 * it shows, which is how a single one can be found and hidden again. The bone helpers keep no
 * state here.
 */
#include "Classes/levels/ToolOwner.h"

#include <functional>

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

constexpr Vec2 kArrowBob{20, 0};
constexpr float kArrowBobSeconds = 0.5f;
constexpr int kBoneFadeTag = 1949;
constexpr float kBoneFadeInterval = 0.1f;

// The cast also gives null for a null node, so callers can pass on the result of a failed lookup.
// The flip is undone too, and the arrow goes back to the pool facing its default way.
void hideArrow(Node* node) {
  auto* arrow = dynamic_cast<Sprite*>(node);
  if (!arrow) return;
  arrow->setVisible(false);
  arrow->setFlippedX(false);
}

}  // namespace

// ---- Tools

void ToolOwner::initToolDelegate(SpaTool& tool) {
  tool.onToolDown = std::bind_front(&ToolOwner::onToolDown, this);
  tool.onToolMove = std::bind_front(&ToolOwner::onToolMove, this);
  tool.onToolUp = std::bind_front(&ToolOwner::onToolUp, this);
  tool.onToolEnterRect = std::bind_front(&ToolOwner::onToolEnterRect, this);
  tool.onToolMoveInRect = std::bind_front(&ToolOwner::onToolMoveInRect, this);
  tool.onToolLeaveRect = std::bind_front(&ToolOwner::onToolLeaveRect, this);
  // A tap handler that the tool already has is kept, whereas the six above are overwritten.
  if (!tool.onToolTouchBegan) tool.onToolTouchBegan = std::bind_front(&ToolOwner::onToolTouchBegan, this);
}

void ToolOwner::putBack(SpaTool& tool) {
  tool.restoreTool(false);
  resetArrows();
}

void ToolOwner::refuseWhileDisabled(SpaTool& tool) {
  tool.onToolTouchDisabled = [](SpaTool& refused, Vec2) {
    audio().playEffect(kWrongChoiceSound);
    QVActionManager::shakeNode(&refused, 1, 2);
  };
}

// ---- Arrows

int ToolOwner::arrowCount() const {
  return arrowsNode ? static_cast<int>(arrowsNode->children().size()) : 0;
}

void ToolOwner::initArrowWithCount(int count) {
  if (!arrowsNode) addArrowsNode(arrowsNode = Node::create());
  // Only the shortfall is made: with 3 arrows and a count of 5, two are added; with a count of 2,
  // none is, and none is removed.
  for (int missing = count - arrowCount(); missing > 0; --missing) {
    const Ref<Sprite> arrow = Sprite::createWithFrameName("arrow.png");
    if (!arrow) return;
    arrow->setVisible(false);
    arrowsNode->addChild(arrow);
    arrowMove(*arrow);
  }
}

void ToolOwner::arrowMove(Sprite& arrow) {
  arrow.run(
      repeatForever(sequence(moveBy(kArrowBobSeconds, kArrowBob), moveBy(kArrowBobSeconds, -kArrowBob))));
}

void ToolOwner::showArrows(const SpaTool& tool, const Armature* reference) {
  if (!reference) return;
  if (arrowCount() < tool.getBoneRectCount()) initArrowWithCount(tool.getBoneRectCount());
  int index = 0;
  for (const auto& [rectName, rect] : tool.getBoneRects()) {
    // The pool can be smaller than asked for when the arrow's frame could not be had. The
    // remaining targets then go without an arrow.
    if (index == arrowCount()) return;
    auto& arrow = static_cast<Sprite&>(*arrowsNode->children()[index++]);
    const bool liesLeft = rect.centre().x < reference->toWorld({}).x;
    // For TowardsReference, a target at x 100 with the reference at x 300 lies left, so its arrow
    // stands at the right edge, in between. AwayFromReference puts it at the left edge.
    const bool standsRight = liesLeft == (arrowSide == ArrowSide::TowardsReference);
    arrow.setName(rectName);
    arrow.setVisible(true);
    arrow.setFlippedX(standsRight);
    // Anchored by the edge that touches the target, so the arrow's picture extends outwards from
    // the rectangle instead of covering it.
    arrow.setAnchor({standsRight ? 0.f : 1.f, 0.5f});
    arrow.setPosition(arrowsNode->toLocal(rect.at({standsRight ? 1.f : 0.f, 0.5f})));
  }
}

void ToolOwner::resetArrows() {
  if (!arrowsNode) return;
  for (const Ref<Node>& arrow : arrowsNode->children()) hideArrow(arrow.get());
}

void ToolOwner::invisibleArrow(const std::string& rectName) {
  if (arrowsNode) hideArrow(arrowsNode->childNamed(rectName));
}

// ---- Bones

Vec2 ToolOwner::pointOnBone(const Bone& bone, Vec2 fraction) {
  return NodraHelper3::getNodePercentWorld(bone.displayNode() ? bone.displayNode() : &bone, fraction);
}

int ToolOwner::fadeBone(Bone* bone, float step, bool fadeOut) {
  return QVActionManager::fadeNode(bone ? bone->displayNode() : nullptr, step, fadeOut);
}

// With no picture to fade, nothing is scheduled and `done` is not called.
void ToolOwner::fadeBoneAuto(Bone* bone, float step, Callback<void()> done, bool fadeOut) {
  if (!bone || !bone->displayNode()) return;
  // The picture is taken once, so the fade stays with it even if the bone switches to another
  // display meanwhile.
  const auto fadeStep = [bone, display = refTo(bone->displayNode()), step, done, fadeOut] {
    if (QVActionManager::fadeNode(display.get(), step, fadeOut) != (fadeOut ? 0 : kOpaque)) return;
    // The repetition has no end of its own; the step that reaches the final opacity stops it by
    // its tag.
    bone->stopAction(kBoneFadeTag);
    done();
  };
  bone->run(repeatForever(sequence(delay(kBoneFadeInterval), call(fadeStep))), kBoneFadeTag);
}
