#include "engine/core/Director.h"

#include "engine/armature/ArmatureLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/core/Chance.h"
#include "engine/core/Loader.h"
#include "engine/core/Memory.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleEffect.h"

namespace engine {

Director& director() {
  return processWide<Director>();
}

bool Director::launch(Application& application) {
  application_ = &application;
  return application.launch();
}

void Director::replaceScene(Ref<Scene> scene, float fadeSeconds) {
  if (!scene || scene == running_) return;
  retire(std::move(next_));
  makeNext_ = nullptr;
  next_ = std::move(scene);
  halfFade_ = fadeSeconds / 2;
  fadingIn_ = false;
}

void Director::replaceScene(std::function<Ref<Scene>()> make, float fadeSeconds) {
  if (!make) return;
  retire(std::move(next_));
  makeNext_ = std::move(make);
  halfFade_ = fadeSeconds / 2;
  fadingIn_ = false;
}

void Director::step(float seconds) {
  advanceWallClock(seconds);
  input().deliver();
  if (animating_) {
    textures().copyDecodedRows();
    loader::report();
    updateNodes(seconds);
    advanceTransition(seconds);
  }
  freeRetired();
}

void Director::updateNodes(float seconds) {
  ++stepCount_;
  // Most frames change nothing in the tree, and then the list of the last is still right. A node in it that
  // has become idle only does nothing.
  if (std::exchange(busyNodesChanged_, false)) {
    busyNodes_.clear();
    if (running_) running_->collectBusy(busyNodes_);
  }
  // A node that is taken out meanwhile is only retired, so these pointers hold. Each update waits for the
  // node, then for its list of actions, then for each action, from memory that the frame's drawing has since
  // pushed out of the cache. Those of the next nodes are asked for while this one runs, so that the waits
  // overlap.
  constexpr size_t kNodesAhead = 4;
  constexpr size_t kListsAhead = 2;
  for (size_t i = 0; i < busyNodes_.size(); ++i) {
    if (i + kNodesAhead < busyNodes_.size()) busyNodes_[i + kNodesAhead]->prefetch();
    if (i + kListsAhead < busyNodes_.size()) busyNodes_[i + kListsAhead]->prefetchActions();
    busyNodes_[i]->update(seconds, stepCount_);
  }
}

void Director::advanceTransition(float seconds) {
  const float change = halfFade_ > 0 ? (seconds + kTimeTolerance) / halfFade_ : 1;
  if (next_ || makeNext_) {
    input().cancelAllTouches();
    darkness_ = std::min(darkness_ + change, 1.f);
    if (darkness_ < 1) return;
    switchScene();
    if (halfFade_ > 0) return;
  }
  if (!fadingIn_) return;
  darkness_ = std::max(darkness_ - change, 0.f);
  if (darkness_ > 0) return;
  fadingIn_ = false;
  if (running_) running_->finishTransition();
}

void Director::switchScene() {
  exitScene();
  running_ = makeNext_ ? std::exchange(makeNext_, nullptr)() : std::move(next_);
  noteBusyNodesChanged();
  fadingIn_ = true;
  if (running_) running_->enterStage();
}

void Director::exitScene() {
  if (!running_) return;
  running_->exitStage();
  running_->stopEverything();
  noteBusyNodesChanged();
  audio().stopLoopingEffects();
  retire(std::move(running_));
  freeRetired();
}

const DrawList& Director::compose() {
  const Rect frame = view_.frameInWorld();
  drawList_.reset(frame);
  if (running_) running_->visit(drawList_, {});
  if (darkness_ > 0) drawList_.addQuad(nullptr, {}, frame, {}, kBlack.premultiplied(darkness_));
  drawList_.finish();
  return drawList_;
}

void Director::draw() {
  renderBackend().drawFrame(compose());
}

void Director::purgeCaches() {
  ParticleEffect::purge();
  frames().purge();
  textures().purge();
}

void Director::retire(Ref<void> object) {
  if (object) retired_.push_back(std::move(object));
}

void Director::freeRetired() {
  // One at a time, because what dies may retire more.
  while (!retired_.empty()) {
    const Ref<void> dying = std::move(retired_.back());
    retired_.pop_back();
  }
}

void Director::shutDown() {
  loader::shutDown();
  input().shutDown();
  exitScene();
  next_ = nullptr;
  makeNext_ = nullptr;
  freeRetired();
  armatures().clear();
  ParticleEffect::purge();
  frames().purge();
  textures().clear();
  audio().setBackend(nullptr);
  application_ = nullptr;
  darkness_ = 0;
  fadingIn_ = false;
  animating_ = true;
  ended_ = false;
  memory::giveBack();
}

}  // namespace engine
