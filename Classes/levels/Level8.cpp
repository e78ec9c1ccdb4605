/*
 * Runs a serving game as a loop driven by the ends of the customer's animations.
 * onAnimationCallback turns a completed movement into the next one: appear, order, wait, answer,
 * then order again or leave, after which the other customer comes. Alongside that loop, a tap on a
 * machine opens a popup whose product becomes waitingFood and flies to the counter, where it can
 * be dragged. The two meet in onFoodCarried, which acts only while orderIsOpen is true. A right
 * food removes the front of orders and counts a step, and the fifth step starts the level's end.
 */
#include "Classes/levels/Level8.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/levels/minigames/cooking/MakeCupcakeLayer.h"
#include "Classes/levels/minigames/cooking/MakeDonutLayer.h"
#include "Classes/levels/minigames/cooking/MakeMilkShakeLayer.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/MathUtil.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/ParticleSystem.h"

namespace {

// Also the number of steps in the level's rules and the range of the random orders, so all three
// change together.
constexpr int kCustomerCount = 5;
constexpr int kFoodCount = 3;
constexpr int kPhotoRequestCode = 1;
constexpr const char* kProgressTimer = "updateLoadingBarProgress";

// In the scene layer.
constexpr int kCustomerZ = 5;
constexpr int kCookZ = 9;
constexpr int kCounterZ = 10;
constexpr int kMachineZ = 20;
constexpr int kSignZ = 30;
// In the UI layer, below and above the popups.
constexpr int kOnCounterZ = 100;
constexpr int kInFlightZ = 120;

constexpr float kShowOffSeconds = 1;
constexpr float kShowOffScale = 1.1f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kOnCounterScale = 0.3f;
// Counted from the moment the food is made. The food lands after 1 + 0.5 = 1.5 seconds, so the
// effect follows half a second later.
constexpr float kArrivalEffectDelay = 2;
constexpr float kMouthReach = 40;

constexpr float kFirstCustomerDelay = 1;
constexpr float kCustomerPause = 0.5f;  // before one leaves, and before the next comes

// These begin the movement names, as in "GirlAppear", so they must match the armature's data.
constexpr const char* kGirl = "Girl";
constexpr const char* kOldLady = "OldLady";
constexpr std::array kGirlThanks{"sounds/voice/you_are_the_best.mp3", "sounds/voice/it_tastes_good.mp3"};
constexpr std::array kOldLadyThanks{"sounds/voice/delicious.mp3", "sounds/voice/such_a_great_service.mp3"};

// The displays of the bone "answer".
constexpr int kRefused = 1;
constexpr int kAccepted = 2;

// Whenever the movement `once` has completed, the armature goes on with `loop`.
void settleInto(Armature& armature, std::string once, std::string loop) {
  armature.onMovementEvent = [once = std::move(once), loop = std::move(loop)](
                                 Armature& self, MovementEvent event, const std::string& movement) {
    if (event == MovementEvent::Complete && movement == once) self.play(loop);
  };
}

}  // namespace

Level8::Level8()
    : LevelScript({.number = 8, .steps = kCustomerCount, .scores = {{3, 500}, {4, 600}, {5, 700}}}) {}

// ---- The snack bar

bool Level8::init() {
  if (!initLevel("ui/level_progress.ExportJson", "level8_bg.png") || !initModel() || !initTools())
    return false;

  // The numbers 1 to 5 each occur once. customerOrderFood maps them to the displays 2, 3, 1, 2, 3,
  // so a level asks for one milk shake, two cupcakes and two donuts.
  randomDistinctInts(kCustomerCount, 1, kCustomerCount, orders);
  MathUtil::randomShuffleStdVector(orders);

  photoStep =
      PhotoStep::create({.requestCode = kPhotoRequestCode,
                         .uiLayer = uiLayer,
                         .background = backgroundSprite,
                         .sceneLayers = {sceneLayer.get()},
                         .madeThings = [this] {
                           // The waiting food hangs in the UI layer, which the photo leaves out,
                           // so it has to be named separately. It is looked up when the photo is
                           // taken, as it changes during play.
                           return waitingFood ? std::vector<Node*>{waitingFood.get()} : std::vector<Node*>{};
                         }});
  addChild(photoStep);

  progressBar = dynamic_cast<LoadingBar*>(getUIChildByName("progress_bar"));
  if (progressBar) progressBar->setPercent(0);
  // updateLoadingBarProgress uses the bar without a check, so a layout that lacks it has to fail
  // here.
  return progressBar != nullptr;
}

// The snack bar is placed and playing before the machines are added, because addMachine reads the
// places of its bones.
bool Level8::initModel() {
  modelArmature = Armature::create("level_8");
  cook = Armature::create("customer");
  customer = Armature::create("customer");
  if (!modelArmature || !cook || !customer) return false;
  addToContentLayer(sceneLayer, 0);

  modelArmature->play("default");
  addToScene(modelArmature, kCounterZ);

  cook->playAndStop("cook_appear");
  settleInto(*cook, "cook_appear", "cook");
  addToScene(cook, kCookZ);

  customer->playAndStop("GirlAppear");
  customer->onMovementEvent = [this](Armature&, MovementEvent event, const std::string& movement) {
    onAnimationCallback(event, movement);
  };
  addToScene(customer, kCustomerZ);

  return addMachine("default_juicer", kMilkShake) && addMachine("default_oven", kCupcake) &&
         addMachine("default_fryer", kDonut);
}

// Sets up one machine with its sign. The food number selects the bone "location1" to "location3",
// the picture on the sign and the popup that a tap opens.
bool Level8::addMachine(const std::string& movement, Food food) {
  const Ref<QVArmature> machine = QVArmature::create("level_8");
  const Ref<Armature> sign = Armature::create("level_8");
  const Bone* signPlace = modelArmature->bone(formatText("location%d", food));
  if (!machine || !sign || !signPlace) return false;

  machine->play(movement);
  machine->setTag(food - 1);
  addToScene(machine, kMachineZ);

  sign->play("sign_default");
  settleInto(*sign, "sign_ok", "sign_default");
  sign->bone("sign_display")->setDisplayIndex(food);
  // The bone gives a world point, while the sign's position counts from sceneLayer.
  sign->setPosition(sceneLayer->toLocal(pointOnBone(*signPlace)));
  sceneLayer->addChild(sign, kSignZ);

  // The handler holds plain references: it belongs to the machine itself, and the sign stays alive
  // as a child of sceneLayer. Returning false leaves a touch outside the drawn machine unclaimed.
  machine->setTouchEnable([this, &machine = *machine, &sign = *sign, food](const Touch& touch) {
    if (!NodraHelper3::isPointInArmature(&machine, touch.location)) return false;
    sign.play("sign_ok");
    showPopupFor(food);
    return true;
  });
  return true;
}

void Level8::addToScene(const Ref<Node>& node, int z) {
  node->setPosition(screenCentre());
  sceneLayer->addChild(node, z);
}

// The progress timer exists only between onEnter and onExit, so it does not run while the level is
// off the stage.
void Level8::onEnter() {
  LevelScript::onEnter();
  timers().schedule(kProgressTimer, 0, [this](float) { updateLoadingBarProgress(); });
}

void Level8::onExit() {
  timers().unschedule(kProgressTimer);
  LevelScript::onExit();
}

void Level8::onTipsLayerClosed(CoverLayer* cover) {
  LevelScript::onTipsLayerClosed(cover);
  // This starts the customer loop; from here on the ends of movements keep it going.
  QVActionManager::delayCallFunction(this, kFirstCustomerDelay, [this] { customerAppear(); });
  cook->play("cook_appear");
}

void Level8::uiButtonCallback(Widget& sender, TouchPhase phase) {
  LevelScript::uiButtonCallback(sender, phase);
  photoStep->uiButtonCallback(sender, phase);
}

// Each served customer is worth 20 percent, and the bar moves toward the total by one per call.
// After two customers it climbs to 2 * 100 / 5 = 40 and rests there.
void Level8::updateLoadingBarProgress() {
  const int earned = finishCount * 100 / kCustomerCount;
  if (progressBar->percent() < static_cast<float>(earned))
    progressBar->setPercent(progressBar->percent() + 1);
}

void Level8::setGameFinish() {
  modelArmature->stopAnimation();
  LevelScript::setGameFinish();
}

// ---- The food

void Level8::showPopupFor(Food food) {
  if (food == kMilkShake) showMakeMilkshakeLayer();
  if (food == kCupcake) showMakeCupcakeLayer();
  if (food == kDonut) showMakeDonutLayer();
}

void Level8::showMakeCupcakeLayer() {
  openProductPopup(cupcakeLayer, [this](const Ref<QVArmature>& food) { onMakeCupcakeDone(food); });
}

void Level8::showMakeDonutLayer() {
  openProductPopup(donutLayer, [this](const Ref<QVArmature>& food) { onMakeDonutDone(food); });
}

void Level8::showMakeMilkshakeLayer() {
  openProductPopup(milkShakeLayer, [this](const Ref<QVArmature>& food) { onMakeMilkShakeDone(food); });
}

// Takes over a finished product from any of the three popups. The counter is cleared before
// waitingFood is set, so a food that was still waiting is dropped and the new one is kept. The tag
// records the kind for the later comparison with the order.
void Level8::onFoodMakeDone(const Ref<QVArmature>& food, Food kind) {
  clearCounter();
  waitingFood = food;
  NodraHelper3::convertToNewParent(food.get(), uiLayer);
  food->setZ(kInFlightZ);
  food->setTag(kind);

  // The target is worked out in uiLayer's coordinates, since the food has just become its child.
  const Vec2 place = uiLayer->toLocal(pointOnBone(*modelArmature->bone("target_position")));
  food->run(sequence(scaleTo(kShowOffSeconds, kShowOffScale),
                     together(moveTo(kFlightSeconds, place), scaleTo(kFlightSeconds, kOnCounterScale)),
                     call([this, &landed = *food] { readyForServing(landed); })));
  QVActionManager::delayCallFunction(this, kArrivalEffectDelay, [this, place] { playArrivalEffect(place); });
}

void Level8::playArrivalEffect(Vec2 place) {
  if (const auto sparkle = ParticleSystem::create("particles/make_finish.plist")) {
    sparkle->setPosition(place);
    sparkle->setRemovesWhenFinished(true);
    uiLayer->addChild(sparkle, kOnCounterZ);
  }
  audio().playEffect("sounds/0008/make_finish.mp3");
}

// Called when the flight ends. Until then the food has no touch callbacks and cannot be served in
// mid-air.
void Level8::readyForServing(QVArmature& food) {
  food.setZ(kOnCounterZ);
  food.setMovable(true);
  food.onTouchBeganCallback = [](const Touch&) { audio().playEffect(kPickedSound); };
  food.onTouchMovedCallback = [this](const Touch& touch) { onFoodCarried(touch.location); };
  food.onTouchEndedCallback = [](const Touch&) { audio().playEffect(kToolFlySound); };
}

// Runs on each move of the drag, so the food is handed over as soon as the finger is near the
// mouth, without a release. The kind is read before clearCounter empties waitingFood. A wrong food
// is used up as well, and the player has to make another.
void Level8::onFoodCarried(Vec2 finger) {
  if (!orderIsOpen || !moveFoodToCustomerCheck(finger)) return;
  checkIfCustomerNeedThisFood(waitingFood->tag()) ? onCustomerGetRightFood() : onCustomerGetWrongFood();
  clearCounter();
}

// Measures from the finger, not from the food's centre. With no mouth bone to be found, the answer
// is no.
bool Level8::moveFoodToCustomerCheck(Vec2 point) const {
  const Bone* mouth = customer->findBone("customer_mouth_area");
  return mouth && distance(pointOnBone(*mouth), point) < kMouthReach;
}

// The picture in the order bubble is itself the record of what was ordered; it has the same
// numbers as the food tags.
bool Level8::checkIfCustomerNeedThisFood(int kind) const {
  return customer->bone("food")->displayIndex() == kind;
}

// Does nothing on an empty counter. The local reference keeps the food alive until it has been
// taken out of the scene.
void Level8::clearCounter() {
  const Ref<QVArmature> food = std::exchange(waitingFood, nullptr);
  if (!food) return;
  food->setMovable(false);
  food->removeFromParent();
}

// ---- The customers

void Level8::customerAppear() {
  // With the last order served, the loop ends here.
  if (orders.empty()) return;
  // The first customer is drawn at random, and after that the two take turns.
  const bool oldLadyComes = customerName.empty() ? randomInt(0, 1) == 1 : customerName == kGirl;
  customerName = oldLadyComes ? kOldLady : kGirl;
  customer->play(customerName + "Appear");
  audio().playEffect("sounds/0008/costumer_fly_in.mp3");
}

// Also runs again after a refusal. The front order is still in the list then, so she asks for the
// same food: an order of 4 shows 4 % 3 + 1 = 2, the cupcake.
void Level8::customerOrderFood() {
  if (!orders.empty()) {
    customer->play(customerName + "OrderFood");
    customer->bone("food")->setDisplayIndex(orders.front() % kFoodCount + 1);
    orderIsOpen = true;
  }
  audio().playEffect("sounds/0008/dialogbox.mp3");
}

// The order is removed here and not when she leaves, so the front is already the next customer's
// while she thanks.
void Level8::onCustomerGetRightFood() {
  orders.erase(orders.begin());
  answer(kAccepted);
  audio().playEffect((customerName == kOldLady ? kOldLadyThanks : kGirlThanks).at(randomInt(0, 1)));
  audio().playEffect("sounds/0007/success.mp3");
  countStep();
}

void Level8::onCustomerGetWrongFood() {
  answer(kRefused);
  audio().playEffect(kWrongChoiceSound);
  audio().playEffect("sounds/0007/fail.mp3");
}

// Closing the order first keeps further moves of the same drag from serving her twice. The display
// is read back in onAnimationCallback to tell a refusal from a thank-you.
void Level8::answer(int display) {
  orderIsOpen = false;
  customer->play(customerName + "Answer");
  customer->bone("answer")->setDisplayIndex(display);
}

// The comparisons use the present customerName, so it may change only between one customer's exit
// and the next one's entrance, as customerAppear does.
void Level8::onAnimationCallback(MovementEvent event, const std::string& movement) {
  if (event != MovementEvent::Complete) return;
  if (movement == customerName + "Appear") return customerOrderFood();
  // The bare name is the waiting movement; the customer stays in it until food reaches her.
  if (movement == customerName + "OrderFood") return customer->play(customerName);
  if (movement == customerName + "Answer") {
    if (customer->bone("answer")->displayIndex() == kRefused) return customerOrderFood();
    return QVActionManager::delayCallFunction(this, kCustomerPause, [this] { customerLeave(); });
  }
  // The spelling "Disppear" has to be the same here, in customerLeave and in the armature, or the
  // next customer would not come.
  if (movement == customerName + "Disppear")
    QVActionManager::delayCallFunction(this, kCustomerPause, [this] { customerAppear(); });
}

void Level8::customerLeave() {
  const std::string movement = customerName + "Disppear";
  logDebug("lString: %s", movement.c_str());
  customer->play(movement);
}
