// What the cupcake, donut and milkshake popups share: they end in the decoration stage. A picker comes up,
// each chosen item flies onto the food, and the close button turns into the one that hands the food over.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/levels/minigames/MiniGamePopup.h"
#include "Classes/levels/pickers/SecondSelectUILayer.h"

struct Decorations {
  std::string pickerPrefix;
  // By category, from 1. An item's tag is the display that it selects on its category's bone.
  std::array<std::string, 3> bones;
  std::string finalEffectBone;
};

class FoodPopup : public ProductPopup {
 public:
  bool isDecorating() const { return product != nullptr; }
  const Decorations& getDecorations() const { return decorations; }
  // Both are null until the decoration stage opens.
  SecondSelectUILayer* getPicker() const { return picker.get(); }
  QVArmature* getProduct() const { return product.get(); }

 protected:
  // The options that all three have alike are filled in.
  FoodPopup(PopupOptions options, Decorations decorations);

  // Opens the decoration stage for the food that is to be handed over. Only the first call counts.
  void showDecorateUI(const Ref<QVArmature>& food);

  // What a chosen item flies to.
  virtual std::vector<Ref<Armature>> armaturesToDecorate() const { return {product}; }
  virtual void playLandingEffect(Vec2 worldPoint);

 private:
  void onCategoryItemSelected(const Node& item, int category);
  void flyOnto(Bone& bone, const Node& item);
  void onCloseTouched() override;
  void gameComplete();

  const Decorations decorations;
  Ref<SecondSelectUILayer> picker;
  Ref<QVArmature> product;
};
