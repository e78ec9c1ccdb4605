/*
 * Runs the check-out counter as a chain of tool steps: paper, scanner, cleaner, bag, wallet. The
 * counter is one armature, and each moving thing on it is a further instance added as its child,
 * so that each can play a movement of its own. A tool that reaches its target arrives in
 * onToolEnterRect, which starts a movement or opens a popup, and the callback at the end of that
 * finishes the tool. The bag step is a loop instead: belt, laser, flight into the bag, until
 * `products` is empty. Bagged prices go into `pendingMoney`, which a timer counts onto the till.
 */
#include "Classes/levels/Level2.h"

#include <array>
#include <functional>

#include "Classes/levels/minigames/cleaning/CleanConveyorLayer.h"
#include "Classes/levels/minigames/counter/SettleAccountsLayer.h"
#include "Classes/levels/minigames/counter/TillDisplay.h"
#include "Classes/levels/minigames/repair/FixScannerLayer.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/MathUtil.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/ParticleSystem.h"

namespace {

const LevelRules kRules{.number = 2,
                        .scores = {{3, 50}, {4, 100}, {5, 150}},
                        .nextTool = NextTool::Enabled,
                        .effectDelay = 3,
                        .finishDelay = 5};

// These values index `levelTools`, so they must keep the order of kTools below. A tool put in the
// middle of one list needs the same place in the other.
enum Tool { kPaper, kScanner, kCleaner, kShopBag, kWallet };

const ToolSlot kTools[] = {
    {.name = "paper", .frame = "icon_1.png", .target = "lid_open", .actsAt = {0.1f, 0.1f}, .byOverlap = true},
    {.name = "scanner", .frame = "icon_2.png", .target = "barcodescanner", .byOverlap = true},
    {.name = "cleaner", .frame = "icon_3.png", .target = "blot", .actsAt = {0.5f, 0}, .byOverlap = true},
    {.name = "shopbag", .frame = "icon_4.png", .target = "shoppingbag_back", .byOverlap = true},
    {.name = "wallet", .frame = "icon_5.png", .target = "cash_box", .byOverlap = true},
};

// Indexed by display index less one, because display 0 shows no product. Product 1 costs
// PRICE_TABLE[0], which is 2, and product 10 costs PRICE_TABLE[9], which is 1.
constexpr std::array PRICE_TABLE{2, 3, 4, 3, 4, 3, 4, 3, 5, 1, 2, 5, 3, 2, 4, 3, 4, 6};
constexpr int kProductKinds = 16;
constexpr int kProductCount = 8;
constexpr float kScanDistance = 130;
constexpr float kScanSeconds = 2;

// Display indices.
constexpr int kNoProduct = 0;
// For the bones that show damage, display 0 is the mended look, while for the belt's product bone
// the same index means empty.
constexpr int kAsGoodAsNew = 0;

// The things on the counter that move, each an instance of its own, back to front from z 100.
constexpr std::string_view kParts[] = {"conveyor",    "barcodescanner_bad", "shoppingbag",         "lid",
                                       "receipt_bad", "light_bad",          "barcodescanner_laser"};

constexpr int kCounterZ = 50;
// addPart adds a part's place in kParts to this: the conveyor gets 100, the lid 103 and the laser
// 106. A new entry in kParts therefore shifts the parts after it, and kInHandZ has to stay below
// the laser.
constexpr int kFirstPartZ = 100;
constexpr int kInHandZ = 105;  // under the laser
constexpr int kInBagZ = 100;
constexpr int kBoomZ = 50;
// Marks the action that takes Ivy back to her mood, so that a new mood or reaction can cancel the
// one still waiting.
constexpr int kReactionTag = 1;

constexpr const char* kTotalTimer = "updateTotalMoney";
constexpr const char* kLidSound = "sounds/0008/lidup.mp3";
constexpr const char* kScanSound = "sounds/0008/scan.mp3";

// The tag of a product's sprite is its display index, set when it is lifted off the belt. A tag
// outside the table makes at() throw instead of reading past the end.
int priceOf(const Sprite& product) {
  return PRICE_TABLE.at(product.tag() - 1);
}

}  // namespace

Level2::Level2() : LevelScript(kRules) {}

// ---- The counter

bool Level2::init() {
  if (!initLevel("ui/level.ExportJson", "Level2_bg.png") || !initDisplay()) return false;
  randomDistinctInts(kProductCount, 1, kProductKinds, products);
  MathUtil::randomShuffleStdVector(products);
  initTouchEvent();
  initTools();
  return true;
}

// Fails when the counter's armature or the till's text can't be made. The counter must exist
// before the addPart calls, since each part becomes its child.
bool Level2::initDisplay() {
  modelArmature = Armature::create("level2");
  if (!modelArmature) return false;
  modelArmature->setPosition(screenCentre());
  modelArmature->playAndStop("default");
  addToContentLayer(modelArmature, kCounterZ);
  priceText = addTillDisplay(*modelArmature, "price_pos", "", 60);
  // Ivy is the art's own addition: without her the counter still works.
  if (const Bone* ivyBone = modelArmature->findBone("ivy"))
    ivy = dynamic_cast<Armature*>(ivyBone->displayNode());

  conveyorArmature = addPart("conveyor");
  scannerArmature = addPart("barcodescanner_bad");
  bagArmature = addPart("shoppingbag");
  addPart("lid");
  receiptArmature = addPart("receipt_bad");
  lightArmature = addPart("light_bad");
  laserArmature = addPart("barcodescanner_laser");
  laserArmature->setVisible(false);
  return priceText != nullptr;
}

// Each part starts at rest in the movement it is named after. The name must be in kParts: the
// search gives its place there, and that place sets the depth.
Ref<Armature> Level2::addPart(const std::string& movement) {
  Ref<Armature> part = Armature::create("level2");
  part->setName(movement);
  part->playAndStop(movement);
  const auto order = std::ranges::find(kParts, movement) - std::begin(kParts);
  modelArmature->addChild(part, kFirstPartZ + static_cast<int>(order));
  return part;
}

bool Level2::initTools() {
  if (!initToolBoard(kTools, {.secondToolY = 500})) return false;
  initArrowWithCount(1);
  return true;
}

void Level2::onEnter() {
  LevelScript::onEnter();
  // The timer runs for as long as the level is on stage, not only while scanning; updateTotalMoney
  // returns at once when there is nothing to count.
  timers().schedule(kTotalTimer, kTillTickSeconds, [this](float seconds) { updateTotalMoney(seconds); });
}

void Level2::onExit() {
  timers().unschedule(kTotalTimer);
  LevelScript::onExit();
}

// An index past the end of the board is ignored. The pulse shows the player which tool comes next.
void Level2::enableTool(int index) {
  if (index >= std::ssize(levelTools)) return;
  levelTools[index]->setEnable(true);
  QVActionManager::scaleUpAndDownNode(levelTools[index].get(), 3);
}

void Level2::setToolVisiable(int index) {
  if (index >= 0 && index < std::ssize(levelTools)) levelTools[index]->setVisible(true);
}

void Level2::setMoneyDisplay(int amount) {
  priceText->setText(tillFigures(amount));
}

// The mood is stored even without Ivy. Stopping the waiting action matters, as a reaction begun
// earlier would otherwise start the movement again later. Only the pointer is kept, so the text
// must live as long as the level, as a string literal does.
void Level2::setIvyMood(const char* movement) {
  ivyMood = movement;
  if (!ivy) return;
  ivy->stopAction(kReactionTag);
  ivy->play(movement);
}

// The mood is read when the reaction ends, not when it begins. Callers set the mood first and
// react second; the other way round, setIvyMood would cut the reaction off at once.
void Level2::letIvyReact(const char* movement) {
  constexpr float kReactionSeconds = 1.6f;
  if (!ivy) return;
  ivy->stopAction(kReactionTag);
  ivy->play(movement);
  ivy->run(sequence(delay(kReactionSeconds), call([this] { ivy->play(ivyMood); })), kReactionTag);
}

// The move is relative: it is the way from the node's centre to the centre of the design area,
// both taken in this layer's coordinates.
void Level2::scaleToTargetNode(const Node& node) {
  const Vec2 centre = toLocal(NodraHelper3::getNodeCenterWorld(&node));
  run(together(scaleTo(0.7f, 1.2f),
               moveBy(0.7f, AdapterScreen::getInstance()->designSize.centre() - centre)));
}

// Goes back to fixed values, scale 1 and position zero, so the result doesn't depend on which node
// was zoomed in on.
void Level2::resetView() {
  run(together(scaleTo(0.5f, 1), moveTo(0.5f, {})));
}

// ---- Everything goes wrong

void Level2::onTipsLayerClosed(CoverLayer* /*cover*/) {
  resumeGame();
  onGameStartAnimation();
}

// The delays add up: the red light comes at once, the paper runs out after 1 second, the scanner
// breaks after 2, and the tools arrive after 3.
void Level2::onGameStartAnimation() {
  lightArmature->play("light_bad");
  audio().playEffect("sounds/0008/redlight.mp3");
  setIvyMood("look_down");

  const auto runOutOfPaper = [this] {
    receiptArmature->play("receipt_bad");
    audio().playEffect(kLidSound);
    setIvyMood("surprised");
  };
  const auto bringTools = [this] {
    startToolAnimation();
    enableTool(kPaper);
  };
  run(sequence(delay(1), call(runOutOfPaper), delay(1), call([this] { breakScanner(); }), delay(1),
               call(bringTools)));
}

// The sound of breaking follows after half a second and the explosion after one. Ivy reacts before
// the particles are loaded, so a missing effect costs only the explosion.
void Level2::breakScanner() {
  audio().playEffect(kScanSound);
  scannerArmature->play("barcodescanner_bad");
  QVActionManager::delayPlaySoundEffect(this, "sounds/0008/broken.mp3", 0.5f);
  QVActionManager::delayCallFunction(this, 1, [this] {
    setIvyMood("sad");
    letIvyReact("wince");
    const auto boom = ParticleSystem::create("particles/boom.plist");
    if (!boom) return;
    boom->setScale(2);
    // The bone's place is a world point, and has to be turned into the UI layer's coordinates
    // because the particles are added there.
    boom->setPosition(uiLayer->toLocal(pointOnBone(*scannerArmature->bone("barcodescanner"))));
    boom->setRemovesWhenFinished(true);
    addToUILayer(boom, kBoomZ);
  });
}

// ---- The tools

void Level2::onToolDown(SpaTool& tool, Vec2 point) {
  LevelScript::onToolDown(tool, point);
  setToolBoardVisiable(false);
}

void Level2::onToolUp(SpaTool& tool, Vec2 point) {
  LevelScript::onToolUp(tool, point);
  setToolBoardVisiable(true);
}

// The drag ends here with no release, so the board stays out until the step brings it back.
void Level2::onToolEnterRect(SpaTool& tool, const std::string& /*rectName*/, Vec2 /*point*/) {
  logDebug("onToolEnterRect %s", tool.name().c_str());
  putBack(tool);
  if (tool.name() == "paper") loadPaper(tool);
  if (tool.name() == "scanner") showFixScannerLayer();
  if (tool.name() == "cleaner") showCleanConveyorLayer();
  if (tool.name() == "shopbag") openBag(tool);
  if (tool.name() == "wallet") showSettleAccountsLayer();
}

// ---- Paper, scanner and belt

void Level2::loadPaper(SpaTool& paper) {
  // Until the printer's movement ends, the tool is disabled, hidden and without a target, so the
  // paper can't be loaded twice. The callback keeps a reference to the tool, which must still
  // exist by then.
  audio().playEffect(kLidSound);
  paper.setEnable(false);
  paper.setVisible(false);
  paper.removeAllBoneRect();
  setIvyMood("look_down");
  receiptArmature->playThen("receipt_good", [this, &paper] { onPaperLoaded(paper); });
}

// Undoes the hiding from loadPaper before the tool is marked as done, and brings back the board,
// which had stayed out during the movement.
void Level2::onPaperLoaded(SpaTool& paper) {
  paper.setVisible(true);
  setToolDone(paper);
  setToolBoardVisiable(true);
  enableTool(kScanner);
  lightArmature->play("light_good");
  audio().playEffect("sounds/0008/greenlight.mp3");
  setMoneyDisplay(0);
  audio().playEffect("sounds/voice/Voice_5_4.mp3");
  playToolDoneEffectOnBone("cash_box", *modelArmature);
  setIvyMood("think");
  letIvyReact("clap");
}

void Level2::showFixScannerLayer() {
  openPopup(fixScannerLayer, {.onDone = [this] { onFixScannerDone(); }});
}

void Level2::onFixScannerDone() {
  playToolDoneEffectOnBone("barcodescanner", *modelArmature);
  // The popup works on its own picture of the scanner, so the counter's has to be switched to the
  // mended one here.
  scannerArmature->bone("barcodescanner")->setDisplayIndex(kAsGoodAsNew);
  finishTool(*levelTools[kScanner]);
  enableTool(kCleaner);
  setIvyMood("look_down");
  letIvyReact("clap");
}

void Level2::showCleanConveyorLayer() {
  openPopup(cleanConveyorLayer, {.onDone = [this] { onCleanConveyorDone(); }});
}

void Level2::onCleanConveyorDone() {
  playToolDoneEffectOnBone("conveyor_keepoff", *modelArmature);
  conveyorArmature->bone("blot")->setDisplayIndex(kAsGoodAsNew);
  finishTool(*levelTools[kCleaner]);
  enableTool(kShopBag);
  setIvyMood("idle");
  letIvyReact("cheer");
}

// ---- From the belt, through the laser, into the bag

void Level2::openBag(SpaTool& bag) {
  // The tool is only disabled here. It is finished in onItemBagged, after the last product, and
  // the board stays away until then.
  audio().playEffect("sounds/0008/bag.mp3");
  bagArmature->play("shoppingbag");
  bag.setEnable(false);
  setIvyMood("look_down");
  QVActionManager::delayCallFunction(this, 0.5f, [this] { startShowConveyorItem(); });
}

// Takes the next product off the front of the list and shows it on the belt. The hint movement
// waits until the belt has brought it in.
void Level2::startShowConveyorItem() {
  if (products.empty()) return;
  conveyorArmature->bone("product")->setDisplayIndex(products.front());
  products.erase(products.begin());
  conveyorArmature->playThen("conveyor", [this] { conveyorArmature->play("conveyor_hint"); });
  audio().playEffect("sounds/0008/conveyor.mp3");
}

void Level2::initTouchEvent() {
  listen(TouchListener{.onBegan = std::bind_front(&Level2::onItemTouchBegan, this),
                       .onMoved = std::bind_front(&Level2::onItemTouchMoved, this),
                       .onEnded = std::bind_front(&Level2::onItemTouchEnded, this)});
}

// Swaps the product on the belt for a loose copy that follows the finger. The belt is empty while
// a copy is out, so a second finger can't lift another product.
bool Level2::onItemTouchBegan(const Touch& touch) {
  Bone& product = *conveyorArmature->bone("product");
  if (product.displayIndex() == kNoProduct || !NodraHelper3::isPointInBone(&product, touch.location)) {
    return true;
  }
  laserArmature->setVisible(true);
  draggingFinger = touch.id;
  draggedProduct = NodraHelper3::getNewDisplaySprite(&product);
  draggedProduct->setPosition(modelArmature->toLocal(pointOnBone(product)));
  // The display index goes along as the copy's tag, and must be read before the next line clears
  // the belt. Both priceOf and a drop back onto the belt rely on it.
  modelArmature->addChild(draggedProduct, kInHandZ, product.displayIndex());
  product.setDisplayIndex(kNoProduct);
  conveyorArmature->play("conveyor_still");
  return true;
}

// Only movement that ends inside the laser counts, and it counts as path length, so rubbing to and
// fro works too. Steps of 50, 50 and 40 add up to 140, and the third one passes 130 and scans the
// product.
void Level2::onItemTouchMoved(const Touch& touch) {
  if (!draggedProduct || touch.id != draggingFinger) return;
  draggedProduct->setPosition(draggedProduct->position() + touch.delta());
  if (!NodraHelper3::isPointInBone(laserArmature->bone("laser"), touch.location)) return;
  scanDistance += distance(touch.previous, touch.location);
  // Emptying `draggedProduct` first makes the rest of this drag, and its release, do nothing. The
  // counter still holds the copy as its child.
  if (scanDistance >= kScanDistance) scan(*std::exchange(draggedProduct, nullptr));
}

// Let go before it was scanned, the product returns to the belt: its tag becomes the display index
// again, and the copy is removed.
void Level2::onItemTouchEnded(const Touch& touch) {
  if (!draggedProduct || touch.id != draggingFinger) return;
  conveyorArmature->bone("product")->setDisplayIndex(draggedProduct->tag());
  conveyorArmature->play("conveyor_hint");
  std::exchange(draggedProduct, nullptr)->removeFromParent();
}

// The till shows this product's price alone for now; the running total comes back once the product
// is bagged and its price counted. The copy waits out the scan before it flies to the bag.
void Level2::scan(Sprite& copy) {
  scanDistance = 0;
  laserArmature->play("barcodescanner_laser");
  audio().playEffect(kScanSound);
  setMoneyDisplay(priceOf(copy));
  letIvyReact("look_right");
  copy.run(sequence(delay(kScanSeconds), call([this, &copy] { onItemPutIntoShopBag(copy); })));
  QVActionManager::delayPlaySoundEffect(this, "sounds/0008/scansuccess.mp3", kScanSeconds);
}

// Adds the price to the money still to be counted and prepares a bone for the product inside the
// bag. The counter in the bone's name keeps the names apart: item_0, item_1 and so on.
void Level2::onItemPutIntoShopBag(Sprite& copy) {
  constexpr float kJumpSeconds = 0.5f;
  constexpr float kJumpHeight = 300;
  // A bagged thing lands somewhere in the bag, not always on the same spot.
  constexpr std::array kScatterX{-60, 100};
  constexpr std::array kScatterY{60, 100};
  pendingMoney += priceOf(copy);
  audio().playEffect("sounds/0008/drop.mp3");

  const Ref<Bone> bagged = Bone::create(formatText("item_%d_in_shoppingbag", bagItemCount++));
  bagged->setPosition({static_cast<float>(randomInt(kScatterX[0], kScatterX[1])),
                       static_cast<float>(randomInt(kScatterY[0], kScatterY[1]))});
  bagged->setDisplay(0, Sprite::createWithFrame(copy.frame()));
  bagged->setZ(kInBagZ);
  bagArmature->addBone(bagged, "shoppingbag_front");

  // Runs when the flying copy arrives: only now is the bone's display chosen, so that the product
  // turns up in the bag as the copy fades out.
  const auto land = [this, bagged] {
    bagged->setDisplayIndex(0);
    letIvyReact("nod");
    bagArmature->playThen("merchandise", [this] { onItemBagged(); });
  };
  const Vec2 bag = modelArmature->toLocal(pointOnBone(*bagArmature->bone("shoppingbag_front")));
  copy.run(sequence(
      together(jumpTo(kJumpSeconds, bag, kJumpHeight), fadeOut(kJumpSeconds), rotateBy(kJumpSeconds, 360)),
      call(land), removeSelf()));
}

// Closes the loop: the next product sets out only after the last one has settled. With none left,
// the bag is finished and the board returns.
void Level2::onItemBagged() {
  if (!products.empty()) return startShowConveyorItem();
  finishTool(*levelTools[kShopBag]);
  setToolBoardVisiable(true);
  playToolDoneEffectOnBone("shoppingbag_front", *bagArmature);
  setIvyMood("point_right");
  letIvyReact("clap");
}

// Moves one unit per tick from the pending money to the total, so their sum stays the same. With 5
// counted and 3 pending, the till shows 6, 7 and 8, then rests.
void Level2::updateTotalMoney(float /*seconds*/) {
  if (pendingMoney <= 0) return;
  --pendingMoney;
  setMoneyDisplay(++countedTotal);
}

// ---- Paying

void Level2::showSettleAccountsLayer() {
  audio().playEffect("sounds/0008/cashbox.mp3");
  // The till may still be counting when the wallet is used, so the sum to pay includes what is
  // pending.
  openPopup(settleAccountsLayer,
            {.onDone = [this] { onSettleAccountsDone(); }, .boardReturns = BoardReturns::IfLeftEarly},
            [this](SettleAccountsLayer& till) { till.setTotalMoney(countedTotal + pendingMoney); });
}

// The wallet isn't finished yet: that waits in onReceiptPrinted until the receipt's movement has
// ended.
void Level2::onSettleAccountsDone() {
  playToolDoneEffectOnBone("cash_box", *modelArmature);
  setMoneyDisplay(0);
  setIvyMood("look_down");
  audio().playEffect("sounds/0008/print.mp3");
  receiptArmature->playThen("receipt_work", [this] { onReceiptPrinted(); });
}

void Level2::onReceiptPrinted() {
  finishTool(*levelTools[kWallet]);
  setToolBoardVisiable(true);
  playToolDoneEffectOnBone("receipt_paper", *receiptArmature);
  audio().playEffect("sounds/voice/good_job_i_am_ready_to_go.mp3");
  setIvyMood("wave");
}

void Level2::playFinishEffect() {
  LevelScript::playFinishEffect();
  setIvyMood("cheer");
}
