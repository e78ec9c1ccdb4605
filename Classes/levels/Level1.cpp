/*
 * Runs a shopping game in which the player drags wished-for products from a scrolling shelf into
 * the shopper's basket. When the tips close, the shelf is shown from end to end and the shopper
 * walks in; after that her movements drive the game, as onShopperMovement turns the end of one
 * into the start of the next. A right product takes the front entry off shoppingList, and the
 * empty list ends the level. draggedItem, selectedShelfBone and draggingFinger describe the one
 * drag that can be under way, and the movement being played decides whether a new one may start.
 */
#include "Classes/levels/Level1.h"

#include <array>

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/MathUtil.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/scene/ParticleSystem.h"

namespace {

// The number of shelf slots and also of different products, so each product has exactly one slot.
constexpr int kProductCount = 18;
constexpr int kWishCount = 8;
constexpr float kShelfWidth = 1281;
constexpr float kWishRepeatSeconds = 8;
constexpr const char* kWishTimer = "updateHintCurrentNeedSelectTarget";

constexpr int kShopperZ = 50;
constexpr int kInHandZ = 100;
constexpr int kHintProductTag = 1024;

// A shelf button pulses while the wished-for product is out of sight, so that the player knows where to look.
constexpr float kShelfButtonPulseSeconds = 1;
constexpr float kShelfButtonPulseScale = 1.2f;

constexpr const char* kCartSound = "sounds/0008/cart.mp3";
constexpr const char* kPutDownSound = "sounds/0007/getinbox.mp3";

// Accepts "choice_target_5" and refuses "choice_bg_5", the background of the same slot.
bool isProductBone(const Bone& bone) {
  return bone.name().find("target") != std::string::npos;
}

}  // namespace

Level1::Level1() : LevelScript({.number = 1, .steps = kWishCount, .scores = {{4, 40}, {6, 70}, {8, 100}}}) {}

// ---- The supermarket

bool Level1::init() {
  // initGameUI makes the armature whose slots initStorageRackItem fills, so the order matters.
  if (!initLevel("ui/level_1.ExportJson") || !initTools() || !initGameUI()) return false;
  initStorageRackItem();
  return true;
}

bool Level1::initGameUI() {
  modelArmature = shelfArmature = Armature::create("level_1");
  shopperArmature = Armature::create("level_1");
  if (!shelfArmature || !shopperArmature) {
    logAssert("armature initialize failed!");
    return false;
  }

  shelfArmature->play("default");
  shelfArmature->setAnchor({0, 0});
  const float shelfHeight = shelfArmature->boundingBox().size.height;
  shelfScrollView->setDirection(ScrollDirection::Horizontal);
  // The player cannot scroll the shelf by dragging, which leaves drags free for products. It moves
  // by the scroll calls in this class.
  shelfScrollView->setTouchEnabled(false);
  shelfScrollView->setScrollBar(false);
  shelfScrollView->setAnchor({0, 0.5f});
  shelfScrollView->setPosition({0, screenCentre().y});
  shelfScrollView->setContentSize({contentSize().width, shelfHeight});
  shelfScrollView->setInnerSize({kShelfWidth, shelfHeight});
  shelfScrollView->content().addChild(shelfArmature);
  addToContentLayer(shelfScrollView, 0);

  shopperArmature->setPosition(screenCentre());
  shopperArmature->playAndStop("walking_appear");
  // Later code uses the basket without a check, which is why a missing bone makes the set-up fail
  // below.
  basket = shopperArmature->bone("shopping_cart_basket_1");
  addToContentLayer(shopperArmature, kShopperZ);

  if (const auto sparkles = ParticleSystem::create("particles/level1_background.plist")) {
    sparkles->setPosition(screenCentre());
    addToContentLayer(sparkles, kShopperZ);
  }
  // The shelf starts at its left end. This also reaches pointAlongTheShelf, which reads the
  // shopper's movement, so it has to come after the armature is made; the list is still empty, so
  // no button pulses yet.
  showShelfButtons(false);
  return basket != nullptr;
}

// Deals all 18 products over the 18 slots, then draws 8 different ones as wishes. As no product is
// left off the shelf, each wish can be met.
void Level1::initStorageRackItem() {
  std::vector<int> slotProducts;
  randomDistinctInts(kProductCount, 0, kProductCount - 1, slotProducts);
  MathUtil::randomShuffleStdVector(slotProducts);
  randomDistinctInts(kWishCount, 0, kProductCount - 1, shoppingList);
  MathUtil::randomShuffleStdVector(shoppingList);

  for (int slot = 1; slot <= kProductCount; ++slot) {
    for (const std::string prefix : {"choice_bg_", "choice_target_"}) {
      if (Bone* bone = shelfArmature->bone(prefix + std::to_string(slot))) {
        // Background and product of a slot get the same index, so that the two match. Slots count
        // from 1: "choice_target_5" shows slotProducts[4].
        bone->setDisplayIndex(slotProducts[slot - 1]);
      }
    }
  }
}

void Level1::onExit() {
  timers().unschedule(kWishTimer);
  // The cart sound loops, so it would go on after the level if it were not stopped here.
  stopCartSound();
  LevelScript::onExit();
}

// ---- Ivy comes in, and wishes

void Level1::onTipsLayerClosed(CoverLayer* cover) {
  // The base resumes the level first; the opening runs as an action of this layer, which the pause
  // holds.
  LevelScript::onTipsLayerClosed(cover);
  onGameStartAnimation();
}

void Level1::onGameStartAnimation() {
  constexpr float kLookSeconds = 1.5f;
  const auto lookBack = [this] { shelfScrollView->scrollTo(ScrollEnd::Left, kLookSeconds); };
  const auto walkIn = [this] {
    audio().playEffect(kCartSound);
    shopperArmature->play("walking_appear");
    shopperArmature->onMovementEvent = [this](Armature&, MovementEvent event, const std::string& movement) {
      onShopperMovement(event, movement);
    };
  };
  shelfScrollView->scrollTo(ScrollEnd::Right, kLookSeconds);
  // The shelf reaches its right end after 1.5 seconds and turns back, and the shopper sets off at
  // 2.9, just before the left end is reached at 3.0.
  run(sequence(delay(kLookSeconds), call(lookBack), delay(1.4f), call(walkIn)));
}

// The end of a movement picks the next. A walk goes through "stop_walking" to the wish,
// "Standby_hint", and on to "Standby". A right product goes through "add_shoppingcart" and
// "choice_right" to nextStuff. A wrong one goes back to "Standby". A movement cut off before its
// end does not take its step.
void Level1::onShopperMovement(MovementEvent event, const std::string& movement) {
  if (event == MovementEvent::Start) {
    // Not only "stop_walking" ends a walk: a product can reach the basket on the way.
    stopCartSound();
    if (movement == "walking") cartSoundId = audio().playEffect(kCartSound, /*loop=*/true);
  }
  if (event != MovementEvent::Complete) return;

  if (movement == "walking_appear") {
    startShopping();
  } else if (movement == "walking") {
    shopperArmature->play("stop_walking");
  } else if (movement == "stop_walking") {
    hintCurrentNeedSelectTarget();
  } else if (movement == "add_shoppingcart") {
    shopperArmature->play("choice_right");
    audio().playEffect("sounds/0007/staradd.mp3");
  } else if (movement == "choice_right") {
    nextStuff();
  } else if (movement == "choice_wrong" || movement == "Standby_hint") {
    shopperArmature->play("Standby");
  }
}

// Touches are listened to from here on, and gameStarted lets the shelf buttons act, so nothing can
// be picked or scrolled by the player during the opening.
void Level1::startShopping() {
  timers().schedule(kWishTimer, kWishRepeatSeconds, [this](float) { updateHintCurrentNeedSelectTarget(); });
  gameStarted = true;
  initTouchEvent();
  shopperArmature->play("stop_walking");
  hintCurrentNeedSelectTarget();
  hintTouchItemAnimation();
}

// False means that no wish is left, which nextStuff takes as the end of the level.
bool Level1::hintCurrentNeedSelectTarget() {
  if (shoppingList.empty()) return false;
  audio().playEffect("sounds/0008/dialogbox.mp3");
  shopperArmature->play("Standby_hint");
  logDebug("hintCurrentNeedSelectTarget: %d", getCurrentNeedIndex());
  if (Bone* wish = shopperArmature->bone("dialog_target")) wish->setDisplayIndex(getCurrentNeedIndex());
  pointAlongTheShelf();
  return true;
}

void Level1::pointAlongTheShelf() {
  // A walk along the shelf is the answer already.
  const bool walking = shopperArmature->movementName() == "walking";
  // No product is looked for during a walk or after the last wish, and both buttons then come to
  // rest.
  const Bone* wanted = walking || shoppingList.empty() ? nullptr : shelfBoneOf(getCurrentNeedIndex());
  const bool outOfSight = wanted && !director().view().visibleRect().contains(
                                        NodraHelper3::getNodeCenterWorld(wanted->displayNode()));
  for (const char* name : {"btn_left", "btn_right"}) {
    Widget* button = requireWidget(uiLayer, name);
    if (!button) continue;
    // One of the two buttons is hidden at either end of the shelf, so the pulse goes to the one
    // that leads to the product.
    if (outOfSight && button->isVisible()) {
      QVActionManager::scaleUpAndDownNodeForever(button, kShelfButtonPulseSeconds, kShelfButtonPulseScale);
    } else {
      button->stopAction(QVActionManager::kPulseTag);
      // A pulse stopped halfway would leave the button enlarged.
      button->setScale(1);
    }
  }
}

// Comes every 8 seconds but repeats the wish only while the shopper is at rest; at other times it
// would cut off a movement whose end has a step to take.
void Level1::updateHintCurrentNeedSelectTarget() {
  if (shopperArmature->movementName() == "Standby") hintCurrentNeedSelectTarget();
}

// ---- From the shelf into the trolley

void Level1::initTouchEvent() {
  listen(TouchListener{.onBegan = [this](const Touch& touch) { return pickUp(touch); },
                       .onMoved = [this](const Touch& touch) { carry(touch); },
                       .onEnded =
                           [this](const Touch& touch) {
                             // The item may have gone already: carry lets go of it as soon as it
                             // touches the basket, with the finger still down.
                             if (draggedItem && touch.id == draggingFinger) drop();
                           }});
}

bool Level1::pickUp(const Touch& touch) {
  const std::string& doing = shopperArmature->movementName();
  // A second finger is refused while one product is held. During "add_shoppingcart" and
  // "choice_right" a wrong product would play "choice_wrong" over them, and nextStuff would not be
  // reached.
  if (draggedItem || doing == "walking" || doing == "add_shoppingcart" || doing == "choice_right")
    return false;
  Bone* bone = shelfArmature->boneAt(touch.location);
  if (!bone || !isProductBone(*bone)) return false;
  // The player drags a copy, and the shelf keeps its product.
  draggedItem = Sprite::createWithFrameName(bone->displayFrameName(bone->displayIndex()));
  if (!draggedItem) return false;

  audio().playEffect(kPickedSound);
  selectedShelfBone = bone;
  draggingFinger = touch.id;
  draggedItem->setName(bone->name());
  draggedItem->setPosition(toLocal(touch.location));
  addToContentLayer(draggedItem, kInHandZ);
  return true;
}

void Level1::carry(const Touch& touch) {
  if (!draggedItem || touch.id != draggingFinger) return;
  draggedItem->setPosition(draggedItem->position() + touch.delta());
  // Touching the basket decides at once, without waiting for the finger to lift.
  if (!NodraHelper3::isNodeIntersectsNode(draggedItem.get(), basket->displayNode())) return;

  // Moving the reference out ends the drag, so further moves and the lifted finger find nothing,
  // while `copy` keeps the sprite for its last flight.
  const Ref<Sprite> copy = std::move(draggedItem);
  if (checkIfSelectTheRightTarget(selectedShelfBone->displayIndex())) return onStuffPutInShopingCart(*copy);
  onTargetBackToStartPosition(*copy, NodraHelper3::getNodeCenterWorld(selectedShelfBone));
  audio().playEffect("sounds/voice/i_dont_need_that.mp3");
}

// Let go away from the basket, the copy just disappears and it counts as no choice.
void Level1::drop() {
  audio().playEffect(kPutDownSound);
  std::exchange(draggedItem, nullptr)->removeFromParent();
}

// The wish leaves the list as soon as the product touches the basket, so from then on
// getCurrentNeedIndex speaks of the next one, while the copy is still in the air.
bool Level1::checkIfSelectTheRightTarget(int product) {
  if (product != getCurrentNeedIndex()) return false;
  shoppingList.erase(shoppingList.begin());
  return true;
}

void Level1::onStuffPutInShopingCart(Sprite& copy) {
  constexpr float kJumpSeconds = 0.5f;
  constexpr float kJumpHeight = 150;
  // A bought thing lands somewhere in the basket, not always on the same spot.
  constexpr std::array kScatterX{-60, 60};
  constexpr std::array kScatterY{-10, 30};
  stopHintTouchItemAnimation();
  audio().playEffect(kPutDownSound);
  // Counts before the bone is named, so the first is "item_1_in_shopcart" and each has a name of
  // its own.
  addFinishNumber();
  shopperArmature->play("add_shoppingcart");

  const Ref<Bone> bought = Bone::create(formatText("item_%d_in_shopcart", finishCount));
  bought->setPosition({static_cast<float>(randomInt(kScatterX[0], kScatterX[1])),
                       static_cast<float>(randomInt(kScatterY[0], kScatterY[1]))});
  bought->setDisplay(0, Sprite::createWithFrame(copy.frame()));
  bought->setZ(kInHandZ);
  shopperArmature->addBone(bought, basket->name());

  const auto land = [this, bought] {
    // The bone gets its picture beforehand but is switched to it on landing, so that the product
    // is not in the basket before the copy arrives.
    bought->setDisplayIndex(0);
    const auto stars = ParticleSystem::create("particles/level1_star.plist");
    if (!stars) return;
    stars->setPosition(localCentreOf(bought.get()));
    stars->setRemovesWhenFinished(true);
    addToContentLayer(stars, kInHandZ);
  };
  copy.run(sequence(together(jumpTo(kJumpSeconds, localCentreOf(basket), kJumpHeight), fadeOut(kJumpSeconds),
                             rotateBy(kJumpSeconds, 360)),
                    call(land), removeSelf()));
}

// Shakes the copy, waits half a second, flies it back to the shelf in another half and removes it.
// The wish stays as it was.
void Level1::onTargetBackToStartPosition(Sprite& copy, Vec2 worldPoint) {
  shopperArmature->play("choice_wrong");
  QVActionManager::shakeNode(&copy, 1, 2);
  audio().playEffect(kWrongChoiceSound);
  copy.run(sequence(delay(0.5f), call([] { audio().playEffect(kToolFlySound); }),
                    moveTo(0.5f, toLocal(worldPoint)), removeSelf()));
}

void Level1::addFinishNumber() {
  // Products 1, 4 and 7 get the first voice, 2, 5 and 8 the second, and 3 and 6 none.
  ++finishCount;
  if (finishCount % 3 == 1) audio().playEffect("sounds/voice/Voice_5_3.mp3");
  if (finishCount % 3 == 2) audio().playEffect("sounds/voice/Voice_2_3.mp3");
}

void Level1::nextStuff() {
  logDebug("nextStuff");
  if (hintCurrentNeedSelectTarget()) return;
  logDebug("gameDone");
  scheduleFinish();
}

// ---- Along the shelf

void Level1::uiButtonCallback(Widget& sender, TouchPhase phase) {
  LevelScript::uiButtonCallback(sender, phase);
  // The base has heard the touch by now; the shelf buttons act only once shopping has begun.
  if (!gameStarted || phase != TouchPhase::Ended) return;
  // The buttons change places only if a walk really started.
  if (sender.name() == "btn_left" && moveModelToPercentPosition(0)) showShelfButtons(false);
  if (sender.name() == "btn_right" && moveModelToPercentPosition(100)) showShelfButtons(true);
}

void Level1::showShelfButtons(bool atRightEnd) {
  if (Widget* left = requireWidget(uiLayer, "btn_left")) left->setVisible(atRightEnd);
  if (Widget* right = requireWidget(uiLayer, "btn_right")) right->setVisible(!atRightEnd);
  // Comes last, since which button pulses depends on which is visible.
  pointAlongTheShelf();
}

bool Level1::moveModelToPercentPosition(float percent) {
  // After the last product, a walk would cut off the movement that ends the level.
  if (shopperArmature->movementName() == "walking" || shoppingList.empty()) return false;
  // The offset runs from 0 to a negative minimum: with a minimum of -400, an offset of -100 is 25
  // percent.
  const float current = std::abs(shelfScrollView->offset().x / shelfScrollView->minOffset().x * 100);
  logDebug("percent: %f", percent);
  // Already there, so no walk is played.
  if (std::abs(current - percent) <= 0.001f) return false;

  shelfScrollView->scrollToPercentHorizontal(percent, 2);
  shopperArmature->play("walking");
  shopperArmature->setSpeedScale(1.5f);
  return true;
}

void Level1::stopCartSound() {
  // An id of 0 means that no loop is running, so this may be called at any time.
  if (cartSoundId != 0) audio().stopEffect(std::exchange(cartSoundId, 0));
}

void Level1::scrollViewEventCallBack(ScrollView& /*sender*/, ScrollEvent event) {
  logDebug("scrollViewEventCallBack %d", static_cast<int>(event));
}

// ---- The hand that shows the first product the way

// The hand goes to and fro by one repeating action, made with it, so that the waiting level makes nothing.
// Each leg measures the shelf afresh, as a walk moves the product.
void Level1::moveHintToTargetPosition() {
  const Bone* wanted = shelfBoneOf(getCurrentNeedIndex());
  if (!wanted) return;
  // The first call builds the hand and its endless action; later ones come from that action and
  // only put the hand back on the product and show what it carries.
  if (!hintHand) {
    const Ref<Sprite> product = NodraHelper3::getNewDisplaySprite(wanted);
    hintHand = product ? Sprite::createWithFrameName("indicate.png") : nullptr;
    if (!hintHand) return;
    product->setOpacity(0);
    product->setPosition({0, 80});
    hintHand->setAnchor({0.2f, 0.8f});
    hintHand->addChild(product, -1, kHintProductTag);
    addToContentLayer(hintHand, kInHandZ);
    const auto wantedPlace = [this] { return localCentreOf(shelfBoneOf(getCurrentNeedIndex())); };
    hintHand->run(
        repeatForever(sequence(moveToPlace(1.5f, [this] { return localCentreOf(basket); }),
                               call([this] { moveHintToStartPosition(); }), moveToPlace(1, wantedPlace),
                               call([this] { moveHintToTargetPosition(); }))));
  }
  hintHand->childTagged(kHintProductTag)->setVisible(true);
  hintHand->setPosition(localCentreOf(wanted->displayNode()));
}

void Level1::moveHintToStartPosition() {
  hintHand->childTagged(kHintProductTag)->setVisible(false);
}

// Called for every right product; after the first there is no hand left, and nothing happens.
void Level1::stopHintTouchItemAnimation() {
  if (hintHand) std::exchange(hintHand, nullptr)->removeFromParent();
}

Bone* Level1::shelfBoneOf(int product) const {
  for (const Ref<Bone>& bone : shelfArmature->bones()) {
    // Each product lies in one slot, so the first match is the right one. The name test rules out
    // the slot's background, which has the same index, but would let "dialog_target" through, so
    // the bone must also take part in the present movement.
    if (bone->isInMovement() && isProductBone(*bone) && bone->displayIndex() == product) return bone.get();
  }
  return nullptr;
}

Vec2 Level1::localCentreOf(const Node* node) const {
  return toLocal(NodraHelper3::getNodeCenterWorld(node));
}
