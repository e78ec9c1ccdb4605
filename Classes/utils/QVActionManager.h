// Recipes for timed effects. Each runs on the node that it is given, and does nothing for null. Their sounds
// go straight to the engine, past `AudioHelper`.
#pragma once

#include <string>

#include "Classes/EngineApi.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

class QVActionManager final {
 public:
  static constexpr int kPulseTag = 6666;
  static constexpr int kFadeTag = 1024;

  static void delayCallFunction(Node* node, float seconds, Callback<void()> function);
  static void delayPlaySoundEffect(Node* node, const std::string& file, float seconds);

  // Particles that play once and then remove themselves. Empty when the file cannot be loaded.
  static Ref<ParticleSystem> addBurst(Node& parent, const std::string& file, Vec2 worldPoint, int z);

  // The sparkle and the sound that mark a finished step.
  static void playToolDoneEffectAt(Node* parent, Vec2 worldPoint, int z);

  // A greater `strength` shakes both wider and slower. The node ends where it started.
  static void shakeNode(Node* node, float strength, int times);
  static void shakeScreen(Node* node, float strength);
  static void RotateNode(Node* node, float seconds, int times);

  static void scaleUpAndDownNode(Node* node, int times);
  // Runs under `kPulseTag`, and is not doubled by a second call.
  static void scaleUpAndDownNodeForever(Node* node, float seconds, float scale);
  static void ScaleAndRotateIn(Node* node);
  static Action getJellyAction();

  // One step of opacity, at once. Gives the new opacity, or -1 for null.
  static int fadeNode(Node* node, float step, bool fadeOut);
  // A step every 0.1 s under `kFadeTag`, until the node is clear or opaque.
  static void fadeNodeAuto(Node* node, float step, Callback<void()> done, bool fadeOut);

  // A fire that rises under the node for three seconds.
  static void fireAnimation(Node* node, Callback<void()> done, int z, bool removeAtEnd);
  // Stars that blink all over the node.
  static void showParticle(Node* node, int z) { showParticle(node, node, z); }
  static void showParticle(Node* node, Node* parent, int z);

  // The pictures "<prefix>1.png" to "<prefix><count>.png", for `animate`.
  static FrameAnimation getFrameAnimation(const std::string& prefix, int count, int loops);
};
