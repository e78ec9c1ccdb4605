// A small scene that runs a cellular automaton: every second each block of a grid turns black or white, by
// how many black blocks surround it.
#pragma once

#include <vector>

#include "Classes/scenes/BlockSprite.h"

class TestLayer final : public Layer {
 public:
  static Ref<Scene> createScene() { return Scene::createWith(create()); }
  static Ref<TestLayer> create() { return make<TestLayer>(); }

  bool init() override { return loadBlocks(); }
  void onEnterTransitionDidFinish() override { start(); }
  void onExit() override { stop(); }

  void start();
  void stop();

 private:
  bool loadBlocks();
  void updateLifeCircle();
  std::vector<BlockSprite*> getBoundingBlocks(const BlockSprite& block) const;
  static void checkBlockState(const std::vector<BlockSprite*>& neighbours, BlockSprite& block);

  Ref<Layer> blocksLayer = Layer::create();
};
