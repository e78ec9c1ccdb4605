/*
 * Runs a drawing panel that is built from a UI layout around a SignatureNode. A crayon tap passes
 * a colour to the pad and lifts that crayon, the trash can wipes the pad, and the close button
 * leads to hide(), which passes a sprite of the canvas to signatureDoneCallback. The tag of a
 * crayon ties it to its colour, so the tags in the layout must match the order of
 * SIGNATURE_COLORS. init() fails if a needed part is absent, which lets the other methods use
 * their members without null checks.
 */
#include "Classes/levels/drawing/SecondSignatureLayer.h"

#include <functional>

#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Layout.h"

namespace {

// By the tag of their crayon.
constexpr Color SIGNATURE_COLORS[] = {{236, 35, 52},  {35, 211, 33},  {46, 193, 204}, {31, 37, 194},
                                      {41, 173, 236}, {206, 231, 32}, {93, 39, 215},  {239, 55, 208}};

// With the anchor at 0.3 of the height instead of the middle, the crayon is drawn 0.2 of its
// height above its neighbours.
constexpr Vec2 kTakenCrayonAnchor{0.5f, 0.3f};  // lifts it out of the row
constexpr float kFirstSweepDelay = 0.35f;
constexpr float kSweepSeconds = 1;

constexpr int kTrashCanOpens = 1;
constexpr float kTrashCanScale = 0.8f;

}  // namespace

bool SecondSignatureLayer::init() {
  const Ref<Layout> layout = Layout::load("ui/secondpaint.ExportJson");
  if (!layout) return false;
  addChild(layout);
  Widget* card = requireWidget(layout.get(), "card");
  Widget* container = requireWidget(layout.get(), "draw_container");
  Widget* closeButton = requireWidget(layout.get(), "btn_close");
  colorScrollView = requireWidget<ScrollView>(layout.get(), "ScrollView");
  if (!card || !container || !closeButton || !colorScrollView) return false;
  // A finger that misses the paper must not reach the tools that the card hides.
  card->setTouchEnabled(true);

  // The pad takes the size of the container and is placed by its centre, so the two cover the same
  // area.
  signatureNode = SignatureNode::createWithContentSize(container->contentSize());
  if (!signatureNode) return false;
  signatureNode->setPosition(container->contentSize().centre());
  container->addChild(signatureNode);
  // The pen colour and the lifted crayon are set separately, so both must name the same tag, here
  // 0.
  signatureNode->setPenColor(SIGNATURE_COLORS[0]);
  liftCrayon(0);

  closeButton->onTouch = [this](Widget&, TouchPhase phase) {
    if (phase == TouchPhase::Ended) hide(true);
  };
  // The row starts at its right end, which leaves the first sweep a way to go to the left.
  colorScrollView->jumpTo(ScrollEnd::Right);
  colorScrollView->setScrollBar(false);
  NodraHelper3::addTouchEventToChildButtons(colorScrollView,
                                            std::bind_front(&SecondSignatureLayer::onColorSelected, this));
  // The button was not checked above; initTrashCan() does that, and its failure fails the whole
  // panel.
  return initTrashCan(requireWidget(layout.get(), "btn_eraser"));
}

bool SecondSignatureLayer::initTrashCan(Widget* button) {
  trashCanArmature = Armature::create("trashcan");
  if (!button || !trashCanArmature) return false;
  button->onTouch = std::bind_front(&SecondSignatureLayer::onTrashCanTouchEvent, this);
  trashCanArmature->setPosition(button->contentSize().centre());
  trashCanArmature->setScale(kTrashCanScale);
  trashCanArmature->playAndStop(kTrashCanOpens);
  button->addChild(trashCanArmature);
  return true;
}

void SecondSignatureLayer::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  // Only the first sweep waits, 0.35 seconds after the transition; show() starts its sweep at
  // once.
  QVActionManager::delayCallFunction(this, kFirstSweepDelay, [this] { sweepPalette(); });
}

void SecondSignatureLayer::show(bool /*animated*/) {
  setVisible(true);
  signatureNode->setTouchEnable(true);
  sweepPalette();
}

// The row goes back to its right end while closing, so that the next show() can sweep it again.
// The callback comes last, when the panel is already hidden and its pad takes no strokes.
void SecondSignatureLayer::hide(bool /*animated*/) {
  colorScrollView->jumpTo(ScrollEnd::Right);
  setVisible(false);
  signatureNode->setTouchEnable(false);
  signatureDoneCallback(signatureNode->getTextureSprite());
}

// The crayons roll by, which shows that there are more of them than fit.
void SecondSignatureLayer::sweepPalette() {
  colorScrollView->scrollTo(ScrollEnd::Left, kSweepSeconds, kScrollSlowingDown);
}

// The crayon in use stands out of the row.
void SecondSignatureLayer::liftCrayon(int tag) {
  // Going over all crayons also puts the previous one back, so nobody has to remember which it
  // was.
  for (Button* crayon : childrenOfKind<Button>(colorScrollView)) {
    crayon->setAnchor(crayon->tag() == tag ? kTakenCrayonAnchor : kMiddle);
  }
}

void SecondSignatureLayer::onColorSelected(Widget& sender, TouchPhase phase) {
  // The tag indexes an array of eight colours: 0 to 7 pass, while 8 or a negative tag leaves the
  // pen and the row as they are.
  if (phase != TouchPhase::Ended || sender.tag() < 0 || sender.tag() >= std::ssize(SIGNATURE_COLORS)) return;
  const Color color = SIGNATURE_COLORS[sender.tag()];
  logDebug("color (%d, %d, %d)", color.r, color.g, color.b);
  signatureNode->setPenColor(color);
  liftCrayon(sender.tag());
}

void SecondSignatureLayer::onTrashCanTouchEvent(Widget& /*sender*/, TouchPhase phase) {
  if (phase != TouchPhase::Ended) return;
  audio().playEffect("sounds/public/trash_open.mp3");
  trashCanArmature->play(kTrashCanOpens);
  signatureNode->clear();
}
