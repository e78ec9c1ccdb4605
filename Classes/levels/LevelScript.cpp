/*
 * Carries the common course of a level, from its tools to its end. A level builds its board and
 * choosers first, then reports finished tools through the setToolDone family or calls countStep
 * directly. countStep is the single place where finishCount grows; it either readies the next tool
 * or, when the rules' number of steps is reached, leads to scheduleFinish. Popups and choosers
 * share the board with the tools, so opening and closing them slides it out and in.
 */
#include "Classes/levels/LevelScript.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/QVActionManager.h"

namespace {

constexpr const char* kStarFrame = "done.png";
constexpr float kToolX = 87;
// One above the tool board's default z of 50.
constexpr int kChooserZ = 51;
constexpr float kDismissDelay = 0.75f;

}  // namespace

// The base class is built before the member, so the number is read before the rules are moved
// away.
LevelScript::LevelScript(LevelRules rules) : CustomLevelLayer(rules.number), rules(std::move(rules)) {}

// ---- Building

bool LevelScript::initLevel(const std::string& uiFile, const std::string& background) {
  if (!initWithUI(uiFile)) return false;
  if (!background.empty()) setBackground(background);
  return true;
}

// Needs modelArmature to be set beforehand. Tools take the heights from top to bottom, so a third
// slot sits at 368, and they get the tags 1, 2, 3 and on. In an ordered board all but the first
// start disabled, and countStep enables them if the rules say so.
bool LevelScript::initToolBoard(std::span<const ToolSlot> slots, const ToolBoardStyle& style) {
  const std::array<float, 5> heights{644, style.secondToolY, 368, 229, 89};
  if (!modelArmature || slots.size() > heights.size()) {
    logAssert("a tool board needs the model armature, and holds five tools at most");
    return false;
  }
  toolBoard = Sprite::create(style.image);
  if (!toolBoard) {
    logAssert("box is nullptr!");
    return false;
  }
  toolBoard->setAnchor({0, 0.5f});
  _G_SetPosition(toolBoard.get(), 0, AdapterScreen::getInstance()->designSize.height / 2, kBorderLeft);
  (style.inUILayer ? uiLayer : contentLayer)->addChild(toolBoard, style.z);

  std::vector<Ref<SpaTool>> tools;
  for (const ToolSlot& slot : slots) {
    const Ref<SpaTool> tool = makeTool(slot, style.looks, *modelArmature);
    if (!tool) return false;
    if (style.inOrder && !tools.empty()) tool->setEnable(false);
    tool->setPosition({kToolX, heights[tools.size()]});
    initToolDelegate(*tool);
    tools.push_back(tool);
    toolBoard->addChild(tool, 0, static_cast<int>(tools.size()));
  }
  setupToolsStartPosition(toolBoard, std::move(tools));
  return true;
}

void LevelScript::onToolDown(SpaTool& tool, Vec2 /*point*/) {
  AudioHelper::getInstance()->playSound(kPickedSound);
  showArrows(tool, modelArmature.get());
}

void LevelScript::onToolUp(SpaTool& /*tool*/, Vec2 /*point*/) {
  resetArrows();
}

// A missing armature or bone is passed over silently.
void LevelScript::hideBoneNode(SpaTool* /*tool*/, const std::string& boneName) {
  Bone* bone = modelArmature ? modelArmature->findBone(boneName) : nullptr;
  if (bone) bone->setDisplayIndex(Bone::kNoDisplay);
}

// ---- Choosers

Ref<ChooseItemLayer> LevelScript::addChooser(const ChooserSlot& slot) {
  Ref<ChooseItemLayer> chooser = ChooseItemLayer::create();
  if (!chooser) return nullptr;
  chooser->setName(slot.name);
  chooser->onItemInit = Button::createWithFrameName;
  chooser->itemSelectCallback = slot.onSelected;
  chooser->itemConfirmedCallback = slot.onConfirmed;
  // The callback belongs to the chooser, so a plain reference to it is enough; a counted one would
  // keep the chooser alive through itself.
  chooser->panelClosedCallback = [this, &panel = *chooser](bool) {
    panel.hide(true);
    setToolBoardVisiable(true);
  };
  chooser->hide(false);
  chooser->loadItem(slot.prefix, slot.count, slot.gap);
  addToContentLayer(chooser, kChooserZ);
  choosers.push_back(chooser);
  return chooser;
}

void LevelScript::openChooser(ChooseItemLayer& chooser) {
  // The board can still be tapped while it slides out, and two panels would lie on top of each other.
  if (std::ranges::any_of(choosers, &ChooseItemLayer::isOpen)) return;
  chooser.show(true);
  setToolBoardVisiable(false);
}

// ---- Popups

void LevelScript::dismissSoon(WeakRef<PopupFrame> popup, Callback<void()> forget) {
  QVActionManager::delayCallFunction(this, kDismissDelay,
                                     [popup = std::move(popup), forget = std::move(forget)] {
                                       // The popup may be gone before the delay is over, hence the
                                       // weak reference. The slot is released in either case.
                                       if (const Ref<PopupFrame> stillThere = popup.lock())
                                         stillThere->disMiss();
                                       forget();
                                     });
}

// The product is handled before the board slides in. With IfLeftEarly, a completed popup leaves
// the board away, while one closed halfway brings it back.
void LevelScript::onPopupClosed(const PopupWiring& wiring, bool completed) {
  if (completed) wiring.onDone();
  const bool boardReturns = wiring.boardReturns == BoardReturns::Always ||
                            (wiring.boardReturns == BoardReturns::IfLeftEarly && !completed);
  if (boardReturns) setToolBoardVisiable(true);
}

// ---- Steps

bool LevelScript::setToolDone(SpaTool& tool) {
  // No star means no step, so a tool that was already done is not counted again.
  if (!setToolDone(tool, kStarFrame, true)) return false;
  countStep();
  return true;
}

bool LevelScript::finishTool(SpaTool& tool) {
  tool.removeAllBoneRect();
  return setToolDone(tool);
}

bool LevelScript::setReusableToolDone(SpaTool& tool) {
  // The sound comes with each choice, while the step is counted only when a star is added.
  AudioHelper::getInstance()->playSound(kOneDoneSound);
  if (!addStar(tool, kStarFrame, true)) return false;
  tool.restoreTool(false);
  countStep();
  return true;
}

// After the increment, finishCount is also the index of the next tool: the first step leads to
// levelTools[1]. The size check covers levels with fewer tools than steps, or with none, such as
// Level8.
void LevelScript::countStep() {
  ++finishCount;
  if (isGameSuccess()) return onAllStepsDone();
  if (finishCount >= std::ssize(levelTools)) return;
  if (rules.nextTool == NextTool::Enabled) levelTools[finishCount]->setEnable(true);
  if (rules.nextTool == NextTool::EnabledAndPulsed) enableTool(*levelTools[finishCount]);
}

// The flag makes later calls do nothing, so the ending plays once. With the default rules the
// effect comes after 1 second and the finish after 3.
void LevelScript::scheduleFinish() {
  if (std::exchange(finishScheduled, true)) return;
  QVActionManager::delayCallFunction(this, rules.effectDelay, [this] { playFinishEffect(); });
  finishRoleAppear();
  QVActionManager::delayCallFunction(this, rules.finishDelay, [this] { setGameFinish(); });
}

// The last threshold reached wins, which is why the scores must rise. In Level8, four steps give
// 600 hearts and two give 0.
int LevelScript::getLevelScore() const {
  int hearts = 0;
  for (const LevelRules::Score& score : rules.scores) {
    if (finishCount >= score.fromSteps) hearts = score.hearts;
  }
  return hearts;
}

// Grades by thirds of the time budget. With 100000, a time of 50000 lies between 33333 and 66667
// and gives 2; reaching the whole budget gives 0.
int LevelScript::getLevelEvaluation() const {
  const auto time = static_cast<float>(elapsedGameTime);
  const float third = evaluationTimeBudget / 3;
  if (time <= third) return 3;
  if (time <= 2 * third) return 2;
  return time < evaluationTimeBudget ? 1 : 0;
}
