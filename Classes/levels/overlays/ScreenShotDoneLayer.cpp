/*
 * Swallows touches under a dim layer while a picture, dressed as a paper print, runs through one
 * chain of actions. The end of that chain calls the dismissal, which fades the dim layer, reports
 * and removes the overlay.
 */
#include "Classes/levels/overlays/ScreenShotDoneLayer.h"

#include "Classes/utils/AdapterScreen.h"
#include "engine/audio/Audio.h"

namespace {

constexpr float kStickerDegrees = 20;
constexpr int kPictureZ = 10;

// The print comes up tilted, grows a little, rests, draws back and flies off to the right.
constexpr float kComeUpSeconds = 0.5f;
constexpr float kPrintScale = 0.6f;
constexpr float kTiltDegrees = -10;
constexpr float kGrowSeconds = 0.5f;
constexpr float kRestingScale = 0.7f;
constexpr float kRestSeconds = 2;
constexpr float kDrawBackSeconds = 0.15f;
constexpr Vec2 kDrawBack{-50, 0};
constexpr float kFlightSeconds = 1;
constexpr Vec2 kFlight{1500, 0};  // past the right edge of the widest screen
constexpr float kFadeSeconds = 0.5f;

// The paper lies under the picture, and shows as a margin around it.
void printOnPaper(Sprite& picture) {
  constexpr float kPaperOverPicture = 1.125f;
  // Paper and sticker become children of the picture, so they scale, tilt and fly with it.
  const Size size = picture.contentSize();
  if (const Ref<Sprite> paper = Sprite::create("levels/public/photo_paper.png")) {
    const Size drawn = paper->contentSize();
    // The paper is stretched to the picture's size and then enlarged. Under a picture 800 wide it
    // becomes 900 wide, a margin of 50 on each side.
    paper->setScale(Vec2{size.width / drawn.width, size.height / drawn.height} * kPaperOverPicture);
    paper->setPosition(size.centre());
    picture.addChild(paper, -1);
  }
  if (const Ref<Sprite> sticker = Sprite::create("levels/public/box_6.png")) {
    sticker->setPosition(size.at({1, 1}));
    sticker->setRotation(kStickerDegrees);
    picture.addChild(sticker);
  }
}

}  // namespace

bool ScreenShotDoneLayer::init() {
  // Claiming every touch keeps it from the nodes below.
  listen(TouchListener{.onBegan = [](const Touch&) { return true; }});
  addChild(dimLayer, 1);
  return true;
}

void ScreenShotDoneLayer::show(const Ref<Sprite>& picture) {
  // Without a picture the overlay still fades and reports, so an owner waiting for the callback
  // can go on.
  if (!picture) return dismiss();
  printOnPaper(*picture);
  picture->setPosition(screenCentre());
  addChild(picture, kPictureZ);
  audio().playEffect("sounds/public/camerapic.mp3");
  // The steps add up to 4.15 s (0.5 + 0.5 + 2 + 0.15 + 1), and the fade then takes another 0.5 s.
  picture->run(sequence(
      together(scaleTo(kComeUpSeconds, kPrintScale, Ease::SineOut), rotateTo(kComeUpSeconds, kTiltDegrees)),
      scaleTo(kGrowSeconds, kRestingScale), delay(kRestSeconds), moveBy(kDrawBackSeconds, kDrawBack),
      moveBy(kFlightSeconds, kFlight, Ease::SineOut), call([this] { dismiss(); })));
}

void ScreenShotDoneLayer::dismiss() {
  dimLayer->run(sequence(fadeOut(kFadeSeconds), call([this] {
                           // Reported before the removal, which may release the last reference to
                           // this layer.
                           dismissedCallback();
                           removeFromParent();
                         })));
}
