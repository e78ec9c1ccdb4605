/*
 * Frees cached resources, loads a list of armature files and then calls `done`. The work starts in
 * `onEnterTransitionDidFinish`, not in `init`, and progress reports come back through
 * `dataLoaded`. The list of files loaded last is shared by all instances, so that a later layer
 * can unload what an earlier one loaded.
 */
#include "Classes/scenes/AsyncLoadResourcesLayer.h"

#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVVisibleRect.h"
#include "Classes/widgets/LoadingLayer.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/core/Director.h"
#include "engine/render/Texture.h"

namespace {

// Lives outside the class because the layer that loaded these files is gone when the next one has
// to unload them.
std::vector<std::string> loadedArmatureFiles;

void logTextures(const char* label) {
  logDebug("%s = %s", label, textures().describe().c_str());
}

}  // namespace

Ref<Scene> AsyncLoadResourcesLayer::scene(std::vector<std::string> files, Callback<void()> done,
                                          bool showImage) {
  return Scene::createWith(create(std::move(files), std::move(done), showImage));
}

Ref<AsyncLoadResourcesLayer> AsyncLoadResourcesLayer::create(std::vector<std::string> files,
                                                             Callback<void()> done, bool showImage) {
  return make<AsyncLoadResourcesLayer>(std::move(files), std::move(done), showImage);
}

AsyncLoadResourcesLayer::AsyncLoadResourcesLayer(std::vector<std::string> files, Callback<void()> done,
                                                 bool showImage)
    : done(std::move(done)), files(std::move(files)), showImage(showImage) {}

AsyncLoadResourcesLayer::~AsyncLoadResourcesLayer() {
  logDebug("~AsyncLoadResourcesLayer");
}

bool AsyncLoadResourcesLayer::init() {
  if (showImage) {
    NodraHelper3::AddNodeAutoAdapte(LoadingLayer::createPicture(), this, QVVisibleRect::getDesignCeneter());
  }
  return true;
}

void AsyncLoadResourcesLayer::onEnterTransitionDidFinish() {
  logTextures("TextureInfo1");
  director().purgeCaches();
  logTextures("TextureInfo1");
  // With no files there would be no progress report, so completion is reported by hand.
  if (files.empty()) return dataLoaded(1);
  _loadData();
}

void AsyncLoadResourcesLayer::dataLoaded(float progress) {
  // Progress such as 0.5 is ignored; `done` runs when 1 is reached.
  if (progress < 1) return;
  logDebug("dataLoaded complete!!");
  done();
  logTextures("TextureInfo2");
}

void AsyncLoadResourcesLayer::_loadData() {
  // Stores the new list and loops over the old one in a single step.
  for (const std::string& file : std::exchange(loadedArmatureFiles, files)) {
    logDebug("remove data : %s", file.c_str());
    armatures().unload(file);
  }

  // A load can outlast this layer. The weak reference neither keeps the layer alive nor calls into
  // it once it is gone.
  const auto report = [weakLayer = WeakRef<AsyncLoadResourcesLayer>(refTo(*this))](float progress) {
    if (const auto layer = weakLayer.lock()) layer->dataLoaded(progress);
  };
  for (const std::string& file : files) {
    logDebug("load data : %s", file.c_str());
    // Drops a copy that may have been loaded elsewhere, before the file is loaded anew.
    armatures().unload(file);
    armatures().loadInBackground(file, report);
  }
}
