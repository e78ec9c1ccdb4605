// The camera button of a level: it asks for permission, photographs the scene without the UI, hands the
// picture to the album and shows how that went. It is a child of its level, and answers that come after the
// level has gone do nothing.
#pragma once

#include <functional>
#include <vector>

#include "Classes/EngineApi.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/Widget.h"

class PhotoStep final : public Node {
 public:
  static constexpr const char* kButtonName = "btn_camera";

  // All of these are the level's, and live as long as it does.
  struct Setup {
    int requestCode = 0;
    Node* uiLayer = nullptr;
    Node* background = nullptr;
    std::vector<Node*> sceneLayers;  // back to front
    // What the player has made and that waits over the scene, outside its layers: it belongs in the photo.
    std::function<std::vector<Node*>()> madeThings;
  };

  static Ref<PhotoStep> create(Setup setup) { return make<PhotoStep>(std::move(setup)); }

  explicit PhotoStep(Setup setup) : setup(std::move(setup)) {}

  // The level passes every button on.
  void uiButtonCallback(Widget& sender, TouchPhase phase);

  // Whether the album has answered. A save that failed counts too, so that it cannot block the level.
  bool isPhotoTaken() const { return photoTaken; }

  // A moment after the player has seen the result.
  Callback<void()> onHandBack;

 private:
  template <class... Answer>
  Callback<void(Answer...)> whileOnStage(std::function<void(Answer...)> handler);

  void screenShot();
  void onPermissionGrantedResult(int requestCode, bool granted);
  void saveImage();
  Ref<RenderTexture> capture(const Rect& area, bool withBackground) const;
  void onAlbumResult(bool success, const Ref<SpriteFrame>& print);
  void screenShotSuccessAnimation(const Ref<SpriteFrame>& print);
  void showSaveFailed();
  void handBackAfter(float seconds);

  const Setup setup;
  bool photoTaken = false;
};
