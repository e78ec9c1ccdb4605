/*
 * Follows a photo from the camera button through permission and saving to the moment when the step
 * hands back control. A fake device holds both answers until the test gives them, which lets a
 * test refuse, fail, delay or outlive a request. The first fixture checks order and timing, and
 * the second draws real pixels to check what the photo contains.
 */
#include "Classes/levels/PhotoStep.h"

#include "Classes/GameLauncher.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/widgets/QVPopups.h"
#include "services/Device.h"
#include "tests/support/GameTest.h"
#include "tests/support/PixelTest.h"

namespace {

// A device that answers when the test says so.
struct SlowDevice final : Device {
  void requestPermissions(long /*permissions*/, Answer granted) override { permission = std::move(granted); }
  void saveToAlbum(const Image& image, const std::string& /*album*/, Answer saved) override {
    // Kept so that a test can read the size and the pixels of what was sent to the album.
    photo = image;
    album = std::move(saved);
  }

  Answer permission;
  Answer album;
  Image photo;
};

class PhotoStepTest : public GameTest {
 protected:
  PhotoStepTest() {
    Device::install(device);
    photo->onHandBack = [this] { ++handBacks; };
    level->addChild(photo);
    camera->setName("btn_camera");
  }
  // Takes the fixture's device out again, so that it does not stay installed for the next test.
  ~PhotoStepTest() override { Device::install(nullptr); }

  // Goes as far as the album request and leaves it unanswered. The photo is asked for only some
  // frames after the permission, hence the two steps.
  void askAlbum() {
    photo->uiButtonCallback(*camera, TouchPhase::Ended);
    device->permission(true);
    step(2);
    ASSERT_TRUE(device->album);
  }

  Ref<SlowDevice> device = std::make_shared<SlowDevice>();
  Ref<Layer> level = show(Layer::create());
  Ref<PhotoStep> photo = PhotoStep::create({.requestCode = 2, .uiLayer = level.get()});
  Ref<Widget> camera = Widget::create();
  int handBacks = 0;
};

TEST_F(PhotoStepTest, ASavedPhotoIsShownAndHandedBackASecondAfterItsShow) {
  askAlbum();
  // The stored answer is emptied before it is called, so a later check for an album request cannot
  // be met by this old one.
  std::exchange(device->album, nullptr)(true);
  EXPECT_TRUE(photo->isPhotoTaken());

  // Cleared so that the second press would be noticed if it asked for permission again; during the
  // show it must not.
  device->permission = nullptr;
  photo->uiButtonCallback(*camera, TouchPhase::Ended);
  EXPECT_FALSE(device->permission);
  // The overlay is gone by 5.6 seconds, and control comes back between 5.6 and 5.7.
  advance(5.6f);
  EXPECT_FALSE(level->childNamed("screenshotlayer"));
  EXPECT_EQ(handBacks, 0);
  advance(0.1f);
  EXPECT_EQ(handBacks, 1);
}

TEST_F(PhotoStepTest, APhotoIsAsSharpAsTheScreenAndNoSharperThanThePictures) {
  // All three frames have the 2:3 shape of the design area. The photo takes the frame's width up
  // to 1280, twice the design width, so the 2560 frame gives 1280 too.
  for (const auto& [frame, photoWidth] :
       {std::pair{Size{320, 480}, 320}, {Size{1280, 1920}, 1280}, {Size{2560, 3840}, 1280}}) {
    director().view().setFrameSize(frame);
    director().view().setDesignResolution({640, 960}, ResolutionPolicy::NoBorder);
    askAlbum();
    EXPECT_EQ(device->photo.width, photoWidth);
    std::exchange(device->album, nullptr)(true);
    // Long enough for the show to end and control to be handed back before the next frame size is
    // tried.
    advance(10);
  }
}

TEST_F(PhotoStepTest, AFailedSaveIsToldAndStillCounts) {
  askAlbum();
  device->album(false);
  EXPECT_TRUE(photo->isPhotoTaken());
  // Without an answer to the message the step waits; only the tap on btn_yes lets it go on to hand
  // back.
  advance(5);
  EXPECT_EQ(handBacks, 0);
  tap(centreOf(*level, "btn_yes"));
  advance(4);
  EXPECT_EQ(handBacks, 1);
}

TEST_F(PhotoStepTest, ARefusalTakesNoPhoto) {
  photo->uiButtonCallback(*camera, TouchPhase::Ended);
  device->permission(false);
  advance(1);
  EXPECT_FALSE(device->album);
}

TEST_F(PhotoStepTest, AnswersThatComeAfterTheLevelHasGoneDoNothing) {
  askAlbum();
  photo->uiButtonCallback(*camera, TouchPhase::Ended);
  // The fixture's own references are given up here and on the next line, since either of them
  // would keep its object alive.
  const WeakRef<PhotoStep> watched = std::exchange(photo, nullptr);
  std::exchange(level, nullptr)->removeFromParent();
  step();
  // If the step still lived, the late answers below would reach a living object and prove nothing.
  ASSERT_TRUE(watched.expired());

  const size_t lines = logLines().size();
  device->permission(true);
  device->album(true);
  // An answer may start work for a later frame, so two frames pass before the log is compared.
  step(2);
  EXPECT_EQ(logLines().size(), lines);
}

// Real pictures, on a screen taller than the design area.
class PhotoPictureTest : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    // This frame is 2.33 times as high as it is wide, against 1.5 for the design area. It has to
    // be set before adaptScreen(), which works from it.
    director().view().setFrameSize({540, 1260});
    GameLauncher::adaptScreen();
    Device::install(device);
  }
  ~PhotoPictureTest() override { Device::install(nullptr); }

  Ref<SlowDevice> device = std::make_shared<SlowDevice>();
};

TEST_F(PhotoPictureTest, ShowsWhatThePlayerMadeAndPrintsTheDesignArea) {
  const Ref<Layer> level = Layer::create();
  scene().addChild(level);
  const Ref<Node> sceneLayer = Node::create();
  level->addChild(sceneLayer);
  const Rect design{director().view().visibleOrigin() + AdapterScreen::getInstance()->designOffset,
                    {640, 960}};
  sceneLayer->addChild(patch(design, kRed));
  // Both wait in the level's UI layer: the food that was made, and a button of the UI.
  const Ref<Sprite> food = patch(Rect::around(design.centre(), {100, 100}), kGreen);
  const Vec2 buttonPlace = design.at({0.2f, 0.8f});
  level->addChild(food, 120);
  level->addChild(patch(Rect::around(buttonPlace, {100, 100}), kBlue), 100);

  const Ref<PhotoStep> photo = PhotoStep::create(
      {.requestCode = 1, .uiLayer = level.get(), .sceneLayers = {sceneLayer.get()}, .madeThings = [&] {
         return std::vector<Node*>{food.get()};
       }});
  level->addChild(photo);
  const Ref<Widget> camera = Widget::create();
  camera->setName("btn_camera");
  photo->uiButtonCallback(*camera, TouchPhase::Ended);
  device->permission(true);
  step(2);
  ASSERT_TRUE(device->album);

  const Rect screen = director().view().visibleRect();
  EXPECT_EQ(device->photo.width, 540) << "the screen's own pixels";
  EXPECT_THAT(colorAt(device->photo, design.centre(), screen), LooksLike(kGreen));
  EXPECT_THAT(colorAt(device->photo, buttonPlace, screen), LooksLike(kRed));

  device->album(true);
  const auto* overlay = level->childNamed<Node>("screenshotlayer");
  ASSERT_TRUE(overlay);
  // The print is taken to be the first sprite among the overlay's children. It measures 640 by 960
  // although the photo itself covers the taller screen.
  const auto print = std::ranges::find_if(overlay->children(), [](const Ref<Node>& child) {
    return dynamic_cast<const Sprite*>(child.get()) != nullptr;
  });
  ASSERT_NE(print, overlay->children().end());
  EXPECT_EQ((*print)->contentSize(), (Size{640, 960}));
}

}  // namespace
