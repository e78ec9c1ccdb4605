/*
 * Fills a scrolling list with items made by the owner and slides the panel that holds it in and
 * out. Taps on items and on the close button meet in one handler, which remembers the last
 * accepted tag until closing is reported. Closing only reports: the panel stays until the owner
 * hides it. Whether the layer hears touches also serves as its open state.
 */
#include "Classes/levels/pickers/ChooseItemLayer.h"

#include "Classes/levels/LevelSounds.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Layout.h"

namespace {

constexpr const char* kCloseButton = "btn_close";
constexpr int kLayoutZ = 10;
constexpr float kListPadding = 50;
constexpr float kFirstItemDepth = 100;
constexpr float kHiddenMargin = 10;
constexpr float kSlideSeconds = 0.5f;

// Hidden, the list is wound to its end, so that all its items roll by when it is shown.
constexpr float kRollSeconds = 0.75f;
constexpr float kWindDelay = 0.35f;
constexpr float kWindSeconds = 0.15f;

Vec2 shownPlace() {
  return _G_GetPosition(0, 0, kBorderLeft, kBorderBottom);
}

}  // namespace

bool ChooseItemLayer::init() {
  const Ref<Layout> layout = Layout::load("ui/itemLayer.ExportJson");
  if (!layout) {
    logAssert("m_pMainUI is null ptr");
    return false;
  }
  addChild(layout, kLayoutZ);
  panelContainer = requireWidget(layout.get(), "container");
  itemScrollView = requireWidget<ScrollView>(layout.get(), "ScrollView");
  if (!panelContainer || !itemScrollView) return false;

  NodraHelper3::addTouchEventToChildButtons(
      panelContainer, [this](Widget& sender, TouchPhase phase) { touchEvent(sender, phase); });
  itemScrollView->setInertia(true);
  itemScrollView->setScrollBar(false);
  itemScrollView->setBounce(true);
  return true;
}

// ---- Items

void ChooseItemLayer::loadItem(const std::string& prefix, int count, int gap) {
  if (!onItemInit) logAssert("onItemInit is nullptr!");
  itemScrollView->content().removeAllChildren();
  // With 5 items and a gap of 150 the list is 800 high. The first item then sits at 700 and the
  // last at 100.
  itemScrollView->setInnerSize({itemScrollView->innerSize().width, count * gap + kListPadding});
  logDebug("reloadItem1");

  const Size list = itemScrollView->innerSize();
  // Without a factory the loop does not run, and the list stays empty.
  for (int tag = 1; tag <= count && onItemInit; ++tag) {
    addItem(prefix + std::to_string(tag), tag,
            {list.width / 2, list.height - kFirstItemDepth - gap * (tag - 1)});
  }
  logDebug("reloadItem3");
}

void ChooseItemLayer::addItem(const std::string& itemName, int tag, Vec2 place) {
  const Ref<Node> item = onItemInit(itemName + ".png");
  logDebug("reloadItem: %s.png", itemName.c_str());
  // A failed item leaves its place empty; the others keep their tags and positions.
  if (!item) return logAssert("Init an nullptr!");
  item->setName(itemName);
  item->setPosition(place);
  itemScrollView->content().addChild(item, 0, tag);

  auto* button = dynamic_cast<Button*>(item.get());
  if (button) button->onTouch = [this](Widget& sender, TouchPhase phase) { touchEvent(sender, phase); };
  itemCreatedCallback(button);
}

std::vector<Node*> ChooseItemLayer::getItems() const {
  return childrenOfKind<Node>(itemScrollView);
}

Widget* ChooseItemLayer::getCloseButton() const {
  return panelContainer->childNamed<Widget>(kCloseButton);
}

void ChooseItemLayer::touchEvent(Widget& sender, TouchPhase phase) {
  if (phase != TouchPhase::Ended) return;
  // The close button shares this handler with the items, so its name has to be checked first.
  if (sender.name() == kCloseButton) return reportClosing();
  // A refused item leaves an earlier accepted tag standing. The sound plays either way.
  if (itemSelectCallback(sender)) acceptedTag = sender.tag();
  audio().playEffect(kPickedSound);
}

void ChooseItemLayer::reportClosing() {
  // The tag is cleared before the callbacks run, so hasAcceptedItem() is already false inside
  // them. If items 2 and then 4 were taken, the owner gets true and then 4.
  const int tag = std::exchange(acceptedTag, kNoTag);
  panelClosedCallback(tag != kNoTag);
  if (tag != kNoTag) itemConfirmedCallback(tag);
}

// ---- Sliding

void ChooseItemLayer::show(bool animated) {
  setHearsTouches(true);
  slideTo(shownPlace(), kPopUpOpenSound, animated);
  // The list starts to roll when the slide of the same length has ended.
  QVActionManager::delayCallFunction(this, kSlideSeconds, [this] {
    itemScrollView->scrollTo(ScrollEnd::Top, kRollSeconds, kScrollSlowingDown);
  });
}

void ChooseItemLayer::hide(bool animated) {
  setHearsTouches(false);
  // The hidden place is the panel's own width plus 10 to the left of the shown one, so a panel 300
  // wide moves by 310.
  slideTo(shownPlace() - Vec2{panelContainer->contentSize().width + kHiddenMargin, 0}, kPopUpCloseSound,
          animated);
  // The delay and the winding add up to 0.5 s, so the list reaches its end just as the animated
  // slide does.
  QVActionManager::delayCallFunction(this, kWindDelay,
                                     [this] { itemScrollView->scrollTo(ScrollEnd::Bottom, kWindSeconds); });
}

void ChooseItemLayer::slideTo(Vec2 place, const char* sound, bool animated) {
  // A slide still under way is stopped, or two moves would pull at the panel. The target is
  // absolute, so the new slide may start from anywhere.
  panelContainer->stopAllActions();
  if (!animated) return panelContainer->setPosition(place);
  audio().playEffect(sound);
  panelContainer->run(moveTo(kSlideSeconds, place));
}
