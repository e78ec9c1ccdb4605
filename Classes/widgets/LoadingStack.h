// The loading covers whose time is not up yet. They are dismissed together.
#pragma once

#include "Classes/EngineApi.h"
#include "Classes/utils/SingleTon.h"
#include "Classes/widgets/CoverStack.h"

class LoadingLayer;

class LoadingStack final : public SingleTon<LoadingStack> {
 public:
  // Hears true when the first cover is made, and false when the last is dismissed or dies with its scene.
  // The two alternate, but someone who starts to watch under a cover hears false first.
  static Subscription watch(Callback<void(bool loading)> changed);

  void pushLoadingLayer(LoadingLayer* cover);
  LoadingLayer* popLoadingLayer();
  void removeLoadingLayer(LoadingLayer* cover);
  LoadingLayer* getTopLoadingLayer() const { return covers.top(); }
  int getLoadingLayerSize() const { return covers.size(); }

 private:
  void tellWatchers();

  CoverStack<LoadingLayer> covers;
  bool wasLoading = false;
};
