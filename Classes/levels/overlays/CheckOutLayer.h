// The gift box at the end of a won level. A tap opens it and hearts jump out; the player taps them, or after
// a while they go by themselves. Then the box shrinks away and removes itself.
#pragma once

#include <vector>

#include "Classes/EngineApi.h"
#include "engine/ui/Button.h"

class CheckOutLayer final : public Layer {
 public:
  static Ref<CheckOutLayer> createWithHeartCount(int count) { return make<CheckOutLayer>(count); }

  explicit CheckOutLayer(int heartCount) : heartCount(heartCount) {}

  bool init() override;
  void onEnterTransitionDidFinish() override { show(); }

  Armature* getBoxArmature() const { return boxArmature.get(); }
  // It has landed, and waits for the tap that opens it.
  bool isWaitingToBeOpened() const { return static_cast<bool>(openingListener); }
  // A heart that has been collected is hidden.
  const std::vector<Ref<Button>>& getHeartButtons() const { return heartButtons; }

  Callback<void(Node& heart)> heartCollectedCallback;
  Callback<void()> allHeartsCollectedCallback;
  Callback<void()> boxDismissedCallback;

 private:
  bool initUI();
  void initTouchEvent();
  void show();
  void initArmatureTouchEvent();
  void startAnimation();
  void addStarAnimation();
  void addHeart(float wait, Vec2 from, Vec2 to);
  void onTouchEvent(Widget& sender, TouchPhase phase);
  void callAutoCheckHeartTouchEvent();
  void collect(Node& heart);
  bool checkIfHeartClickDone();
  void disMiss();

  int heartCount;
  Ref<Layer> boxLayer = Layer::create();
  Ref<Armature> boxArmature;
  std::vector<Ref<Button>> heartButtons;
  ListenerHandle openingListener;
};
