/*
 * Answers hit tests, converts places between nodes by way of world space, creates sprites, wires
 * up touch handlers and parses text. The armature test goes through the bone test to the node
 * test, whose null check also covers a bone that displays nothing. The text parsers share one
 * splitter and one routine that turns the pieces into numbers.
 */
#include "Classes/utils/NodraHelper3.h"

#include "Classes/utils/NumberText.h"
#include "Classes/utils/QVVisibleRect.h"
#include "engine/core/Chance.h"
#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace {

constexpr Color kGrey{166, 166, 166};

class GreyingButton final : public Button {
 protected:
  void draw(DrawList& list, const Transform& toWorld, float opacity) override {
    // Chosen anew at each draw from the current state, so a colour set from outside does not last
    // on this button.
    setColor(isPressed() || !isEnabled() ? kGrey : kWhite);
    Button::draw(list, toWorld, opacity);
  }
};

Ref<Sprite> addTo(Node* parent, Ref<Sprite> sprite, int z, int tag) {
  if (parent) parent->addChild(sprite, z, tag);
  return sprite;
}

template <class Number, std::size_t count>
std::array<Number, count> parseNumbers(const std::string& text, const std::string& delimiters) {
  std::vector<std::string> pieces;
  NodraHelper3::splitString(text, pieces, delimiters);
  // Brings the list to exactly `count` entries: surplus pieces fall away, and absent ones become
  // empty strings that parse as 0. "10,20" read as four numbers gives 10, 20, 0, 0.
  pieces.resize(count);
  std::array<Number, count> numbers;
  // A colour channel wraps when it is cast to 8 bits: 300 becomes 44.
  for (std::size_t i = 0; i < count; ++i) numbers[i] = static_cast<Number>(parseInt(pieces[i]));
  return numbers;
}

}  // namespace

bool NodraHelper3::isPointInNode(const Node* node, Vec2 point) {
  return node && Rect{{}, node->contentSize() * node->scale().x}.contains(node->toLocal(point));
}

bool NodraHelper3::isPointInArmature(const Armature* armature, Vec2 point) {
  // Stops at the first bone that is hit; a hidden one is logged and passed over.
  return armature && std::ranges::any_of(armature->bones(), [point](const Ref<Bone>& bone) {
           if (bone->isVisible()) return isPointInBone(bone.get(), point);
           logDebug("bone %s not visible", bone->name().c_str());
           return false;
         });
}

bool NodraHelper3::isPointInBone(const Bone* bone, Vec2 point) {
  return bone && isPointInNode(bone->displayNode(), point);
}

bool NodraHelper3::isNodeIntersectsNode(const Node* a, const Node* b) {
  return a && b && getNodeRectInWorld(a).intersects(getNodeRectInWorld(b));
}

Rect NodraHelper3::getNodeRectInLocal(const Node* node) {
  return node ? Rect{{}, node->contentSize()} : Rect{};
}

Rect NodraHelper3::getNodeRectInWorld(const Node* node) {
  return node ? Rect{node->toWorld({}), node->contentSize()} : Rect{};
}

Vec2 NodraHelper3::getNodePercentLocal(const Node* node, Vec2 fraction) {
  return getNodeRectInLocal(node).at(fraction);
}

Vec2 NodraHelper3::getNodePercentWorld(const Node* node, Vec2 fraction) {
  // The point goes through the node's transform, so scale and rotation count here, unlike in the
  // size that `getNodeRectInWorld` gives.
  return node ? node->toWorld(getNodePercentLocal(node, fraction)) : Vec2{};
}

Vec2 NodraHelper3::convertOriginNodePositionToTargetNodePosition(const Node* origin, const Node* target,
                                                                 Vec2 point) {
  return origin && target ? target->toLocal(origin->toWorld(point)) : Vec2{};
}

void NodraHelper3::convertToNewParent(Node* node, Node* newParent) {
  if (!node || !node->parent() || !newParent) return;
  // A position is measured in the parent's space, so the conversion starts from the parent, and it
  // has to come before `detach` takes that parent away.
  const Vec2 place =
      convertOriginNodePositionToTargetNodePosition(node->parent(), newParent, node->position());
  // It arrives like any new child: at z 0, with no tag.
  newParent->addChild(node->detach(), 0, kNoTag);
  // Only the position is converted; scale and rotation keep their values, so under a parent of
  // another scale the node looks larger or smaller.
  node->setPosition(place);
}

Ref<Sprite> NodraHelper3::getNewDisplaySprite(const Bone* bone) {
  // The cast gives null for a display that is no sprite, and then there is no copy.
  const auto* skin = bone ? dynamic_cast<const Sprite*>(bone->displayNode()) : nullptr;
  return skin ? Sprite::createWithFrame(skin->frame()) : nullptr;
}

Ref<Sprite> NodraHelper3::getSpriteFromAnimate(const FrameAnimation* animation, int index) {
  if (!animation || index < 0 || index >= std::ssize(animation->frames)) return nullptr;
  return Sprite::createWithFrame(animation->frames[index]);
}

Ref<Sprite> NodraHelper3::spriteCreateWithNoCache(const std::string& file) {
  const auto image = Image::load(file);
  if (!image) return nullptr;
  // Each call asks the backend for another texture, so repeated calls for one file do not share
  // theirs.
  return Sprite::createWithFrame(SpriteFrame::of(renderBackend().createTexture(*image), kPixelsPerPoint));
}

Ref<Sprite> NodraHelper3::AddSprite(const std::string& file, Node* parent, int z, int tag) {
  return addTo(parent, Sprite::create(file), z, tag);
}

Ref<Sprite> NodraHelper3::AddSpriteNoCache(const std::string& file, Node* parent, int z, int tag) {
  return addTo(parent, spriteCreateWithNoCache(file), z, tag);
}

Ref<Sprite> NodraHelper3::AddSpriteByFrame(const std::string& frameName, Node* parent, int z, int tag) {
  return addTo(parent, Sprite::createWithFrame(frames().find(frameName)), z, tag);
}

void NodraHelper3::AddNodeAutoAdapte(const Ref<Node>& node, Node* parent, Vec2 designPoint, int z, int tag) {
  if (!node || !parent) return;
  parent->addChild(node, z, tag);
  QVVisibleRect::setPosition(node.get(), designPoint, false, false, false, false);
}

Ref<Button> NodraHelper3::menuItemSprite(const std::string& file, Callback<void(Widget& sender)> activated) {
  auto picture = SpriteFrame::load(file);
  if (!picture) return nullptr;
  auto item = make<GreyingButton>();
  item->setPicture(std::move(picture));
  // Takes the button's one `onTouch` slot, so a handler assigned later, as by
  // `addTouchEventToButton`, replaces `activated`. Only the end of a touch triggers it.
  item->onTouch = [activated = std::move(activated)](Widget& sender, TouchPhase phase) {
    if (phase == TouchPhase::Ended) activated(sender);
  };
  return item;
}

void NodraHelper3::addTouchEventToButton(Node* node, const Widget::TouchCallback& handler) {
  if (auto* button = dynamic_cast<Button*>(node)) button->onTouch = handler;
}

void NodraHelper3::addTouchEventToChildButtons(Node* parent, const Widget::TouchCallback& handler) {
  for (Button* button : childrenOfKind<Button>(parent)) {
    logDebug("addTouchEventToChildButtons:Name: %s", button->name().c_str());
    button->onTouch = handler;
  }
}

void NodraHelper3::addTouchEventToChildCheckBox(Node* parent, const Widget::TouchCallback& handler) {
  for (CheckBox* box : childrenOfKind<CheckBox>(parent)) {
    logDebug("addTouchEventToChildCheckBox: %s", box->name().c_str());
    box->onTouch = handler;
  }
}

Rect NodraHelper3::stringToRect(const std::string& text, const std::string& delimiters) {
  const auto [x, y, width, height] = parseNumbers<float, 4>(text, delimiters);
  return {{x, y}, {width, height}};
}

Vec2 NodraHelper3::stringToPoint(const std::string& text, const std::string& delimiters) {
  // "3,4" is read as a rectangle at (3, 4) with no size, of which the origin remains.
  return stringToRect(text, delimiters).origin;
}

Color NodraHelper3::stringToColor3B(const std::string& text, const std::string& delimiters) {
  const auto [red, green, blue] = parseNumbers<std::uint8_t, 3>(text, delimiters);
  return {red, green, blue};
}

void NodraHelper3::splitString(const std::string& text, std::vector<std::string>& out,
                               const std::string& delimiters) {
  // `text` must not be an element of `out`, which is emptied before the text is read.
  out.clear();
  // Each character of `delimiters` separates by itself, and a run of them counts as one: "a,,b;"
  // with ",;" gives "a" and "b".
  std::size_t start = text.find_first_not_of(delimiters);
  while (start != std::string::npos) {
    // When no delimiter follows the last piece, `end` is npos: `substr` then stops at the end of
    // the text, and the next search finds nothing, which ends the loop.
    const std::size_t end = text.find_first_of(delimiters, start);
    out.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(delimiters, end);
  }
}

std::string NodraHelper3::pointToString(Vec2 point) {
  return formatText("(%.2f, %.2f)", point.x, point.y);
}

std::string NodraHelper3::rectToString(const Rect& rect) {
  return formatText("(%.2f, %.2f, %.2f, %.2f)", rect.origin.x, rect.origin.y, rect.size.width,
                    rect.size.height);
}

long NodraHelper3::milliSecondNow() {
  // Wall clock time can jump when the device's clock is set, so the difference between two
  // readings may be negative.
  return wallClockMilliseconds();
}
