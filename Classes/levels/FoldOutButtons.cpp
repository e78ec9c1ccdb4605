/*
 * Slides a group of buttons out from behind a check box and back by relative moves, using the
 * offsets that `assign` measured, so unfold and fold have to take turns.
 */
#include "Classes/levels/FoldOutButtons.h"

namespace {

constexpr Vec2 kOvershoot{0, -20};
constexpr float kSettleSeconds = 0.05f;
constexpr float kUnfoldSeconds = 0.1f;
constexpr float kFoldSeconds = 0.15f;

}  // namespace

void FoldOutButtons::assign(CheckBox& opener, const Node& root, const std::vector<std::string>& names) {
  checkBox = refTo(opener);
  members.clear();
  for (const std::string& name : names) {
    Node* button = root.childNamed(name);
    if (!button) return logProblem("not found %s widget!", name.c_str());
    members.push_back({refTo(button), button->position() - opener.position()});
  }
}

bool FoldOutButtons::unselect() {
  if (!checkBox || !checkBox->isSelected()) return false;
  checkBox->setSelected(false);
  return true;
}

void FoldOutButtons::unfold() const {
  for (const auto& [button, offset] : members) {
    // An offset of {0, 100} moves by 80 and then by 20, which adds up to the offset; fold takes
    // the same steps back.
    button->run(sequence(moveBy(kUnfoldSeconds, offset + kOvershoot), moveBy(kSettleSeconds, -kOvershoot)));
  }
}

void FoldOutButtons::fold() const {
  for (const auto& [button, offset] : members) {
    button->run(sequence(moveBy(kSettleSeconds, kOvershoot), moveBy(kFoldSeconds, -offset - kOvershoot)));
  }
}
