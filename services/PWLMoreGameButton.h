// The device's own more-games button. It shows nothing on a device that has none.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

class PWLMoreGameButton final : public engine::Node {
 public:
  // The flags of `create` and `showButton` are hints that none of our devices has a use for.
  static engine::Ref<PWLMoreGameButton> create(bool /*hint*/) { return engine::make<PWLMoreGameButton>(); }

  bool init() override;

  // Joins `parent`, where its child "btn_moregames" keeps the place, if it has one.
  void showButton(engine::Node* parent, bool hint);
  void setClickCall(engine::Callback<void()> call) { clickCall = std::move(call); }

 private:
  engine::Callback<void()> clickCall;
};
