// Runs the show: it holds the running scene, advances the whole engine by `step`, and draws a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/core/View.h"
#include "engine/render/DrawList.h"

namespace engine {

class Node;
class Scene;

class Director {
 public:
  View& view() { return view_; }

  // Launches the game, which from now on hears of background and foreground. It must outlive `shutDown`.
  bool launch(Application& application);
  Application* application() const { return application_; }

  // Null before the first scene. During a fade it is the old scene until the screen is black.
  Scene* runningScene() const { return running_.get(); }
  // Changes the scene in the next step, through black over `fadeSeconds`. The old scene exits and the new one
  // enters half-way; the new one's transition-finished notice comes at the end. An empty scene is ignored.
  void replaceScene(Ref<Scene> scene, float fadeSeconds = 0);
  // The same, but the new scene is made when the screen is black, once the old one has exited and been freed,
  // so that the pictures of the two are never held at once.
  void replaceScene(std::function<Ref<Scene>()> make, float fadeSeconds);
  bool isInTransition() const { return next_ || makeNext_ || fadingIn_; }

  // One frame: input, finished loads, actions and timers, the scene change, and last what has been retired.
  void step(float seconds);
  // Hands the frame to the render back end.
  void draw();
  // Only gathers the frame: enough to count its draw calls.
  const DrawList& compose();
  std::uint64_t stepCount() const { return stepCount_; }

  // While stopped, `step` only looks for the way back to the foreground.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // How often the host is to step.
  float frameInterval() const { return frameInterval_; }
  void setFrameInterval(float seconds) { frameInterval_ = seconds; }

  // Asks the host to end the program.
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

  // Drops the cached textures and frames that nothing uses.
  void purgeCaches();

  // Keeps an object alive until the end of the frame.
  void retire(Ref<void> object);

  // Says that a node may have joined or left the tree, or may have become busy with actions, timers or its
  // tick, so that the next step looks through the tree again for the nodes to update.
  void noteBusyNodesChanged() { busyNodesChanged_ = true; }

  // Exits and frees the scene, and all that the engine has loaded or queued. It can be launched again.
  void shutDown();

 private:
  void updateNodes(float seconds);
  void advanceTransition(float seconds);
  void switchScene();
  void exitScene();
  void freeRetired();

  View view_;
  Application* application_ = nullptr;
  Ref<Scene> running_;
  Ref<Scene> next_;
  std::function<Ref<Scene>()> makeNext_;
  float halfFade_ = 0;
  float darkness_ = 0;
  bool fadingIn_ = false;
  bool animating_ = true;
  bool ended_ = false;
  float frameInterval_ = 1.f / 60;
  std::uint64_t stepCount_ = 0;
  DrawList drawList_;
  // In the order of the tree, as of the last change.
  std::vector<Node*> busyNodes_;
  bool busyNodesChanged_ = true;
  std::vector<Ref<void>> retired_;
};

Director& director();

}  // namespace engine
