// Buttons that fold out from behind a check box.
#pragma once

#include <string>
#include <vector>

#include "Classes/EngineApi.h"
#include "engine/ui/CheckBox.h"

class FoldOutButtons final {
 public:
  // Takes the children of `root` with these names, up to the first that is missing.
  void assign(CheckBox& opener, const Node& root, const std::vector<std::string>& names);
  bool isOpenedBy(const CheckBox& box) const { return checkBox.get() == &box; }
  // Answers whether the check box was selected.
  bool unselect();

  void unfold() const;
  void fold() const;

 private:
  struct Member {
    Ref<Node> button;
    Vec2 offset;  // from the check box
  };

  Ref<CheckBox> checkBox;
  std::vector<Member> members;
};
