// Mending the desk: two of its boards are sawn out and replaced.
#pragma once

#include "Classes/levels/minigames/repair/CarpentryPopup.h"

class FixDeskLayer final : public CarpentryPopup {
 public:
  static Ref<FixDeskLayer> create() { return make<FixDeskLayer>(); }

  FixDeskLayer();
};
