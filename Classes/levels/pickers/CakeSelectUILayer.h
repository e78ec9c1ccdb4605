// The picker of the big cake in level 5.
#pragma once

#include "Classes/levels/pickers/BigItemPicker.h"

class CakeSelectUILayer final : public BigItemPicker {
 public:
  static Ref<CakeSelectUILayer> create() { return make<CakeSelectUILayer>(); }

  CakeSelectUILayer() : BigItemPicker({.layout = "ui/cake_select_ui.ExportJson", .playsPickSound = true}) {}
};
