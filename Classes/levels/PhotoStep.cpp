/*
 * Takes a photo in a chain of asynchronous stages: the button asks for permission, the grant leads
 * to saveImage, and the album's answer leads to the print or an alert. Both endings come together
 * in handBackAfter. Answers from the two managers pass through whileOnStage, because they may
 * arrive when the step has left the stage.
 */
#include "Classes/levels/PhotoStep.h"

#include "Classes/levels/overlays/ScreenShotDoneLayer.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/QVActionManager.h"
#include "Classes/widgets/QVPopups.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/ParticleSystem.h"
#include "services/PWLInternalLibManager.h"
#include "services/RuntimePermissionManager.h"

namespace {

constexpr const char* kOverlayName = "screenshotlayer";

constexpr int kOverlayZ = 110;
constexpr int kFlashZ = 150;
constexpr int kAlertZ = 200;

}  // namespace

// Wraps a handler so that it is dropped once the step is destroyed or off the stage. The step is
// held weakly, so a waiting answer does not keep it alive; the local reference holds it while the
// handler runs.
template <class... Answer>
Callback<void(Answer...)> PhotoStep::whileOnStage(std::function<void(Answer...)> handler) {
  return [step = weak_from_this(), handler](Answer... answer) {
    const Ref<Node> present = step.lock();
    if (present && present->isOnStage()) handler(answer...);
  };
}

// Tapping while the last print is still on show does nothing, as the overlay is found by its name.
void PhotoStep::uiButtonCallback(Widget& sender, TouchPhase phase) {
  if (phase != TouchPhase::Ended || sender.name() != kButtonName) return;
  sender.stopAllActions();
  sender.setScale(1);
  if (!setup.uiLayer->childNamed(kOverlayName)) screenShot();
}

// The handler is set before the request, so that an immediate answer finds it.
void PhotoStep::screenShot() {
  RuntimePermissionManager& permissions = *RuntimePermissionManager::getInstance();
  permissions.onPermissionGrantedResult = whileOnStage(
      std::function([this](int code, bool granted) { onPermissionGrantedResult(code, granted); }));
  permissions.requestRuntimePermissions(setup.requestCode, RuntimePermissionManager::kStorePictures);
}

void PhotoStep::onPermissionGrantedResult(int requestCode, bool granted) {
  // The permission manager is shared, so answers to other requests are ignored.
  if (requestCode != setup.requestCode) return;
  if (!granted)
    return logDebug("-------->anroid runtime permisson was not  granted,requestcode = %d", requestCode);
  logDebug("-------->anroid runtime permisson was granted,requestcode = %d", requestCode);
  // The picture is taken from a delayed call, not from within the manager's callback.
  QVActionManager::delayCallFunction(this, 0, [this] { saveImage(); });
}

void PhotoStep::saveImage() {
  // A picture of the whole screen is large. The pictures of closed cards make room for it, and the photo's
  // texture goes before the print's comes.
  director().purgeCaches();
  Ref<RenderTexture> photo = capture(director().view().visibleRect(), /*withBackground=*/true);
  if (!photo) return onAlbumResult(false, nullptr);
  // The pixels are read out before the texture is let go, and only they go to the album.
  const Image image = photo->read();
  photo = nullptr;
  // The print is of the design area, where the scene is composed: on a tall screen it has no empty bands,
  // and it fits the screen's width as it lies tilted.
  const AdapterScreen& screen = *AdapterScreen::getInstance();
  const Ref<RenderTexture> print = capture(
      {director().view().visibleOrigin() + screen.designOffset, screen.designSize}, /*withBackground=*/false);
  if (!print) return onAlbumResult(false, nullptr);

  // The flash comes only after both pictures have been taken, so a failed capture shows the alert
  // without it.
  if (const auto flash = ParticleSystem::create("particles/camera.plist")) {
    flash->setPosition(screenCentre());
    flash->setRemovesWhenFinished(true);
    setup.uiLayer->addChild(flash, kFlashZ);
  }
  audio().playEffect("sounds/public/camera.mp3");

  // The answer carries the print's frame along until the album has replied.
  const auto answer = [this, frame = print->frame()](bool success) { onAlbumResult(success, frame); };
  PWLInternalLibManager::getInstance()->saveToAlbum(image, whileOnStage(std::function(answer)), "default");
}

// Draws the background, then the scene layers, then the made things, so later ones cover earlier
// ones. Gives null when the texture cannot be made.
Ref<RenderTexture> PhotoStep::capture(const Rect& area, bool withBackground) const {
  // As sharp as the screen: pixels beyond its own would be memory that nobody ever sees.
  const float sharpness = std::min(kPixelsPerPoint, director().view().pixelsPerPoint());
  Ref<RenderTexture> picture =
      RenderTexture::create({std::floor(area.size.width), std::floor(area.size.height)}, sharpness);
  if (!picture) return nullptr;
  // Moves the area's corner to the picture's origin: with a corner at (0, 200), a world point
  // (100, 250) lands at (100, 50).
  const Transform worldToPicture = Transform::of(Vec2() - area.origin);
  // The parent's transform is used, as the node adds its own when drawn; each node therefore needs
  // a parent.
  const auto add = [&](Node& node) { picture->add(node, worldToPicture * node.parent()->worldTransform()); };
  picture->beginWithClear();
  if (withBackground && setup.background) add(*setup.background);
  for (Node* layer : setup.sceneLayers) add(*layer);
  if (setup.madeThings) std::ranges::for_each(setup.madeThings(), [&](Node* thing) { add(*thing); });
  picture->end();
  return picture;
}

// Also called directly by saveImage, with no print, when a capture fails. photoTaken is set on
// both outcomes.
void PhotoStep::onAlbumResult(bool success, const Ref<SpriteFrame>& print) {
  logDebug(success ? "success" : "not success");
  success ? screenShotSuccessAnimation(print) : showSaveFailed();
  photoTaken = true;
}

void PhotoStep::screenShotSuccessAnimation(const Ref<SpriteFrame>& print) {
  const Ref<ScreenShotDoneLayer> overlay = ScreenShotDoneLayer::create();
  overlay->setName(kOverlayName);
  overlay->dismissedCallback = [this] { handBackAfter(1); };
  setup.uiLayer->addChild(overlay, kOverlayZ);
  overlay->show(Sprite::createWithFrame(print));
}

// If even the alert cannot be made, the hand-back is still scheduled, so the level is not left
// waiting.
void PhotoStep::showSaveFailed() {
  const Ref<QVPopups> alert =
      QVPopups::createAlert([this](QVPopups*, PopupsButtonType) { handBackAfter(2); });
  if (!alert) return handBackAfter(2);
  alert->setText("Save Failed!");
  parent()->addChild(alert, kAlertZ);
}

void PhotoStep::handBackAfter(float seconds) {
  QVActionManager::delayCallFunction(this, seconds, [this] { onHandBack(); });
}
