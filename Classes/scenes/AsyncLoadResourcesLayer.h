// The scene between two scenes. Once it has come in, it unloads the armature files that the last one of its
// kind loaded and loads the next list in the background, so that only one scene's files are held at a time.
#pragma once

#include <string>
#include <vector>

#include "Classes/EngineApi.h"
#include "engine/ui/Widget.h"

class AsyncLoadResourcesLayer final : public Layer {
 public:
  // `done` is called when all files are loaded, unless the scene has gone by then.
  static Ref<Scene> scene(std::vector<std::string> files, Callback<void()> done, bool showImage);
  static Ref<AsyncLoadResourcesLayer> create(std::vector<std::string> files, Callback<void()> done,
                                             bool showImage);

  AsyncLoadResourcesLayer(std::vector<std::string> files, Callback<void()> done, bool showImage);
  ~AsyncLoadResourcesLayer() override;

  bool init() override;
  void onEnterTransitionDidFinish() override;

  void dataLoaded(float progress);
  void loadingTexture2DCallBack(Texture* /*texture*/) {}
  void touchEvent(Widget& /*sender*/, TouchPhase /*phase*/) {}

 private:
  void _loadData();

  Callback<void()> done;
  std::vector<std::string> files;
  bool showImage;
};
