#include "Classes/levels/minigames/cooking/FoodPopup.h"

#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"

namespace {

constexpr int kFinishButton = 1;  // a display of the close bone
constexpr int kPickerZ = 20;
constexpr int kFlightZ = 30;
constexpr int kEffectZ = 30;
constexpr float kFlightSeconds = 0.5f;
constexpr float kTakeOffScale = 0.5f;

PopupOptions asFoodPopup(PopupOptions options) {
  options.listensWhileOpening = true;
  options.logsDismissal = true;
  return options;
}

}  // namespace

FoodPopup::FoodPopup(PopupOptions options, Decorations decorations)
    : ProductPopup(asFoodPopup(std::move(options))), decorations(std::move(decorations)) {}

void FoodPopup::showDecorateUI(const Ref<QVArmature>& food) {
  if (isDecorating()) return;
  product = food;
  if (closeBone) closeBone->setDisplayIndex(kFinishButton);

  picker = SecondSelectUILayer::create();
  if (!picker) return;
  picker->loadCategory(decorations.pickerPrefix, static_cast<int>(decorations.bones.size()));
  picker->setPosition(contentNode->toLocal(toWorld({})));
  picker->categoryItemCallback = [this](Node& item, int category) { onCategoryItemSelected(item, category); };
  contentNode->addChild(picker, kPickerZ);
}

void FoodPopup::onCategoryItemSelected(const Node& item, int category) {
  for (const Ref<Armature>& food : armaturesToDecorate()) {
    if (Bone* bone = food->bone(decorations.bones.at(category - 1))) flyOnto(*bone, item);
  }
}

void FoodPopup::flyOnto(Bone& bone, const Node& item) {
  const int choice = item.tag();
  if (!bone.displayAt(choice)) return;

  // The choice is tried on, to learn its picture and its place. The food changes only when it lands.
  const int worn = bone.displayIndex();
  bone.setDisplayIndex(choice);
  const Ref<Sprite> flier = NodraHelper3::getNewDisplaySprite(&bone);
  const Vec2 place = pointOnBone(bone);
  if (!flier) return;
  bone.setDisplayIndex(worn);

  // It holds the food, which may have been handed over by then.
  const auto land = [this, food = refTo(bone.armature()), &bone, choice] {
    bone.setDisplayIndex(choice);
    playLandingEffect(pointOnBone(bone));
  };
  flier->setPosition(toLocal(NodraHelper3::getNodeCenterWorld(&item)));
  flier->setScale(kTakeOffScale);
  addChild(flier, kFlightZ);
  flier->run(sequence(together(moveTo(kFlightSeconds, toLocal(place)), scaleTo(kFlightSeconds, 1)),
                      call(land), removeSelf()));
}

void FoodPopup::playLandingEffect(Vec2 worldPoint) {
  QVActionManager::playToolDoneEffectAt(this, worldPoint, kEffectZ);
}

void FoodPopup::onCloseTouched() {
  isDecorating() ? gameComplete() : disMiss();
}

// The picker stays up until the popup goes, and what is chosen meanwhile still lands on the food.
void FoodPopup::gameComplete() {
  reportCompletion(product);
  if (!gameCompleteCallback) return;
  if (const Bone* bone = product->bone(decorations.finalEffectBone)) {
    QVActionManager::playToolDoneEffectAt(this, pointOnBone(*bone), kEffectZ);
  }
}
