#include "Classes/levels/PhotoStep.h"

#include "Classes/widgets/QVPopups.h"
#include "services/Device.h"
#include "tests/support/GameTest.h"

namespace {

// A device that answers when the test says so.
struct SlowDevice final : Device {
  void requestPermissions(long /*permissions*/, Answer granted) override { permission = std::move(granted); }
  void saveToAlbum(const Image& image, const std::string& /*album*/, Answer saved) override {
    photoWidth = image.width;
    album = std::move(saved);
  }

  Answer permission;
  Answer album;
  int photoWidth = 0;
};

class PhotoStepTest : public GameTest {
 protected:
  PhotoStepTest() {
    Device::install(device);
    photo->onHandBack = [this] { ++handBacks; };
    level->addChild(photo);
    camera->setName("btn_camera");
  }
  ~PhotoStepTest() override { Device::install(nullptr); }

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
  std::exchange(device->album, nullptr)(true);
  EXPECT_TRUE(photo->isPhotoTaken());

  device->permission = nullptr;
  photo->uiButtonCallback(*camera, TouchPhase::Ended);
  EXPECT_FALSE(device->permission);
  advance(5.6f);
  EXPECT_FALSE(level->childNamed("screenshotlayer"));
  EXPECT_EQ(handBacks, 0);
  advance(0.1f);
  EXPECT_EQ(handBacks, 1);
}

TEST_F(PhotoStepTest, APhotoIsAsSharpAsTheScreenAndNoSharperThanThePictures) {
  for (const auto& [frame, photoWidth] :
       {std::pair{Size{320, 480}, 320}, {Size{1280, 1920}, 1280}, {Size{2560, 3840}, 1280}}) {
    director().view().setFrameSize(frame);
    director().view().setDesignResolution({640, 960}, ResolutionPolicy::NoBorder);
    askAlbum();
    EXPECT_EQ(device->photoWidth, photoWidth);
    std::exchange(device->album, nullptr)(true);
    advance(10);
  }
}

TEST_F(PhotoStepTest, AFailedSaveIsToldAndStillCounts) {
  askAlbum();
  device->album(false);
  EXPECT_TRUE(photo->isPhotoTaken());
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
  const WeakRef<PhotoStep> watched = std::exchange(photo, nullptr);
  std::exchange(level, nullptr)->removeFromParent();
  step();
  ASSERT_TRUE(watched.expired());

  const size_t lines = logLines().size();
  device->permission(true);
  device->album(true);
  step(2);
  EXPECT_EQ(logLines().size(), lines);
}

}  // namespace
