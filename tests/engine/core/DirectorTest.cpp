/*
 * Checks how the director changes scenes, fits the design into the frame and lets go of pictures.
 * In the scene tests, witness nodes append each notice to one shared string, so a single
 * comparison covers which notices came and in what order across both scenes. Time moves only
 * through advance, which lets a test stop before, at and after the middle of a fade.
 */
#include "engine/files/Files.h"
#include "engine/render/Atlas.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Writes down its notices: "a+" entered, "a!" transition finished, "a-" exited, "a." freed.
class Witness final : public Node {
 public:
  // Keeps a reference to the string, which must outlive the node because even the destructor
  // writes to it.
  Witness(std::string& heard, char letter) : heard_(heard), letter_(letter) {}
  ~Witness() override { note('.'); }

  void onEnter() override { note('+'); }
  void onEnterTransitionDidFinish() override { note('!'); }
  void onExit() override { note('-'); }

 private:
  void note(char what) { heard_ += {letter_, what}; }

  std::string& heard_;
  char letter_;
};

class DirectorTest : public EngineTest {
 protected:
  // Frees the scenes while heard still exists. Left to the base class, this would come after heard
  // is destroyed, and the witnesses' last notes would go to a dead string.
  ~DirectorTest() override { director().shutDown(); }

  void fadeTo(char letter) { director().replaceScene(Scene::createWith(make<Witness>(heard, letter)), 1); }

  static std::string png() { return Image{2, 2, Pixels(4)}.toPng(); }

  std::string heard;
};

TEST_F(DirectorTest, AFadeChangesTheSceneHalfWayAndDeliversNoInput) {
  scene().addChild(make<Witness>(heard, 'a'));
  // The scene is already running, so a node added to it gets both notices at once.
  EXPECT_EQ(heard, "a+a!");
  const Subscription keys = input().listen(KeyListener{.onPressed = [this](Key) { heard += 'k'; }});

  fadeTo('b');
  pressBackKey();
  advance(0.5f);
  // The old scene is exited and freed before the new one enters, and neither of the first two
  // presses gets through.
  EXPECT_EQ(heard, "a+a!a-a.b+");
  pressBackKey();
  advance(0.45f);
  pressBackKey();
  EXPECT_EQ(heard, "a+a!a-a.b+b!k");
}

TEST_F(DirectorTest, ASceneReplacedDuringATransitionIsExitedAndFreedOnce) {
  fadeTo('a');
  advance(0.2f);
  fadeTo('b');
  advance(0.5f);
  fadeTo('c');
  advance(1);
  // a was replaced before its fade reached the middle, so it is freed without having entered. b
  // had entered but not finished its transition, so it exits without a "!".
  EXPECT_EQ(heard, "a.b+b-b.c+c!");
}

TEST_F(DirectorTest, ASceneMadeOnTheWayIsMadeOnlyOnceTheOldOneIsFreed) {
  scene().addChild(make<Witness>(heard, 'a'));
  // Passing a function instead of a scene delays the making: "(b)" may appear only after "a.", so
  // the two scenes are never in memory together.
  const auto makeB = [this] {
    heard += "(b)";
    return Scene::createWith(make<Witness>(heard, 'b'));
  };
  director().replaceScene(makeB, 1);
  advance(0.45f);
  EXPECT_EQ(heard, "a+a!");
  advance(0.1f);
  EXPECT_EQ(heard, "a+a!a-a.(b)b+");

  advance(0.5f);
  heard.clear();

  // Replaced before the screen is black, it is never made.
  director().replaceScene(makeB, 1);
  advance(0.2f);
  fadeTo('c');
  advance(1);
  EXPECT_EQ(heard, "b-b.c+c!");
}

TEST_F(DirectorTest, ThePoliciesFitTheDesignResolutionIntoTheFrame) {
  View& view = director().view();
  view.setFrameSize({1000, 1000});
  view.setDesignResolution({100, 200}, ResolutionPolicy::NoBorder);
  // The scales would be 10 across and 5 down. NoBorder takes the larger, so 100 of the 200 units
  // of height fit, centred from 50.
  EXPECT_EQ(view.visibleRect(), (Rect{{0, 50}, {100, 100}}));
  view.setDesignResolution({100, 200}, ResolutionPolicy::ShowAll);
  EXPECT_EQ(view.visibleRect(), (Rect{{0, 0}, {100, 200}}));
  // ShowAll takes 5, so the design is 500 wide with 250 left over on each side. Frame points count
  // from the top and world points from the bottom.
  EXPECT_EQ(view.toWorld({250, 0}), (Vec2{0, 200}));
}

TEST_F(DirectorTest, APictureGoesWithItsLastUserAndIsSharedUntilThen) {
  const std::string file = writeFile("picture.png", png());
  Ref<Sprite> first = Sprite::create(file);
  const Ref<Sprite> second = Sprite::create(file);
  EXPECT_EQ(first->frame()->texture, second->frame()->texture);
  const size_t bothHeld = Texture::bytesInUse();

  first = nullptr;
  director().purgeCaches();
  EXPECT_EQ(Texture::bytesInUse(), bothHeld);
  // A weak reference, so that the test itself does not count as a user.
  const WeakRef<Texture> texture = second->frame()->texture;
  // This sprite is gone at once and must not take the shared picture with it.
  Sprite::create(file);
  EXPECT_EQ(textures().load(file), texture.lock());

  const Ref<Sprite> unrelated = Sprite::create(writeFile("other.png", png()));
  const size_t withOther = Texture::bytesInUse();
  // The last user changes its picture, which frees the old one without a purge.
  second->setFrame(unrelated->frame());
  EXPECT_TRUE(texture.expired());
  EXPECT_LT(Texture::bytesInUse(), withOther);
}

TEST_F(DirectorTest, ABadPictureOrAtlasIsOneLogLineAndAnEmptyResult) {
  // Well-formed, but its piece names page 0 of an empty list.
  const std::string noPage = R"({"pages": [], "pieces": {"a": {"page": 0}}})";
  for (const std::string& bytes : {std::string(), png().substr(0, 50), std::string("[1]"), noPage}) {
    const std::string path = writeFile("bad", bytes);
    EXPECT_FALSE(Sprite::create(path));
    EXPECT_FALSE(Atlas::load(path));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(path), HasSubstr(path)));
  }
  EXPECT_FALSE(Sprite::create("missing.png"));
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("missing.png")));
}

}  // namespace
