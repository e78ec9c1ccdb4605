/*
 * Puts a loaded layout on the UI layer and a centred picture on the background layer, and hands
 * out the layout's widgets by name. `initWithFile` comes first, since it builds the layers that
 * the rest relies on.
 */
#include "Classes/libs/studio_extends/StudioLayer.h"

#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/NodraHelper3.h"
#include "engine/files/Files.h"

Ref<StudioLayer> StudioLayer::create(const std::string& file) {
  auto layer = std::make_shared<StudioLayer>();
  return layer->initWithFile(file) ? layer : nullptr;
}

bool StudioLayer::initWithFile(const std::string& file) {
  if (!CFLayer::init()) return false;
  const auto layout = Layout::load(file);
  // Only an observer: the UI layer owns the layout. Callers that need the widgets must test this
  // pointer, as the method returns true without them.
  rootWidget = layout.get();
  addToUILayer(layout, 0, 0);
  return true;
}

void StudioLayer::setBackground(const std::string& name) {
  auto frame = frames().find(name);
  if (!frame && files::exists(name)) frame = SpriteFrame::load(name);
  // An unknown name leaves the present background as it was.
  if (!frame) return logAssert("can't find sprite frame: " + name);

  // The sprite is made on the first call; later calls only swap its frame.
  if (!backgroundSprite) {
    const auto sprite = Sprite::create();
    sprite->setPosition(screenCentre());
    addToBgLayer(sprite, 0, 0);
    backgroundSprite = sprite.get();
  }
  backgroundSprite->setFrame(std::move(frame));
}

void StudioLayer::setBtnClickCall(Node* parent, const Widget::TouchCallback& callback) {
  for (Button* button : childrenOfKind<Button>(parent)) button->onTouch = callback;
}

void StudioLayer::setCheckBoxEvent(Node* parent, const CheckBox::ChangeCallback& callback) {
  for (CheckBox* box : childrenOfKind<CheckBox>(parent)) box->onChange = callback;
}

Widget* StudioLayer::getUIChildByName(const std::string& name) const {
  return rootWidget ? rootWidget->find<Widget>(name) : nullptr;
}
