// The notice that there is no video to watch for a free gift.
#pragma once

#include "Classes/widgets/GiftPopup.h"

class QVNoVideoPopup final : public GiftPopup {
 public:
  static Ref<QVNoVideoPopup> create() { return make<QVNoVideoPopup>(); }

  bool init() override { return initWithButtons("ui/popup_opps.ExportJson"); }
};
