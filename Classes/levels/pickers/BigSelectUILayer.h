// A picker of big pictures whose items make no sound. No level opens it.
#pragma once

#include "Classes/levels/pickers/BigItemPicker.h"

class BigSelectUILayer final : public BigItemPicker {
 public:
  static Ref<BigSelectUILayer> create() { return make<BigSelectUILayer>(); }

  BigSelectUILayer() : BigItemPicker({.layout = "ui/select_ui_big.ExportJson"}) {}
};
