// A switch that each click turns over. While it is selected it shows its second picture instead of the first.
#pragma once

#include "engine/ui/Pressable.h"

namespace engine {

enum class CheckBoxEvent { Selected = 0, Unselected = 1 };

class CheckBox final : public Pressable {
 public:
  using ChangeCallback = Callback<void(CheckBox& sender, CheckBoxEvent)>;

  static Ref<CheckBox> create() { return make<CheckBox>(); }

  std::string_view description() const override { return "CheckBox"; }

  void setSelectedPicture(Ref<SpriteFrame> picture) { selectedPicture_ = std::move(picture); }

  bool isSelected() const { return selected_; }
  // Does not tell `onChange`.
  void setSelected(bool selected) { selected_ = selected; }

  ChangeCallback onChange;

 protected:
  const SpriteFrame* face() const override;
  void handleTouch(const Touch& touch, TouchPhase phase) override;

 private:
  Ref<SpriteFrame> selectedPicture_;
  bool selected_ = false;
};

}  // namespace engine
