// The base of the full-screen layers: a layer each for the background, the content and the UI, and the back
// key while it is on stage.
#pragma once

#include "Classes/EngineApi.h"
#include "Classes/libs/KeypadDelegate.h"

class CFLayer : public Layer, public KeypadDelegate {
 public:
  bool init() override;
  // A subclass that overrides these calls them too.
  void onEnter() override;
  void onExit() override;

  void addToBgLayer(Ref<Node> node, int z = 0, int tag = kNoTag);
  void addToContentLayer(Ref<Node> node, int z = 0, int tag = kNoTag);
  void addToUILayer(Ref<Node> node, int z = 0, int tag = kNoTag);

  bool onBackKeyDown() override { return backFunc(); }
  virtual void setBackFunc(Callback<bool()> func) { backFunc = std::move(func); }

  // Whether the node and all its ancestors are visible.
  static bool isNodeVisiable(const Node* node) { return node && node->isShown(); }

 protected:
  Layer* bgLayer = nullptr;
  Layer* contentLayer = nullptr;
  Layer* uiLayer = nullptr;

 private:
  Layer* addLayer(int z);

  Callback<bool()> backFunc;
};
