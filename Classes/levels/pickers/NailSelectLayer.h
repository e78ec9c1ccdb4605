// The picker of nail colours: a panel that rises from the bottom with a row of ten polish bottles and a close
// button. It reports the bottle that was tapped and where it stands, and sinks away when it is closed.
#pragma once

#include "Classes/EngineApi.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

class NailSelectLayer final : public Layer {
 public:
  enum ClickType { kClickClose = 0 };

  // Empty when its layout lacks the panel, the row or the close button.
  static Ref<NailSelectLayer> create() { return make<NailSelectLayer>(); }
  static Ref<NailSelectLayer> ShowInNode(Node& parent, int z);

  bool init() override { return initUI(); }
  bool initUI();
  void initItem() {}
  void refreshItem() {}

  // It rises as it enters.
  void onEnter() override;
  void show();
  // Once; from then on it takes no touches.
  void disMiss();

  Callback<void(ClickType)> closeClickCallback;
  Callback<void(int tag, Vec2 worldPoint)> nailSelectedCallback;  // the middle of the bottle
  Callback<void()> dismissedCallback;                             // just before it removes itself
  Callback<void()> dismissStartCallback;

 private:
  void touchEvent(Widget& sender, TouchPhase phase);

  Ref<Layout> rootWidget;
  ScrollView* scrollView = nullptr;
  Widget* mainBackground = nullptr;
  bool dismissing = false;
};
