#include "Classes/levels/overlays/ScreenShotDoneLayer.h"

#include "Classes/utils/AdapterScreen.h"
#include "engine/audio/Audio.h"

namespace {

// The paper lies under the picture, and shows as a margin around it.
void printOnPaper(Sprite& picture) {
  constexpr float kPaperOverPicture = 1.125f;
  const Size size = picture.contentSize();
  if (const Ref<Sprite> paper = Sprite::create("levels/public/photo_paper.png")) {
    const Size drawn = paper->contentSize();
    paper->setScale(Vec2{size.width / drawn.width, size.height / drawn.height} * kPaperOverPicture);
    paper->setPosition(size.centre());
    picture.addChild(paper, -1);
  }
  if (const Ref<Sprite> sticker = Sprite::create("levels/public/box_6.png")) {
    sticker->setPosition(size.at({1, 1}));
    sticker->setRotation(20);
    picture.addChild(sticker);
  }
}

}  // namespace

bool ScreenShotDoneLayer::init() {
  listen(TouchListener{.onBegan = [](const Touch&) { return true; }});
  addChild(dimLayer, 1);
  return true;
}

void ScreenShotDoneLayer::show(const Ref<Sprite>& picture) {
  if (!picture) return dismiss();
  printOnPaper(*picture);
  picture->setPosition(screenCentre());
  addChild(picture, 10);
  audio().playEffect("sounds/public/camerapic.mp3");
  picture->run(sequence(together(scaleTo(0.5f, 0.6f, Ease::SineOut), rotateTo(0.5f, -10)),
                        scaleTo(0.5f, 0.7f), delay(2), moveBy(0.15f, {-50, 0}),
                        moveBy(1, {1500, 0}, Ease::SineOut), call([this] { dismiss(); })));
}

void ScreenShotDoneLayer::dismiss() {
  dimLayer->run(sequence(fadeOut(0.5f), call([this] {
                           dismissedCallback();
                           removeFromParent();
                         })));
}
