// Mending the chair: two boards of its back are sawn out and replaced. Its opener loads `kFiles` first.
#pragma once

#include "Classes/levels/minigames/repair/CarpentryPopup.h"

class FixChairLayer final : public CarpentryPopup {
 public:
  static inline const std::vector<std::string> kFiles{"minigames/chair/SecondaryFixChair.ExportJson",
                                                      "levels/public/common.ExportJson"};

  static Ref<FixChairLayer> create() { return make<FixChairLayer>(); }

  FixChairLayer();
};
