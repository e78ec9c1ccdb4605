// A picker of roles, in the box of the decoration picker, whose layout it shares. No level opens it.
#pragma once

#include "Classes/levels/pickers/BigItemPicker.h"

class RoleSelectUILayer final : public BigItemPicker {
 public:
  static Ref<RoleSelectUILayer> create() { return make<RoleSelectUILayer>(); }

  RoleSelectUILayer() : BigItemPicker({.layout = "ui/second_ui_select.ExportJson", .itemBox = "role_box"}) {}

  bool init() override {
    if (!BigItemPicker::init()) return false;
    for (const Ref<Node>& part : rootWidget->children()) {
      part->setVisible(part->name() == "box" || part->name() == "roles");
    }
    return true;
  }
};
