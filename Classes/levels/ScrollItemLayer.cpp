/*
 * Moves two background tiles and the items above them down by the same step, so that the plates
 * seem to lie on the belt. onEnter turns ticking on and tick feeds two schedulers; start books
 * updateItem on one and, after its delay, createItem on the other. The tag that dressItem sets
 * later decides which reaction checkRectTouchEvent plays and which callback runs. Items circulate:
 * updateItem hands those below the edge to ObjectPool, and createItem asks there before it builds
 * a new one.
 */
#include "Classes/levels/ScrollItemLayer.h"

#include "Classes/levels/ObjectPool.h"
#include "Classes/utils/MathUtil.h"
#include "engine/armature/Bone.h"

namespace {

constexpr const char* kBeltPicture = "levels/level3/conveyor_bg.png";
constexpr const char* kItemArmature = "CleanWork";
constexpr Vec2 kEntry{0, 1136};
constexpr Vec2 kTileAnchor{0.5f, 0};
constexpr int kBeltZ = 0;
constexpr int kItemsZ = 5;

constexpr float kDefaultScrollRate = 4;
constexpr float kDefaultItemInterval = 1.2f;
constexpr float kMoveInterval = 0.01f;    // so once a frame
constexpr float kItemSpeedShare = 0.03f;  // of a change of the belt's speed

// Of 0 to 100: up to 15 brings leftover food, up to 30 a bomb, the rest a clean plate.
constexpr int kWrongFoodMost = 15;
constexpr int kBombMost = 30;
constexpr int kFoodLooks = 4;
constexpr int kPlateLooks = 3;

const char* movementOf(int kind) {
  switch (kind) {
    case ScrollItemLayer::kWrongFood:
      return "getPlateMistake";
    case ScrollItemLayer::kBomb:
      return "plateBomb";
    default:
      return "getPlateRight";
  }
}

}  // namespace

bool ScrollItemLayer::init() {
  createkConveyor();
  addChild(itemsNode, kItemsZ);
  scrollRate = kDefaultScrollRate;
  m_fCreateScrollItemInterval = kDefaultItemInterval;
  return conveyorTile1 && conveyorTile2;
}

void ScrollItemLayer::createkConveyor() {
  addChild(conveyorNode, kBeltZ);
  conveyorTile1 = Sprite::create(kBeltPicture);
  conveyorTile2 = Sprite::create(kBeltPicture);
  if (!conveyorTile1 || !conveyorTile2) return;
  for (const Ref<Sprite>& tile : {conveyorTile1, conveyorTile2}) {
    tile->setAnchor(kTileAnchor);
    conveyorNode->addChild(tile);
  }
  // The anchor is on the bottom edge, so a tile's y plus its height is where the next one has to
  // begin.
  conveyorTile2->setPosition({0, conveyorTile1->position().y + conveyorTile1->contentSize().height});
}

void ScrollItemLayer::onEnter() {
  setTicking(true);
}

void ScrollItemLayer::onExit() {
  stop();
}

void ScrollItemLayer::tick(float seconds) {
  // Movement goes first, so an item created in this frame stays at kEntry until the next one.
  moveScheduler.advance(seconds);
  itemScheduler.advance(seconds);
}

void ScrollItemLayer::start(float delay) {
  moveScheduler.schedule("updateItem", kMoveInterval, [this](float seconds) { updateItem(seconds); });
  // The interval is read when the delay has run out, so a value set during the delay still counts.
  run(sequence(engine::delay(delay), call([this] {
                 itemScheduler.schedule("createItem", m_fCreateScrollItemInterval,
                                        [this](float seconds) { createItem(seconds); });
               })));
}

void ScrollItemLayer::stop() {
  setTicking(false);
  moveScheduler.unscheduleAll();
}

void ScrollItemLayer::setSpeedScaleDelta(float delta) {
  // The deltas add up over calls: 0.5 adds 0.5 to the time scale of the movement, but 0.015 to
  // that of new items.
  moveScheduler.setTimeScale(moveScheduler.timeScale() + delta);
  itemScheduler.setTimeScale(itemScheduler.timeScale() + delta * kItemSpeedShare);
}

void ScrollItemLayer::createItem(float /*seconds*/) {
  Ref<Armature> item =
      std::dynamic_pointer_cast<Armature>(ObjectPool::getInstance()->requestObject(kPoolType));
  if (item) {
    // A pooled item may have been hidden after a hit, so it has to be shown again.
    item->setVisible(true);
  } else {
    item = Armature::create(kItemArmature);
    if (!item) return;
  }
  item->setPosition(kEntry);
  itemsNode->addChild(item);
  dressItem(*item);
}

void ScrollItemLayer::dressItem(Armature& item) {
  const int draw = randomInt(0, 100);
  // The limits are tested in rising order: a draw of 12 is below both, and has to end as leftover
  // food.
  const int kind = draw <= kWrongFoodMost ? kWrongFood : draw <= kBombMost ? kBomb : kRightPlate;
  // It rides in the first pose of the movement that it plays when it is hit.
  item.playAndStop(movementOf(kind));
  if (kind == kWrongFood) {
    if (Bone* food = item.bone("food")) food->setDisplayIndex(randomInt(0, kFoodLooks - 1));
  } else if (kind == kRightPlate) {
    if (Bone* plate = item.bone("plate")) plate->setDisplayIndex(randomInt(0, kPlateLooks - 1));
  }
  // checkRectTouchEvent finds the movement and the callback by this tag, so it has to match the
  // pose chosen above.
  item.setTag(kind);
}

void ScrollItemLayer::scrollTiles() {
  if (!conveyorTile1 || !conveyorTile2) return;
  // Both move before either goes on top of the other, or a gap of one step would open between them.
  for (Sprite* tile : {conveyorTile1.get(), conveyorTile2.get()})
    tile->setPosition(tile->position() - Vec2{0, scrollRate});
  const auto wrap = [](Sprite& tile, const Sprite& other) {
    // With a height of 100 and a rate of 4, tiles at -100 and 0 step to -104 and -4; the first
    // then goes to -4 + 100 = 96, flush with the other.
    if (tile.position().y < -tile.contentSize().height) {
      tile.setPosition({tile.position().x, other.position().y + other.contentSize().height});
    }
  };
  wrap(*conveyorTile1, *conveyorTile2);
  wrap(*conveyorTile2, *conveyorTile1);
}

void ScrollItemLayer::updateItem(float /*seconds*/) {
  scrollTiles();
  // What leaves is collected here and taken out after the loop, since removing a child would
  // change the list being walked.
  std::vector<Ref<Node>> strangers;
  for (const Ref<Node>& child : itemsNode->children()) {
    child->setPosition(child->position() - Vec2{0, scrollRate});
    if (child->position().y >= -child->contentSize().height) continue;
    if (auto item = std::dynamic_pointer_cast<Armature>(child)) {
      recycleList.push_back(std::move(item));
    } else {
      strangers.push_back(child);
    }
  }
  for (const Ref<Armature>& item : recycleList) {
    // Its movement and its callback go along, to be used again.
    ObjectPool::getInstance()->recycleObject(kPoolType, item->detach());
  }
  recycleList.clear();
  // Something else has left the belt too. It is said once, and not kept.
  for (const Ref<Node>& stranger : strangers) {
    logAssert("armature is nullptr!");
    stranger->removeFromParent();
  }
}

bool ScrollItemLayer::checkRectTouchEvent(const Rect& worldRect) {
  for (const Ref<Node>& child : itemsNode->children()) {
    auto* item = dynamic_cast<Armature*>(child.get());
    // An item cannot be hit again while its reaction plays, and a hidden one has had its hit.
    if (!item || !item->isVisible() || item->isPlaying()) continue;
    if (!worldRect.contains(itemsNode->toWorld(item->position()))) continue;

    item->play(movementOf(item->tag()));
    if (item->tag() == kWrongFood) {
      // It stays on the belt, and can be hit again once it has shaken.
      item->onMovementEvent = {};
      wrongFoodCallback();
      return true;
    }
    // A hit bomb or plate disappears but rides on unseen, so updateItem still recycles it.
    item->whenComplete([item] { item->setVisible(false); });
    if (item->tag() == kBomb) {
      bombCallback();
    } else if (Bone* plate = item->bone("plate"); plate && plate->displayNode()) {
      rightPlateCallback(*plate->displayNode());
    }
    // The hit counts even when the plate has no picture to pass on and no callback ran.
    return true;
  }
  return false;
}
