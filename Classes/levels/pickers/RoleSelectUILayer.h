// A picker of roles, on the layout of the decoration picker. No level opens it.
#pragma once

#include "Classes/levels/pickers/BigItemPicker.h"

class RoleSelectUILayer final : public BigItemPicker {
 public:
  static Ref<RoleSelectUILayer> create() { return make<RoleSelectUILayer>(); }

  RoleSelectUILayer() : BigItemPicker({.layout = "ui/second_ui_select.ExportJson", .itemBox = "role_box"}) {}
};
