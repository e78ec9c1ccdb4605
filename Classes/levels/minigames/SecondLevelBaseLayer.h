// The bare ground of a mini-game: a content node in the middle of the screen, a listener that takes the
// touches that nothing else wants, hint arrows and bone fades.
#pragma once

#include "Classes/EngineApi.h"
#include "Classes/levels/ToolOwner.h"

class SecondLevelBaseLayer : public Layer, public ToolOwner {
 public:
  SecondLevelBaseLayer() : ToolOwner(ArrowSide::AwayFromReference) {}
  ~SecondLevelBaseLayer() override;

  bool init() override;
  void onExit() override;

  // While this is off, a mini-game's own touch handlers, its close bone's among them, do nothing.
  bool getTouchEnable() const { return touchEnable; }
  void setTouchEnable(bool enabled) { touchEnable = enabled; }

 protected:
  Ref<Node> contentNode = Node::create();
  Subscription maskTouchListener;

 private:
  void initMaskTouchEvent();
  void addArrowsNode(Ref<Node> node) override;

  bool touchEnable = true;
};
