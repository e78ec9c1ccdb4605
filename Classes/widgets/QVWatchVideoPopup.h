// The offer of a free gift for watching a video. It stays open under the loading cover that asks for one.
#pragma once

#include "Classes/widgets/GiftPopup.h"

class QVWatchVideoPopup final : public GiftPopup {
 public:
  static Ref<QVWatchVideoPopup> create() { return make<QVWatchVideoPopup>(); }

  bool init() override { return initWithButtons("ui/popup_watch.ExportJson"); }
  void dismiss() override;

  Callback<void()> noVideoCallback;
  Callback<void()> dismissCallback;  // after it has closed

 private:
  void onButtonClicked(Widget& sender, TouchPhase phase) override;
  void requestVideo();
};
