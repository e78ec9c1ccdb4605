/*
 * Runs a tool that rests in one holder, follows the finger in another, and tells its owner which
 * named world rectangle it reaches. The create functions fill the holders and assemble joins them.
 * toolTouchBegin stores the touch's id in finger, and moves and ends of other touches are ignored.
 * A move places useHolder through holdAt and runs one of three target tests; grip keeps the held
 * place in world coordinates, and tick reapplies it. restoreTool ends a drag and brings back the
 * resting look, which also clears the atWork that moveToolTo sets to bar new drags.
 */
#include "Classes/levels/SpaTool.h"

#include "Classes/utils/NodraHelper3.h"
#include "engine/audio/Audio.h"

namespace {

constexpr int kReturnTag = 666;
constexpr float kReturnSeconds = 0.1f;

// The armature keeps this place whatever it plays later.
void centreIn(Sprite& holder, const Ref<Armature>& armature) {
  armature->setAnchor(kMiddle);
  holder.setContentSize(armature->boundingBox().size);
  armature->setPosition(holder.contentSize().centre());
  holder.addChild(armature);
}

}  // namespace

// ---- Making one

Ref<SpaTool> SpaTool::create(const std::string& normalImage, const std::string& selectImage,
                             const std::string& useImage) {
  return createWithFrames(SpriteFrame::load, normalImage, selectImage, useImage);
}

Ref<SpaTool> SpaTool::createWithSpriteFrameName(const std::string& normalFrame,
                                                const std::string& selectFrame, const std::string& useFrame) {
  return createWithFrames([](const std::string& name) { return frames().require(name); }, normalFrame,
                          selectFrame, useFrame);
}

Ref<SpaTool> SpaTool::createWithFrames(FrameSource frameOf, const std::string& normal,
                                       const std::string& select, const std::string& use) {
  if (normal.empty()) {
    logProblem("normal image shold not be nullptr!");
    return nullptr;
  }
  auto tool = make<SpaTool>();
  tool->normalHolder->setFrame(frameOf(normal));
  if (!select.empty()) tool->selectHolder->setFrame(frameOf(select));
  if (!use.empty()) tool->useHolder->setFrame(frameOf(use));
  // Comes after the frames, since the tool takes its size from normalHolder.
  tool->assemble();
  return tool;
}

Ref<SpaTool> SpaTool::createWithArmatureName(const std::string& armatureName, const std::string& toolName) {
  auto tool = make<SpaTool>();
  return tool->initToolWithArmatureName(armatureName, toolName) ? tool : nullptr;
}

bool SpaTool::initToolWithArmatureName(const std::string& armatureName, const std::string& toolName) {
  if (armatureName.empty()) {
    logProblem("armature name shold not be nullptr!");
    return false;
  }
  // armatureIn finds an armature by the tool's own name, so the tool and its armatures have to
  // share one.
  setName(toolName);
  for (const Ref<Sprite>& holder : {normalHolder, useHolder}) {
    const Ref<Armature> look = Armature::create(armatureName);
    if (!look) return false;
    // The pose is set before centreIn measures the armature. A toolName of "sponge" looks for
    // "sponge_pick" here.
    if (look->hasMovement(toolName + "_pick")) look->playAndStop(toolName + "_pick");
    look->setName(toolName);
    centreIn(*holder, look);
  }
  if (const Armature* look = getNormalArmature(); look && look->hasMovement(toolName + "_select")) {
    const Ref<Armature> selected = Armature::create(armatureName);
    selected->play(toolName + "_select");
    selected->setName(toolName);
    centreIn(*selectHolder, selected);
  }
  assemble();
  return true;
}

void SpaTool::assemble() {
  setAnchor(kMiddle);
  setContentSize(normalHolder->contentSize());
  // So that a tool can be faded in and out as one.
  setCascadesOpacity(true);
  for (const Ref<Sprite>& holder : {normalHolder, selectHolder, useHolder}) {
    holder->setPosition(contentSize().centre());
    holder->setCascadesOpacity(true);
    addChild(holder);
  }
  addChild(grip);
  showResting();
  listen(TouchListener{.onBegan = [this](const Touch& touch) { return toolTouchBegin(touch); },
                       .onMoved = [this](const Touch& touch) { toolTouchMove(touch); },
                       .onEnded = [this](const Touch& touch) { toolTouchEnd(touch); }});
}

void SpaTool::onExit() {
  finger.reset();
  audio().stopEffect(alwaysSoundId);
}

void SpaTool::setInRectSoundEffectName(std::string effect, float intervalSeconds) {
  inRectSoundEffectName = std::move(effect);
  inRectSoundInterval = intervalSeconds;
}

// ---- Targets

void SpaTool::addBoneRect(Armature& armature, const std::string& bone) {
  const Bone* target = armature.findBone(bone);
  if (!target) return logProblem("没有找到对应的骨骼(%s)!", bone.c_str());
  // Another armature stands on the bone's origin, and is as large as its pictures together.
  if (const auto* nested = dynamic_cast<const Armature*>(target->displayNode())) {
    return addRect(bone, target->worldTransform().boundsOf(nested->boundingBox()));
  }
  if (target->displayNode()) return addRect(bone, *target->displayNode());
  // A bone without a picture still becomes a target, 1 by 1 at its origin.
  addRect(bone, Rect{target->toWorld({}), {1, 1}});
}

void SpaTool::addBoneRect(Armature& armature, const std::vector<std::string>& bones) {
  for (const std::string& bone : bones) addBoneRect(armature, bone);
}

void SpaTool::addBoneRects(Armature& armature, const std::string& prefix, int count) {
  for (int number = 1; number <= count; ++number) {
    addBoneRect(armature, formatText("%s_%d", prefix.c_str(), number));
  }
}

void SpaTool::addRect(const std::string& rectName, const Node& node) {
  addRect(rectName, NodraHelper3::getNodeRectInWorld(&node));
}

void SpaTool::addRect(const std::string& rectName, const Rect& rect) {
  // emplace keeps the rectangle already stored, so a target that has moved must be removed before
  // it is added again.
  if (!boneRects.emplace(rectName, rect).second) logDebug("此骨骼下已保存一个矩形区域,重复添加失败!");
}

bool SpaTool::removeBoneRect(const std::string& rectName) {
  if (boneRects.erase(rectName) > 0) return true;
  logDebug("没有在%s下找到要删除的区域", rectName.c_str());
  return false;
}

Rect SpaTool::getBoneRect(const std::string& rectName) const {
  const auto found = boneRects.find(rectName);
  return found == boneRects.end() ? Rect{} : found->second;
}

// ---- Touches

bool SpaTool::toolTouchBegin(const Touch& touch) {
  if (!isShown() || !isHit(touch.location)) return false;
  if (!enable) {
    onToolTouchDisabled(*this, touch.location);
    return false;
  }
  // A second finger cannot take a tool that is held, nor any finger one that moveToolTo has sent
  // off.
  if (finger || atWork) return false;
  // With the old target forgotten, a new drag that reaches it reports entering it again.
  currentRectName.clear();
  // In this mode the touch is reported but declined, so no drag begins.
  if (onlyRepondTouchBegan) {
    onToolTouchBegan(*this, touch.location);
    return false;
  }
  finger = touch.id;
  onPressStateChangedToPressed();
  holdAt(touch.location);
  if (!alwaysSoundEffectName.empty()) {
    // A drag that `endEvent` cut short has left its sound running.
    audio().stopEffect(alwaysSoundId);
    alwaysSoundId = audio().playEffect(alwaysSoundEffectName, true);
  }
  onToolDown(*this, touch.location + actingOffset());
  return true;
}

void SpaTool::toolTouchMove(const Touch& touch) {
  // An empty finger differs from any id too, so after endEvent the remaining moves of the drag are
  // dropped.
  if (finger != touch.id) return;
  holdAt(touch.location);
  if (Armature* dragged = getUseArmature()) dragged->setVisible(true);
  const Vec2 offset = actingOffset();
  if (distanceCheckEnable) {
    checkDistance(touch.location + offset);
  } else if (rectIntersectCheckEnable) {
    checkRectIntersect();
  } else {
    moveToBoneRectCheck(touch.location + offset);
  }
  onToolMove(*this, touch.previous + offset, touch.location + offset);
}

void SpaTool::toolTouchEnd(const Touch& touch) {
  if (finger != touch.id) return;
  // The drag is closed before the handler is told, so that onToolUp may call moveToolTo; in the
  // other order the return would undo that movement.
  restoreTool(true);
  onToolUp(*this, touch.location + useHolder->contentSize().at(responsePoint - useHolder->anchor()));
}

bool SpaTool::isHit(Vec2 location) const {
  Node* node = getTouchNode();
  if (auto* armature = dynamic_cast<Armature*>(node))
    return NodraHelper3::isPointInArmature(armature, location);
  return node && node->contains(location);
}

// Leads from the finger to the point of the picture that does the work. A box of 100 by 80, a
// responsePoint of (0.5, 1) and an anchor of (0.5, 0.5) give (0, 40).
Vec2 SpaTool::actingOffset() const {
  const Armature* dragged = getUseArmature();
  const Size size = dragged ? dragged->boundingBox().size : useHolder->contentSize();
  return size.at(responsePoint - useHolder->anchor());
}

// ---- Target tests

template <class Test>
void SpaTool::reportFirstTarget(Test reaches, Vec2 point) {
  // One target counts at a time, the first in the order of boneRects, even where rectangles
  // overlap.
  const auto target =
      std::ranges::find_if(boneRects, [&](const auto& entry) { return reaches(entry.second); });
  // The names are copies, because a handler may take the target away.
  const std::string reached = target == boneRects.end() ? "" : target->first;
  const std::string previous = std::exchange(currentRectName, reached);
  if (reached.empty()) {
    // A target that was removed in the meantime gets no leave call.
    if (boneRects.contains(previous)) onToolLeaveRect(*this, previous, point);
  } else if (reached == previous) {
    moveInRect(reached, point);
  } else {
    // Going straight from one target to another reports entering the second without leaving the
    // first.
    onToolEnterRect(*this, reached, point);
  }
}

void SpaTool::moveToBoneRectCheck(Vec2 point) {
  reportFirstTarget([point](const Rect& rect) { return rect.contains(point); }, point);
}

void SpaTool::checkRectIntersect() {
  const Node* node = getTouchNode();
  if (!node) return;
  Rect box = node->boundingBox();
  box.origin = node->parent()->toWorld(box.origin);
  // This test has no single point, so the handlers get an empty one.
  reportFirstTarget([box](const Rect& rect) { return rect.intersects(box); }, {});
}

void SpaTool::checkDistance(Vec2 point) {
  for (const auto& [rectName, rect] : boneRects) {
    // Measured to the rectangle's origin, not its middle, and reported again on each move that
    // stays near. With a threshold of 50, a distance of 49 is near and 50 is not.
    if (distance(rect.origin, point) < static_cast<float>(distanceThreshold))
      return onToolNearRect(*this, std::string(rectName), point);
  }
}

void SpaTool::moveInRect(const std::string& rectName, Vec2 point) {
  // Holds back the sound but not the handler below: with an interval of 2 seconds the sound starts
  // at most once in that time, while the handler hears of each move.
  if (!inRectSoundEffectName.empty() && !std::exchange(inRectSoundBusy, true)) {
    audio().playEffect(inRectSoundEffectName);
    run(sequence(delay(inRectSoundInterval), call([this] { inRectSoundBusy = false; })));
  }
  onToolMoveInRect(*this, rectName, point);
}

// ---- The dragged picture

void SpaTool::holdAt(Vec2 worldPoint) {
  // grip takes the world point unconverted; useHolder needs the same point in the tool's own
  // coordinates.
  grip->setPosition(worldPoint);
  useHolder->setPosition(toLocal(worldPoint));
  setTicking(true);
}

void SpaTool::tick(float /*seconds*/) {
  // When the tool itself is moved, the same world point has another local position, so it is
  // worked out again each frame. The movement that moveToolTo runs on grip reaches the picture
  // this way too.
  holdAt(grip->position());
}

void SpaTool::moveToolTo(float seconds, Vec2 worldPoint, Callback<void()> done) {
  endEvent();
  atWork = true;
  // A return may be under way, and its end would call showResting and clear atWork.
  useHolder->stopAction(kReturnTag);
  // Starts grip from where the picture is now, and turns ticking on again.
  holdAt(toWorld(useHolder->position()));
  // After the movement atWork stays set and the tool takes no touches until showResting runs, for
  // instance through a restoreTool in done.
  grip->run(sequence(moveTo(seconds, worldPoint), call(std::move(done))));
}

void SpaTool::restoreTool(bool animated) {
  stopDragSound();
  endEvent();
  onPressStateChangedToNormal(animated);
}

void SpaTool::endEvent() {
  finger.reset();
}

void SpaTool::stopDragSound() {
  if (alwaysSoundId != 0) audio().stopAllEffects();
}

// ---- Its looks

void SpaTool::onPressStateChangedToPressed() {
  normalHolder->setVisible(false);
  selectHolder->setVisible(true);
  useHolder->setVisible(true);
  // A tool can be caught on its way back; without this, the end of the return would hide it in the
  // hand.
  useHolder->stopAction(kReturnTag);
  playUseArmatureTouchAnimation();
}

void SpaTool::onPressStateChangedToNormal(bool animated) {
  // tick would set useHolder back to grip's place each frame and so fight the return.
  setTicking(false);
  useHolder->stopAction(kReturnTag);
  if (!animated) return showResting();
  // The resting look waits for the end of the movement, so that the tool is not seen twice.
  useHolder->run(sequence(moveTo(kReturnSeconds, normalHolder->position()), call([this] { showResting(); })),
                 kReturnTag);
}

void SpaTool::showResting() {
  atWork = false;
  normalHolder->setVisible(true);
  selectHolder->setVisible(false);
  useHolder->setVisible(false);
}

Node* SpaTool::getTouchNode() const {
  // At rest this finds the normal look, and in a drag the dragged one, as normalHolder is hidden
  // then.
  for (Sprite* holder : {normalHolder.get(), useHolder.get(), selectHolder.get()}) {
    if (!holder->isVisible()) continue;
    if (Armature* armature = armatureIn(*holder)) return armature;
    return holder;
  }
  return nullptr;
}

Armature* SpaTool::armatureIn(const Sprite& holder) const {
  return name().empty() ? nullptr : holder.childNamed<Armature>(name());
}

Armature* SpaTool::useArmatureWith(const std::string& movement) const {
  Armature* dragged = getUseArmature();
  // Null also when the movement is missing, so the methods that play through this do nothing then.
  return dragged && dragged->hasMovement(movement) ? dragged : nullptr;
}

void SpaTool::playUseArmatureWorkAnimation(Armature::MovementCallback callback) {
  playUseArmatureWorkAnimationByName(name() + "_use", std::move(callback));
}

void SpaTool::playUseArmatureWorkAnimationByName(const std::string& movement,
                                                 Armature::MovementCallback callback) {
  Armature* dragged = useArmatureWith(movement);
  // The callback is dropped uncalled here, so a caller must not depend on it to go on.
  if (!dragged) return;
  dragged->play(movement);
  dragged->onMovementEvent = std::move(callback);
}

void SpaTool::stopUseArmatureWorkAnimation() {
  if (Armature* dragged = useArmatureWith(name() + "_use")) dragged->stopAnimation();
}

void SpaTool::playUseArmatureTouchAnimation() {
  if (Armature* dragged = useArmatureWith(name() + "_pick")) dragged->play(name() + "_pick");
}

void SpaTool::beckon() {
  if (Armature* resting = getNormalArmature()) resting->play(name() + "_pick");
}

void SpaTool::stopUseArmatureTouchAnimation() {
  // Goes back to the pose that initToolWithArmatureName gave it, rather than halting where it is.
  if (Armature* dragged = useArmatureWith(name() + "_pick")) dragged->playAndStop(name() + "_pick");
}
