/*
 * Tidies a room in five steps, and keeps the state of each in the armatures that draw it. The
 * floor comes first and is a chain of its own: broom, trash can, bucket, water and mop, each
 * starting the next when its movement ends. Desk, workbench and tea table are done in popups;
 * their callbacks then hide the damage in the room and show new things. The tablecloth is picked
 * in a chooser. Tool events arrive in the onTool methods, which tell tools apart by name, and the
 * mop is an exception throughout because it isn't on the board.
 */
#include "Classes/levels/Level3.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/levels/minigames/cleaning/CleanTableLayer.h"
#include "Classes/levels/minigames/repair/FixDeskLayer.h"
#include "Classes/levels/minigames/repair/FixTeaTableLayer.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "Classes/utils/QVUtility.h"

namespace {

const LevelRules kRules{
    .number = 3, .scores = {{3, 100}, {4, 150}, {5, 200}}, .nextTool = NextTool::EnabledAndPulsed};

constexpr const char* kRoom = "level_3";
constexpr const char* kBroom = "tool_sweep";
constexpr const char* kHammer = "tool_hammer";
constexpr const char* kTowel = "tool_towl";
constexpr const char* kGlass = "tool_glass";
constexpr const char* kTablecloth = "tool_tablecloth";

// The broom has no target here because initTools gives it four, one for each pile. The tablecloth
// has none because it is tapped, not dragged.
const ToolSlot kTools[] = {
    {.name = kBroom, .actsAt = {0.5f, 0.3f}, .byOverlap = true},
    {.name = kHammer, .target = "crack_1", .byOverlap = true},
    {.name = kTowel, .target = "dirty_2", .actsAt = {0.5f, 0}, .byOverlap = true},
    {.name = kGlass, .target = "glass_crack", .byOverlap = true},
    {.name = kTablecloth, .byOverlap = true, .tapOnly = true},
};
// Kept out of kTools because it doesn't belong to the board: showMop makes it once the water has
// spread.
const ToolSlot kMop{.name = "mop", .actsAt = {0.5f, 0}, .rubSound = "sounds/0008/mop.mp3"};

enum Depth { FurnitureZ = 0, FloorZ = 1, LooseZ = 2, MopZ = 50, TrashCanZ = 60, SparkleZ = 100 };

constexpr int kPileCount = 4;
constexpr int kWorkbenchMarks = 4;  // stains, and as many scratches
// Six strokes of the broom in 21 move a pile.
constexpr int kHighestSweepDraw = 20;
// Draws 0 to 5 succeed out of 0 to 20, so a stroke moves a pile a little more than one time in
// four.
constexpr int kLuckySweepDraws = 6;
constexpr float kSweepSpeed = 0.4f;
constexpr float kSweepSparkleDelay = 0.5f;
constexpr float kMopStep = 5;

}  // namespace

// ---- Building

Level3::Level3() : LevelScript(kRules) {}

bool Level3::init() {
  if (!initLevel("ui/level.ExportJson", "clean_room.png") || !initModel()) return false;
  initTools();  // without its box the level goes on, with no board
  initRubbish();
  return initItemChooseLayer();
}

// It rests in the movement's first pose.
template <class Kind>
Ref<Kind> Level3::addToRoom(const std::string& armature, const std::string& movement, int z) {
  // Each armature gets the same position, the screen centre, and once added it is held by the
  // content layer. The result is null when it can't be made.
  Ref<Kind> added = Kind::create(armature);
  if (!added) return nullptr;
  added->playAndStop(movement);
  added->setPosition(screenCentre());
  addToContentLayer(added, z);
  return added;
}

// Builds the furniture and everything the floor step will need. Only the room and the rack are
// checked, and without either the level fails to start.
bool Level3::initModel() {
  modelArmature = addToRoom(kRoom, "default", FurnitureZ);
  rackArmature = addToRoom("shoppingcart", "Default", FurnitureZ);
  if (!modelArmature || !rackArmature) return false;
  rubbishHeapArmature = addToRoom(kRoom, "rubbish_pile", LooseZ);
  rubbishHeapArmature->setVisible(false);
  // These three move from the start. Those added below stay in their first pose until their step
  // plays them.
  for (const Ref<Armature>& alive : {modelArmature, rackArmature, rubbishHeapArmature})
    alive->play(alive->movementIndex());

  waterArmature = addToRoom(kRoom, "water_diffusion", FloorZ);
  for (int pile = 1; pile <= kPileCount; ++pile) {
    const std::string movement = formatText("rubbish%d", pile);
    rubbishArmatures.push_back(addToRoom(kRoom, movement, FloorZ));
    // The name is the movement that sweeps this pile away; sweep() reads it back to know what to
    // play.
    rubbishArmatures.back()->setName(movement);
  }
  cartArmature = addToRoom<QVArmature>("shoppingcart", "shoppingcart_in", FurnitureZ);
  return true;
}

bool Level3::initTools() {
  if (!initToolBoard(kTools, {.looks = kRoom, .secondToolY = 500})) return false;
  for (int pile = 1; pile <= kPileCount; ++pile) {
    // Piles are numbered from 1, the vector from 0. The target is named after its bone, rubbish_1
    // to rubbish_4, whereas the movements have no underscore.
    toolNamed(kBroom).addBoneRect(*rubbishArmatures[pile - 1], formatText("rubbish_%d", pile));
  }
  return true;
}

// Each choice changes the cloth in the room straight away, so the player can try several. Only
// confirming finishes the tool.
bool Level3::initItemChooseLayer() {
  tableclothChooser = addChooser({.prefix = "menu_tablecloth",
                                  .onSelected = [this](Node& item) { return onDeskClothSelected(item); },
                                  .onConfirmed = [this](int) { finishTool(toolNamed(kTablecloth)); }});
  return tableclothChooser != nullptr;
}

// The cart answers to touch only after it has come in, and only where the armature itself is hit.
void Level3::showShoppingCart() {
  cartArmature->playThen("shoppingcart_in", [cart = cartArmature.get()] {
    cart->setTouchEnable(
        [cart](const Touch& touch) { return NodraHelper3::isPointInArmature(cart, touch.location); });
  });
}

void Level3::initTouchEvent() {
  listen(TouchListener{.onBegan = [](const Touch&) { return false; }});
}

// ---- Tools

void Level3::onToolDown(SpaTool& tool, Vec2 point) {
  LevelScript::onToolDown(tool, point);
  if (tool.name() != kMop.name) setToolBoardVisiable(false);
}

void Level3::onToolUp(SpaTool& tool, Vec2 point) {
  LevelScript::onToolUp(tool, point);
  // The board is hidden from the end of sweeping until the floor is mopped. Without the exception
  // for the mop, letting go of it would bring the board back too early.
  if (tool.name() != kMop.name) setToolBoardVisiable(true);
}

void Level3::onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 /*point*/) {
  logDebug("onToolEnterRect: %s", rectName.c_str());
  // Broom and mop return before putBack, since they work by being rubbed over the floor and must
  // stay in the hand. The others go back to the board and open a popup.
  if (tool.name() == kBroom) return sweep(tool, rectName);
  if (tool.name() == kMop.name) return tool.playUseArmatureWorkAnimation();
  putBack(tool);
  if (tool.name() == kHammer) showFixDeskLayer();
  if (tool.name() == kTowel) showCleanTableLayer();
  if (tool.name() == kGlass) {
    // Asked for twice, the tea table comes with a doubled opening sound.
    showFixTeaTableLayer();
    showFixTeaTableLayer();
  }
}

// Each movement of the mop fades the puddle under it a little. A puddle that has gone loses its
// target and arrow, and the last one ends the step.
void Level3::onToolMoveInRect(SpaTool& tool, const std::string& rectName, Vec2 /*point*/) {
  if (tool.name() != kMop.name) return;
  Bone* puddle = waterArmature->bone(rectName);
  if (QVActionManager::fadeNode(puddle, kMopStep, true) > 0) return;
  tool.removeBoneRect(rectName);
  invisibleArrow(rectName);
  if (tool.getBoneRectCount() == 0) onFloorMopped(tool, puddle->toWorld({}));
}

void Level3::onToolLeaveRect(SpaTool& tool, const std::string& /*rectName*/, Vec2 /*point*/) {
  if (tool.name() == kMop.name) tool.stopUseArmatureWorkAnimation();
}

// Doesn't look at which tool was touched: in kTools the tablecloth is the only one marked tapOnly.
void Level3::onToolTouchBegan(SpaTool& /*tool*/, Vec2 /*location*/) {
  openChooser(*tableclothChooser);
}

// ---- Step 1, the floor: broom, trash can, bucket and mop

void Level3::sweep(SpaTool& broom, const std::string& target) {
  // Every stroke animates the broom, but only a lucky one goes further. Otherwise the pile stays
  // and the player has to go on sweeping.
  broom.playUseArmatureWorkAnimation();
  if (QVUtility::getRandNum(0, kHighestSweepDraw) >= kLuckySweepDraws) return;
  invisibleArrow(target);
  // All the piles are instances of the same armature, so each has a bone of this name. The right
  // one is the instance whose bone shows something.
  for (const Ref<Armature>& pile : rubbishArmatures) {
    const Bone* rubbish = pile->bone(target);
    if (!rubbish->displayNode()) continue;
    // The place is taken now and kept by value, as the pile will have moved by the time the
    // sparkle plays.
    QVActionManager::delayCallFunction(this, kSweepSparkleDelay, [this, place = pointOnBone(*rubbish)] {
      QVActionManager::playToolDoneEffectAt(this, place, SparkleZ);
    });
    pile->setSpeedScale(kSweepSpeed);
    pile->playThen(pile->name(), [this] { onPileSwept(); });
    AudioHelper::getInstance()->playSound("sounds/0007/sweep.mp3");
    broom.removeBoneRect(target);
    break;
  }
  // Without targets the broom has no more work, but the last pile is still moving; onPileSwept
  // goes on from there.
  if (broom.getBoneRectCount() == 0) broom.setEnable(false);
}

// Piles may be moving at the same time, so the finished movements are counted. The first three
// only raise the count; the fourth swaps all the piles for the single heap.
void Level3::onPileSwept() {
  if (++sweptCount < kPileCount) return;
  rubbishHeapArmature->setVisible(true);
  for (const Ref<Armature>& pile : rubbishArmatures) pile->setVisible(false);
  toolNamed(kBroom).restoreTool(false);
  onSweepRubbishDone();
}

void Level3::onSweepRubbishDone() {
  setToolBoardVisiable(false);
  initRubbishTouchEvent();
  showRubbishBox();
}

// The heap follows the finger, and letting go throws it away wherever it is. The listener is kept
// so that throwHeapAway can remove it.
void Level3::initRubbishTouchEvent() {
  Armature* heap = rubbishHeapArmature.get();
  heapTouchListener = listen(TouchListener{
      .onBegan = [heap](const Touch& touch) { return NodraHelper3::isPointInArmature(heap, touch.location); },
      .onMoved = [heap](const Touch& touch) { heap->setPosition(heap->position() + touch.delta()); },
      .onEnded = [this](const Touch&) { throwHeapAway(); }});
}

void Level3::showRubbishBox() {
  AudioHelper::getInstance()->playSound(kToolFlySound);
  trashCanArmature = addToRoom(kRoom, "trashcan_in", TrashCanZ);
  trashCanArmature->playThen("trashcan_in", [this] { trashCanArmature->play("trashcan_hint"); });
}

void Level3::throwHeapAway() {
  // A second finger may have held the heap too.
  if (!rubbishHeapArmature->isVisible()) return;
  // Hidden before anything else, because the check above uses visibility to tell that the heap has
  // already gone.
  rubbishHeapArmature->setVisible(false);
  heapTouchListener.remove();
  AudioHelper::getInstance()->playSound("sounds/0007/garbage.mp3");
  trashCanArmature->playThen("trashcan", [this] { sendTrashCanOff(); });
}

void Level3::sendTrashCanOff() {
  trashCanArmature->playThen("trashcan_out", [this] { showBucket(); });
  AudioHelper::getInstance()->playSound("sounds/0008/trash_close.mp3");
  AudioHelper::getInstance()->playSound("sounds/0008/trash_leave_room.mp3");
  playToolDoneEffectOnBone("trashcan_body", *trashCanArmature);
}

void Level3::showBucket() {
  AudioHelper::getInstance()->playSound(kToolFlySound);
  // The content layer keeps the bucket alive, so a plain pointer is enough for the callbacks
  // below.
  QVArmature* bucket = addToRoom<QVArmature>(kRoom, "bucket_in", LooseZ).get();
  bucket->play("bucket_in");
  // After coming in, the bucket hints that it can be used. When the pouring starts it can no
  // longer be moved, and the water spreads.
  bucket->onMovementEvent = [this, bucket](Armature&, MovementEvent event, const std::string& movement) {
    if (event == MovementEvent::Complete && movement == "bucket_in") bucket->play("bucket_hint");
    if (event != MovementEvent::Start || movement != "bucket_pour") return;
    bucket->setMovable(false);
    showWater();
  };
  bucket->setMovable(true);
  bucket->onTouchBeganCallback = [](const Touch&) { AudioHelper::getInstance()->playSound(kPickedSound); };
  bucket->onTouchEndedCallback = [bucket](const Touch&) {
    // Another release during the pouring must not restart it, since each start would call
    // showWater again and lead to a second mop.
    if (bucket->movementName() != "bucket_pour") bucket->play("bucket_pour");
  };
}

void Level3::showWater() {
  AudioHelper::getInstance()->playSound("sounds/0008/pourwater.mp3");
  waterArmature->playThen("water_diffusion", [this] { showMop(); });
}

void Level3::showMop() {
  // Its two targets are bones of the water, which is how onToolMoveInRect finds the puddle to
  // fade. The delegate sends the mop's events to this level.
  const Ref<SpaTool> mop = makeTool(kMop, kRoom, *waterArmature);
  mop->setPosition(toLocal(pointOnBone(*modelArmature->bone("tool_appear_position"))));
  mop->addBoneRect(*waterArmature, std::vector<std::string>{"waterlogging_3", "splodge"});
  initToolDelegate(*mop);
  addToContentLayer(mop, MopZ);
  enableTool(*mop);
}

void Level3::onFloorMopped(SpaTool& mop, Vec2 lastPuddle) {
  mop.restoreTool(false);
  mop.setVisible(false);
  setToolBoardVisiable(true);
  // The whole floor counts as the broom's step, so the broom is marked as done only here, long
  // after the sweeping.
  setToolDone(toolNamed(kBroom));
  playToolDoneEffectAt(lastPuddle);
  AudioHelper::getInstance()->playSound("sounds/voice/wow_looks_much_better.mp3");
}

// ---- Step 2, the desk

void Level3::showFixDeskLayer() {
  openPopup(fixDeskLayer, {.onDone = [this] { onFixDeskDone(); }});
}

void Level3::onFixDeskDone() {
  // The sparkle takes its place from the crack, so this comes before the cracks are hidden.
  finishPopupStep(kHammer, "crack_2");
  for (const char* crack : {"crack_1", "crack_2"}) hideBoneNode(nullptr, crack);
  appearStorageRackItem();
}

// Fills the rack by name: any bone with "goods" in its name gets its first display, so further
// ones need no change here.
void Level3::appearStorageRackItem() {
  for (const Ref<Bone>& bone : rackArmature->bones()) {
    if (bone->name().find("goods") != std::string::npos) bone->setDisplayIndex(0);
  }
}

// ---- Step 3, the workbench

void Level3::showCleanTableLayer() {
  openPopup(cleanTableLayer, {.onDone = [this] { onCleanTableDone(); }});
}

// Stains and scratches are both numbered 1 to 4, so one loop hides all eight marks.
void Level3::onCleanTableDone() {
  finishPopupStep(kTowel, "scratch_3");
  for (int mark = 1; mark <= kWorkbenchMarks; ++mark) {
    hideBoneNode(nullptr, formatText("dirty_%d", mark));
    hideBoneNode(nullptr, formatText("scratch_%d", mark));
  }
  appearMachine();
}

void Level3::appearMachine() {
  showInRoom({"oven", "juicer", "xxx"});
}

// ---- Step 4, the tea table

void Level3::showFixTeaTableLayer() {
  openPopup(fixTeaTableLayer, {.onDone = [this] { onFixTeaTableDone(); }});
}

void Level3::onFixTeaTableDone() {
  finishPopupStep(kGlass, "glass_crack");
  hideBoneNode(nullptr, "glass_crack");
  showInRoom({"flower", "cover"});
}

// ---- Step 5, the tablecloth

bool Level3::onDeskClothSelected(Node& item) {
  // The tag of the chosen item is the display index of the cloth, so the menu's tags and the
  // bone's displays must agree.
  Bone& cloth = *modelArmature->bone("tablecloth_1");
  cloth.setDisplayIndex(item.tag());
  QVActionManager::playToolDoneEffectAt(this, cloth.toWorld({}), SparkleZ);
  return true;
}

// ---- What the steps share

void Level3::finishPopupStep(const char* toolName, const char* sparklingBone) {
  playToolDoneEffectOnBone(sparklingBone, *modelArmature);
  // A popup can finish while it is hidden, and then its tool may be in hand again.
  resetArrows();
  finishTool(toolNamed(toolName));
}

// Gives each bone its first display. A name the room's art lacks is passed over, and the others
// still appear.
void Level3::showInRoom(std::initializer_list<const char*> bones) {
  for (const char* name : bones) {
    if (Bone* bone = modelArmature->findBone(name)) bone->setDisplayIndex(0);
  }
}
