/*
 * Wraps the stack of loading covers and dispatches a custom event when it turns from empty to
 * occupied or back. Each method that changes the stack ends in `tellWatchers`.
 */
#include "Classes/widgets/LoadingStack.h"

#include "engine/input/Input.h"

namespace {

constexpr const char* kChangedEvent = "LOADING_STACK_CHANGED";

}  // namespace

Subscription LoadingStack::watch(Callback<void(bool loading)> changed) {
  return input().listen(CustomListener{
      .name = kChangedEvent,
      .onEvent = [changed =
                      std::move(changed)](const std::any& loading) { changed(std::any_cast<bool>(loading)); },
  });
}

void LoadingStack::pushLoadingLayer(LoadingLayer* cover) {
  covers.push(cover);
  tellWatchers();
}

LoadingLayer* LoadingStack::popLoadingLayer() {
  LoadingLayer* cover = covers.pop();
  tellWatchers();
  return cover;
}

void LoadingStack::removeLoadingLayer(LoadingLayer* cover) {
  covers.remove(cover);
  tellWatchers();
}

void LoadingStack::tellWatchers() {
  const bool loading = covers.size() > 0;
  // Sizes 0, 1, 2, 1, 0 send one true and one false. The new state is stored before the dispatch,
  // so a watcher that changes the stack is compared with it.
  if (std::exchange(wasLoading, loading) != loading) input().dispatch(kChangedEvent, loading);
}
