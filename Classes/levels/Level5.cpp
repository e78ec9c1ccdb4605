/*
 * Lets the player decorate a scene in any order with a poster, cakes, movable figures and a signed
 * card, then asks for a photo. Touching a tool or dragging it to its target opens a picker, and
 * what is picked flies from there to its place. Posters and cakes become displays of the model's
 * bones; figures and the card are sprites of their own. The end needs both the finished steps and
 * the photo, whichever comes last, so `onAllStepsDone` can be reached from either side.
 */
#include "Classes/levels/Level5.h"

#include <functional>

#include "Classes/levels/LevelSounds.h"
#include "Classes/levels/PhotoStep.h"
#include "Classes/levels/drawing/SecondSignatureLayer.h"
#include "Classes/levels/pickers/CakeSelectUILayer.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"

namespace {

const LevelRules kRules{.number = 5, .scores = {{3, 500}, {4, 600}, {5, 700}}};

const ToolSlot kTools[] = {
    {.name = "poster", .frame = "icon1_poster.png", .byOverlap = true, .tapOnly = true},
    {.name = "cake_big", .frame = "icon2_cake.png", .target = "cake_big", .byOverlap = true},
    {.name = "cake_small",
     .frame = "icon3_cake.png",
     .target = "cake_small",
     .targetCount = 2,
     .byOverlap = true},
    {.name = "figure", .frame = "icon4_design.png", .byOverlap = true, .tapOnly = true},
    {.name = "paintbrush", .frame = "icon5_signature.png", .target = "signature", .byOverlap = true},
};

constexpr int kChoices = 8;
constexpr int kEmptySpot = 0;  // the display of a bone for which nothing is chosen yet
constexpr int kPermissionCode = 2;

constexpr int kFigureLayerZ = 50;
constexpr int kFlightZ = 100;
constexpr int kPanelZ = 100;
constexpr int kCardZ = 10;

constexpr float kFlightSeconds = 0.5f;
constexpr float kTakeOffScale = 0.5f;
constexpr float kSmallCakeCheckDelay = 0.6f;  // the last cake has landed by then

constexpr float kFigureFlightSeconds = 0.35f;
constexpr size_t kMostFigures = 19;

constexpr float kCardScale = 0.7f;
constexpr Vec2 kCardOffset{5, 3};
constexpr float kCardDoneDelay = 1.5f;

constexpr float kCameraPulseSeconds = 1;
constexpr float kCameraPulseScale = 1.2f;

Vec2 worldCentre(const Node& node) {
  return NodraHelper3::getNodeCenterWorld(&node);
}

// Moves the figure by the finger's change in position, so it doesn't jump to centre itself under
// the touch. The handlers refer to the figure without owning it, which is why they are registered
// on the figure itself. The end of a touch also applies its last bit of movement.
void makeDraggable(Node& figure) {
  const auto follow = [&figure](const Touch& touch) {
    figure.setPosition(figure.position() + touch.delta());
  };
  figure.listen(TouchListener{
      .onBegan =
          [&figure](const Touch& touch) { return NodraHelper3::isPointInNode(&figure, touch.location); },
      .onMoved = follow,
      .onEnded = follow});
}

}  // namespace

Level5::Level5() : LevelScript(kRules) {}

// ---- Building

bool Level5::init() {
  if (!initLevel("ui/level_camera.ExportJson", "level5_bg.png") || !initModel()) return false;
  initArrowWithCount(1);
  if (!initToolBoard(kTools, {.inUILayer = true, .inOrder = false})) return false;
  addToContentLayer(figureLayer, kFigureLayerZ);
  initPhotoStep();
  return initChooseItemLayer();
}

// The model sits in a layer of its own so that `initPhotoStep` can hand it over, together with the
// figures' layer, as part of the scene.
bool Level5::initModel() {
  addToContentLayer(modelLayer);
  modelArmature = Armature::create("MainArmature");
  if (!modelArmature) return false;
  modelArmature->setPosition(screenCentre());
  modelLayer->addChild(modelArmature);
  modelArmature->play("Default");
  modelArmature->onMovementEvent = &Level5::onAnimationCallback;
  return true;
}

// Selecting an item acts at once; confirming is what marks the tool done. The small cakes take a
// detour through `onSmallCakeConfirmed`, because both plates must be filled first.
bool Level5::initChooseItemLayer() {
  posterChooser = addChooser({.name = "poster",
                              .prefix = "icon1_poster_",
                              .count = kChoices,
                              .gap = 230,
                              .onSelected = std::bind_front(&Level5::onPosterSelected, this),
                              .onConfirmed = [this](int) { onPosterConfirmed(); }});
  figureChooser = addChooser({.name = "figure",
                              .prefix = "icon4_figure_",
                              .count = kChoices,
                              .onSelected = std::bind_front(&Level5::onDecorationSelected, this),
                              .onConfirmed = [this](int) { setReusableToolDone(toolNamed("figure")); }});
  smallCakeChooser = addChooser({.name = "cake_small",
                                 .prefix = "cake_s_",
                                 .count = kChoices,
                                 .onSelected = std::bind_front(&Level5::onSmallCakeSelected, this),
                                 .onConfirmed = [this](int) { onSmallCakeConfirmed(); }});
  return posterChooser && figureChooser && smallCakeChooser;
}

void Level5::initPhotoStep() {
  photoStep = PhotoStep::create({.requestCode = kPermissionCode,
                                 .uiLayer = uiLayer,
                                 .background = backgroundSprite,
                                 .sceneLayers = {modelLayer.get(), figureLayer.get()}});
  // Covers the case where the steps were finished before the photo: the level's end is tried again
  // when the photo step hands back.
  photoStep->onHandBack = [this] {
    if (isGameSuccess()) onAllStepsDone();
  };
  addChild(photoStep);
}

// ---- Tools

void Level5::onToolTouchBegan(SpaTool& tool, Vec2 /*location*/) {
  if (isPicking()) return;
  AudioHelper::getInstance()->playSound(kPickedSound);
  // Poster and figure are the two `tapOnly` tools, so whatever isn't the figure opens the posters.
  openChooser(tool.name() == "figure" ? *figureChooser : *posterChooser);
}

void Level5::onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 /*point*/) {
  // Comes before the check on purpose: a tool that arrives while a picker is open starts nothing,
  // but must still return to the board.
  putBack(tool);
  if (isPicking()) return;
  if (tool.name() == "paintbrush") return showSecondSignatureLayer();
  if (tool.name() == "cake_big") return showBigCakeSelectLayer();
  // The chooser reports only the item, so the plate that was entered is remembered here for
  // `onSmallCakeSelected`.
  currentSmallCakeBone = modelArmature->bone(rectName);
  openChooser(*smallCakeChooser);
}

// A second finger can still hold a tool when a picker has sent the board away.
bool Level5::isPicking() const {
  // The cake picker counts as open for as long as the pointer is set, so its `exitCallback` has to
  // clear it.
  return cakeSelectUILayer || std::ranges::any_of(getChoosers(), &ChooseItemLayer::isOpen);
}

// ---- The poster and the cakes

// The item's tag is the index of its picture among the bone's displays.
void Level5::flyOntoBone(const Node& item, Bone& bone, Callback<void()> landed) {
  const int display = item.tag();
  const int shown = bone.displayIndex();
  // The bone briefly takes on the chosen display just to have it copied as a sprite. With an empty
  // plate and an item tagged 3, the display goes 0, 3, 0 within this call, so nothing shows early,
  // and becomes 3 for good on landing.
  bone.setDisplayIndex(display);
  const Ref<Sprite> copy = NodraHelper3::getNewDisplaySprite(&bone);
  bone.setDisplayIndex(shown);
  // Without a copy the bone keeps its old display and `landed` is not called.
  if (!copy) return;

  const auto land = [this, &bone, display, landed = std::move(landed)] {
    bone.setDisplayIndex(display);
    modelArmature->play("Default");
    playToolDoneEffectAt(worldCentre(bone));
    landed();
  };
  copy->setPosition(toLocal(worldCentre(item)));
  copy->setScale(kTakeOffScale);
  addToContentLayer(copy, kFlightZ);
  // The copy grows from half to full size during the flight. The bone gets its new display before
  // the copy is removed, so the spot isn't bare in between.
  copy->run(sequence(together(moveTo(kFlightSeconds, toLocal(worldCentre(bone))), scaleTo(kFlightSeconds, 1)),
                     call(land), removeSelf()));
}

bool Level5::onPosterSelected(Node& item) {
  flyOntoBone(item, *modelArmature->bone("poster"));
  return true;
}

void Level5::onPosterConfirmed() {
  setReusableToolDone(toolNamed("poster"));
  AudioHelper::getInstance()->playSound("sounds/voice/Voice_4_2.mp3");
}

void Level5::showBigCakeSelectLayer() {
  cakeSelectUILayer = CakeSelectUILayer::create();
  if (!cakeSelectUILayer) return;
  // Clearing the pointer ends the picking state, and the board that was hidden below comes back.
  cakeSelectUILayer->exitCallback = [this] {
    cakeSelectUILayer = nullptr;
    setToolBoardVisiable(true);
  };
  // The item's position and tag are read for the flight before its picker closes.
  cakeSelectUILayer->itemTouchedCallback = [this, &picker = *cakeSelectUILayer](Node& item) {
    onBigCakeSelected(item);
    picker.close();
  };
  addToUILayer(cakeSelectUILayer, kPanelZ);
  setToolBoardVisiable(false);
}

void Level5::onBigCakeSelected(Node& item) {
  Bone& stand = *modelArmature->bone("cake_big");
  // Must precede the flight, which notes the current display and restores it after copying.
  // Emptied first, the stand stays bare until the new cake lands instead of showing the old one.
  stand.setDisplayIndex(kEmptySpot);
  // This picker has no confirm step, so the landing marks the tool done.
  flyOntoBone(item, stand, [this] { setReusableToolDone(toolNamed("cake_big")); });
}

bool Level5::onSmallCakeSelected(Node& item) {
  flyOntoBone(item, *currentSmallCakeBone);
  return true;
}

void Level5::onSmallCakeConfirmed() {
  // A bone shows its cake only after the 0.5 second flight. Checking at once would find the last
  // plate still empty; 0.6 seconds leaves a margin of 0.1.
  QVActionManager::delayCallFunction(this, kSmallCakeCheckDelay, [this] {
    const auto hasCake = [this](const char* plate) {
      return modelArmature->bone(plate)->displayIndex() != kEmptySpot;
    };
    // With one plate filled nothing happens, and the tool stays open for the other.
    if (hasCake("cake_small_1") && hasCake("cake_small_2")) setReusableToolDone(toolNamed("cake_small"));
  });
}

// ---- Figures

bool Level5::onDecorationSelected(Node& item) {
  addDecoration(worldCentre(item), item.tag());
  return true;
}

// The real figure is added at the centre straight away but hidden, while a copy flies there from
// the chooser. On landing the figure is shown and the copy removed.
void Level5::addDecoration(Vec2 worldPoint, int index) {
  const Ref<Sprite> figure = Sprite::createWithFrameName(formatText("figure_%d.png", index));
  if (!figure) return;
  figure->setPosition(screenCentre());
  figure->setVisible(false);
  makeDraggable(*figure);
  figureLayer->addChild(figure);
  // The new figure is already counted: the twentieth makes 20 > 19, and the first in the list
  // goes, which leaves 19.
  if (getFigures().size() > kMostFigures) getFigures().front()->removeFromParent();

  // Holds its own reference, so the figure stays valid until the landing even if it has been taken
  // out of its layer meanwhile.
  const auto land = [this, figure] {
    figure->setVisible(true);
    playToolDoneEffectAt(worldCentre(*figure));
  };
  const Ref<Sprite> copy = Sprite::createWithFrame(figure->frame());
  copy->setPosition(toLocal(worldPoint));
  addToContentLayer(copy, kFlightZ);
  copy->run(sequence(moveTo(kFigureFlightSeconds, screenCentre()), call(land), removeSelf()));
}

// ---- The card

void Level5::showSecondSignatureLayer() {
  // The layer is created once and shown again for later signatures.
  if (secondSignatureLayer) return secondSignatureLayer->show(true);
  secondSignatureLayer = SecondSignatureLayer::create();
  if (!secondSignatureLayer) return;
  secondSignatureLayer->signatureDoneCallback = std::bind_front(&Level5::onSignatureDone, this);
  addToUILayer(secondSignatureLayer, kPanelZ);
}

// A new signature replaces the earlier one, so the card carries one drawing at a time. The drawing
// joins the model's layer, hence the conversion of the bone's world position into that layer's
// coordinates.
void Level5::onSignatureDone(const Ref<Sprite>& drawing) {
  if (signatureSprite) signatureSprite->removeFromParent();
  signatureSprite = drawing;
  hideBoneNode(nullptr, "signature_spot");
  drawing->setScale(kCardScale);
  drawing->setPosition(modelLayer->toLocal(worldCentre(*modelArmature->bone("signature"))) + kCardOffset);
  modelLayer->addChild(drawing, kCardZ);
  playToolDoneEffectAt(worldCentre(*drawing));
  QVActionManager::delayCallFunction(this, kCardDoneDelay,
                                     [this] { setReusableToolDone(toolNamed("paintbrush")); });
}

// ---- The photo, and the end

void Level5::uiButtonCallback(Widget& sender, TouchPhase phase) {
  // Each button event goes to both, first to the shared level handling and then to the photo step.
  LevelScript::uiButtonCallback(sender, phase);
  photoStep->uiButtonCallback(sender, phase);
}

bool Level5::isPhotoTaken() const {
  return photoStep->isPhotoTaken();
}

// Without a photo the camera button starts pulsing and the level stays open. With one, the tools
// lose their rectangles and are disabled before the finish is scheduled, so no step can start in
// the meantime.
void Level5::onAllStepsDone() {
  if (!isPhotoTaken()) {
    return QVActionManager::scaleUpAndDownNodeForever(getUIChildByName(PhotoStep::kButtonName),
                                                      kCameraPulseSeconds, kCameraPulseScale);
  }
  for (const Ref<SpaTool>& tool : levelTools) {
    tool->removeAllBoneRect();
    tool->setEnable(false);
  }
  scheduleFinish();
}

void Level5::setGameFinish() {
  modelArmature->stopAnimation();
  LevelScript::setGameFinish();
}
