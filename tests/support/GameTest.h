// The fixture of the game's tests: the engine of `EngineTest`, with the screen adapted as the launch does it
// and every sound recorded.
#pragma once

#include "Classes/GameLauncher.h"
#include "engine/audio/AudioRecorder.h"
#include "tests/support/EngineTest.h"

class GameTest : public EngineTest {
 protected:
  GameTest() { useScreen({640, 960}); }

  // Call it before making any node: layers take their size when they are made.
  static void useScreen(engine::Size pixels) {
    engine::director().view().setFrameSize(pixels);
    GameLauncher::adaptScreen();
  }

  // Puts a node into the running scene.
  template <class T>
  static engine::Ref<T> show(engine::Ref<T> node, int z = 0) {
    scene().addChild(node, z);
    return node;
  }

  // The world point in the middle of the node of that name, at or below `root`.
  static engine::Vec2 centreOf(engine::Node& root, const std::string& name) {
    const engine::Node* node = root.find(name);
    EXPECT_NE(node, nullptr) << "there is no " << name;
    return node ? node->toWorld(node->contentSize().centre()) : engine::Vec2{};
  }

  engine::AudioRecorder& sounds = engine::AudioRecorder::install();
};
