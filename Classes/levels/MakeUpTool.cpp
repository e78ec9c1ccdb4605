/*
 * Handles one drag from touch to release and reports each phase to the owner through the three
 * callbacks. The home position, kept apart from the current one, is where the release sends the
 * picture.
 */
#include "Classes/levels/MakeUpTool.h"

namespace {

constexpr float kHeldScale = 1;
constexpr float kSpringSeconds = 0.3f;

}  // namespace

Ref<MakeUpTool> MakeUpTool::create(const std::string& file) {
  const Ref<SpriteFrame> picture = SpriteFrame::load(file);
  if (!picture) return nullptr;
  auto tool = make<MakeUpTool>();
  tool->setFrame(picture);
  return tool->initTool() ? tool : nullptr;
}

bool MakeUpTool::initTool() {
  initialAnchor = anchor();
  listen(TouchListener{.onBegan = [this](const Touch& touch) { return toolTouchBegin(touch); },
                       .onMoved = [this](const Touch& touch) { toolTouchMove(touch); },
                       .onEnded = [this](const Touch& touch) { toolTouchEnd(touch); }});
  setScale(defaultScale);
  return true;
}

void MakeUpTool::setDefaultScale(float scale) {
  defaultScale = scale;
  setScale(scale);
}

// Only the first call sets the home; the moves of a drag also pass through here and must leave it
// alone.
void MakeUpTool::setPosition(Vec2 place) {
  if (std::exchange(homePending, false)) homePosition = place;
  Sprite::setPosition(place);
}

bool MakeUpTool::toolTouchBegin(const Touch& touch) {
  if (!isShown() || !contains(touch.location)) return false;
  // Stops a spring home still under way, which would pull against the finger.
  stopAllActions();
  run(scaleTo(kSpringSeconds, kHeldScale));
  toolDownCallback(*this, touch.location);
  return true;
}

void MakeUpTool::toolTouchMove(const Touch& touch) {
  setPosition(position() + touch.delta());
  // The owner may shift the anchor; this takes the shift out of the reported points.
  const Vec2 offset = contentSize().at(anchor() - initialAnchor);
  toolMoveCallback(*this, touch.previous - offset, touch.location - offset);
}

void MakeUpTool::toolTouchEnd(const Touch& touch) {
  stopAllActions();
  run(together(moveTo(kSpringSeconds, homePosition), scaleTo(kSpringSeconds, defaultScale)));
  toolUpCallback(*this, touch.location);
}
