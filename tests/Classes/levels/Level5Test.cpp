/*
 * Plays the decorating level and checks its tools, its pickers, the drawing panel and the photo
 * that ends it. Photos go through an installed device into an album folder, so the tests can read
 * the saved file or block its writing. Level5Test drives the tools by their index, while
 * Level5PhotoTest renders offscreen first and compares real pixels of the picture.
 */
#include "Classes/levels/Level5.h"

#include <filesystem>

#include "Classes/levels/drawing/SecondSignatureLayer.h"
#include "Classes/levels/pickers/CakeSelectUILayer.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/widgets/QVPopups.h"
#include "engine/files/Files.h"
#include "host/DesktopDevice.h"
#include "tests/autoplay/PlayTest.h"
#include "tests/support/PixelTest.h"

namespace {

// The values are indices into getLevelTools(), so their order must match the order of the level's
// tools.
enum Tool { kPoster, kBigCake, kSmallCake, kFigure, kPaintbrush };

class Level5Test : public PlayTest {
 protected:
  ~Level5Test() override { Device::install(nullptr); }

  // The level is entered here and not in a member initialiser, because the device must be
  // installed first and Level5PhotoTest has to put its render backend in place before either.
  // ASSERT macros also need a function that returns void.
  void SetUp() override {
    Device::install(std::make_shared<DesktopDevice>(album));
    level = enterLevel<Level5>(5);
    ASSERT_TRUE(playUntil(*level, [&] { return !topmost<CoverLayer>(*level); }));
    advance(2);
  }

  SpaTool& tool(Tool index) const { return *level->getLevelTools().at(index); }
  Bone& bone(const std::string& name) const { return *level->getModelArmature()->bone(name); }

  void use(Tool index, const std::string& target = {}) const {
    // Tools that answer to the first touch are tapped, and the target is then ignored; the others
    // are carried to it.
    perform(tool(index).getOnlyRepondTouchBegan() ? tapTool(tool(index)) : carryTool(tool(index), target));
    advance(1.5f);
  }

  void tapItem(const std::string& name) const { tap(centreOf(*level, name)); }

  void closePicker() const {
    // Whichever chooser is open gets closed. With none open the assertion fails and ends only this
    // helper, not the test that called it.
    const auto open = std::ranges::find_if(level->getChoosers(), &ChooseItemLayer::isOpen);
    ASSERT_NE(open, level->getChoosers().end());
    tap(centreOf(**open, "btn_close"));
    advance(1);
  }

  void takePhoto() const {
    tap(centreOf(*level, "btn_camera"));
    advance(1);
  }

  const std::string album = files::writableDirectory() + "album/";
  Ref<Level5> level;
};

TEST_F(Level5Test, ScoresFromTheThirdToolOnAndThenWaitsForThePhoto) {
  int steps = 0;
  // The third step brings 500 at once, and the next two add 100 each.
  for (const int hearts : {0, 0, 500, 600, 700}) {
    ++steps;
    ASSERT_TRUE(playUntil(*level, [&] { return level->getFinishCount() == steps; }));
    EXPECT_EQ(level->getLevelScore(), hearts) << steps << " steps";
  }
  advance(11);
  // All five tools are done, but the level waits for the photo and keeps the camera button
  // enlarged until it is pressed.
  EXPECT_FALSE(level->isFinished());
  const Node& camera = *level->find("btn_camera");
  EXPECT_GT(camera.scale().x, 1.1f);

  takePhoto();
  EXPECT_FLOAT_EQ(camera.scale().x, 1);
  advance(8);
  EXPECT_TRUE(level->isFinished());
}

TEST_F(Level5Test, APhotoTakenFirstCountsEvenIfTheAlbumCannotBeWritten) {
  // A plain file under the album's name makes it impossible to create the folder, so saving the
  // photo fails.
  writeFile("album", "a file in the place of the folder");
  takePhoto();
  EXPECT_TRUE(topmost<QVPopups>(*level));
  takeProblems();

  ASSERT_TRUE(playUntil(*level, [&] { return level->isGameSuccess(); }));
  EXPECT_FALSE(tool(kPoster).isEnabled());
  advance(3.1f);
  EXPECT_TRUE(level->isFinished());
}

TEST_F(Level5Test, APosterCountsWhenOneIsKeptAndOnlyOnce) {
  use(kPoster);
  closePicker();
  EXPECT_EQ(level->getFinishCount(), 0);

  for (const int poster : {1, 2}) {
    use(kPoster);
    tapItem(formatText("icon1_poster_%d", poster));
    // With poster 2 the bone still shows 1 right after the tap, and shows 2 after the picker has
    // closed.
    EXPECT_EQ(bone("poster").displayIndex(), poster - 1) << "until the new one has landed";
    closePicker();
    EXPECT_EQ(bone("poster").displayIndex(), poster);
    EXPECT_EQ(level->getFinishCount(), 1);
    EXPECT_EQ(sounds.timesPlayed("sounds/voice/Voice_4_2.mp3"), poster);
  }
}

TEST_F(Level5Test, TheSmallCakesCountWhenBothPlatesHaveOneThoughTheLastStillFlies) {
  int steps = 0;
  for (const std::string plate : {"cake_small_2", "cake_small_1"}) {
    use(kSmallCake, plate);
    tapItem("cake_s_3");
    closePicker();
    EXPECT_EQ(bone(plate).displayIndex(), 3);
    // Compares with the old value and then adds one: 0 after the first plate, 1 after the second.
    EXPECT_EQ(level->getFinishCount(), steps++);
  }
}

TEST_F(Level5Test, NineteenFiguresStayAndTheTopmostFollowsTheFinger) {
  use(kFigure);
  tapItem("icon4_figure_1");
  // A weak reference does not keep the figure alive, so it expires once the level lets go of it.
  const WeakRef<Node> oldest = level->getFigures().front();
  // Makes 20 with the one before, one more than the level keeps.
  for (int figure = 0; figure < 19; ++figure) tapItem("icon4_figure_2");
  closePicker();
  ASSERT_EQ(level->getFigures().size(), 19u);
  EXPECT_TRUE(oldest.expired());

  const Vec2 place = screenCentre() + Vec2{100, -200};
  drag(screenCentre(), place);
  EXPECT_EQ(level->getFigures()[18]->position(), place);
  // The figures lie on top of one another in the middle, so only the last of the list may move.
  EXPECT_EQ(level->getFigures()[17]->position(), screenCentre());
}

TEST_F(Level5Test, AToolThatASecondFingerHoldsOpensNoSecondPicker) {
  press(*gripOn(tool(kBigCake)), 1);
  use(kPoster);
  // Finger 1 has held the cake tool since before the poster picker opened, and now brings it to
  // its target.
  slide(::centreOf(bone("cake_big")), 1);
  EXPECT_FALSE(topmost<CakeSelectUILayer>(*level));
}

TEST_F(Level5Test, TheDrawingPanelShieldsTheToolsUnderIt) {
  use(kPaintbrush);
  tap(::centreOf(tool(kPoster)) + Vec2{0, 30});
  tap(::centreOf(tool(kFigure)) - Vec2{35, 0});
  EXPECT_FALSE(std::ranges::any_of(level->getChoosers(), &ChooseItemLayer::isOpen));
}

class Level5PhotoTest : public Level5Test {
 protected:
  // The level and the director's contents go while the backend is still installed. The base
  // destructors run after this one and would be too late.
  ~Level5PhotoTest() override {
    level = nullptr;
    director().shutDown();
    setRenderBackend({});
  }

  void SetUp() override {
    ASSERT_TRUE(GlesBackend::installOffscreen(640, 960));
    Level5Test::SetUp();
  }

  // A photo is as sharp as the screen.
  static Color colorAt(const Image& photo, Vec2 world) {
    const float pixelsPerPoint = static_cast<float>(photo.width) / director().view().visibleSize().width;
    // World y grows upwards and image rows grow downwards. With one pixel per point and a height
    // of 960, the point {100, 200} is column 100, row 760. The point must lie at least one pixel
    // above the lower edge, since y 0 would give the row after the last.
    return photo.at(static_cast<int>(world.x * pixelsPerPoint),
                    photo.height - static_cast<int>(world.y * pixelsPerPoint));
  }
};

TEST_F(Level5PhotoTest, TheSavedFileHasTheDrawingUprightAndNothingOfTheUI) {
  constexpr Color kRedPen{236, 35, 52};
  constexpr Color kBluePen{31, 37, 194};
  constexpr Color kPaper{255, 254, 251};
  use(kPaintbrush);
  const Vec2 pad = centreOf(*level, "draw_container");
  // The four corners of the pad get different fates: this stroke at the upper right is erased, the
  // upper left is red, the lower right blue, and the lower left is drawn too late. A flipped or
  // mirrored photo would therefore fail the checks.
  drag(pad + Vec2{100, 100}, pad + Vec2{200, 100});
  tapItem("btn_eraser");
  drag(pad + Vec2{-200, 100}, pad + Vec2{0, 100}, 1);
  tapItem("crayon_3");
  drag(pad + Vec2{100, -100}, pad + Vec2{200, -100}, 1);
  tap(centreOf(*topmost<SecondSignatureLayer>(*level), "btn_close"));
  drag(pad + Vec2{-200, -100}, pad + Vec2{0, -100});
  takePhoto();

  const std::vector<std::filesystem::path> files{std::filesystem::directory_iterator(album), {}};
  ASSERT_EQ(files.size(), 1u);
  const Image photo = Image::load(files[0]).value();
  const Vec2 card = bone("signature").toWorld({5, 3});
  // The card shows the pad at 0.7 of its size, so {150, -100} on the pad is 105 to the right and
  // 70 below the card's centre.
  const auto onCard = [&](float x, float y) { return colorAt(photo, card + Vec2{x, y} * 0.7f); };
  // Checks the stroke point by point for gaps, leaving out 10 points at either end. Blue is not
  // compared.
  for (int x = -190; x <= -10; ++x) {
    ASSERT_THAT(onCard(static_cast<float>(x), 100), testing::Truly([&](Color seen) {
                  return std::abs(seen.r - kRedPen.r) + std::abs(seen.g - kRedPen.g) < 12;
                }));
  }
  EXPECT_THAT(onCard(150, -100), LooksLike(kBluePen));
  EXPECT_THAT(onCard(150, 100), LooksLike(kPaper)) << "thrown away";
  EXPECT_THAT(onCard(-100, -100), LooksLike(kPaper)) << "drawn after the panel had closed";

  EXPECT_TRUE(std::ranges::all_of(photo.pixels, [](Color pixel) { return pixel.a == kOpaque; }));
  // On the screen the UI lies over these two places; in the photo the wall has to show there.
  for (const Vec2 covered : {centreOf(*level, "btn_camera") + Vec2{0, 30}, Vec2{8, 500}}) {
    const Color wall = colorAt(photo, covered);
    EXPECT_GT(wall.g, wall.r + 10) << "the wall is green";
  }
}

}  // namespace
