// Layouts from their source, through the baker, to the widgets on stage.
#include "engine/ui/Layout.h"

#include <nlohmann/json.hpp>

#include "engine/files/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/support/Allocations.h"
#include "tests/support/EngineTest.h"
#include "tests/tools/Workshop.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The stage is 640 by 960 with y counted down from the top, while widgets count y up from the
// bottom. The card ends 300 + 200 = 500 down, so its lower edge is 460 up.
constexpr const char* kSheet = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 960">
  <rect id="home" x="10" y="20" width="80" height="60"/>
  <rect id="card" x="120" y="300" width="400" height="200"/>
  <rect id="photo" data-file="photo.png" width="50" height="30"/></svg>)";

// Keys are relative to the widget at rest. The card rests at scale 2, so a scale key of 1 gives 1
// * 2 = 2; a move key of [0, -100] puts it 100 higher, since y counts down here.
constexpr const char* kAnimated =
    R"("widgets": [{"type": "image", "name": "card", "image": "card", "scale": 2},
                                                 {"type": "text", "name": "title", "text": "Hello"}],
  "animations": {
    "appear": {"length": 1, "keys": {"card": {"scale": [[0, 0], [1, 1, "linear"]],
                                              "move": [[0, [0, -100]], [1, [0, 0], "linear"]]}}},
    "sway": {"length": 1, "loop": true, "keys": {"card": {"rotate": [[0, 0], [1, 20, "linear"]]}}}})";

class LayoutTest : public EngineTest {
 protected:
  // The sheet and the font are baked first, because layouts name them. The resource directory that
  // Sandbox set then gives way to the workshop's output, from which `Layout::load` reads.
  LayoutTest() {
    EXPECT_EQ(workshop.bake("kit.svg", kSheet), "");
    EXPECT_EQ(
        workshop.bake("type.font.json",
                      R"({"file": "fonts/Quicksand-Bold.ttf", "typeface": "quicksand/Quicksand-Bold.ttf"})"),
        "");
    files::setResourceDirectory(workshop.resources());
  }

  // Gives the baker's message, which is empty on success.
  std::string bake(const std::string& fields) const {
    return workshop.bake("ui.layout.json",
                         R"({"file": "ui.ExportJson", "sheets": ["kit.svg"], )" + fields + "}");
  }

  // A failed ASSERT leaves this method but not the test that called it. `root` may then be null,
  // and the next call of `widget` throws.
  void show(const std::string& fields) {
    ASSERT_EQ(bake(fields), "");
    root = Layout::load("ui.ExportJson");
    ASSERT_TRUE(root);
    scene().addChild(root);
  }

  template <class T = Widget>
  T& widget(const std::string& name) const {
    T* found = root ? root->find<T>(name) : nullptr;
    // The exception fails the test with the missing name, where a null reference would crash it.
    if (!found) throw std::runtime_error("no widget " + name);
    return *found;
  }

  // Where it is seen, from the bottom left of the visible area.
  Rect boxOf(const std::string& name) const {
    Rect box = widget(name).worldTransform().boundsOf({{}, widget(name).contentSize()});
    // The visible area need not start at zero: when NoBorder shows 1160 of a design height of
    // 1400, it starts at (1400 - 1160) / 2 = 120.
    box.origin -= director().view().visibleOrigin();
    return box;
  }

  bake::Workshop workshop;
  Ref<Layout> root;
};

TEST_F(LayoutTest, WidgetsKeepToTheCentreOrTheirEdgesOnALargerScreen) {
  // The visible area becomes 740 by 1160, which is 100 wider and 200 higher than the stage the
  // sheet was drawn on.
  director().view().setFrameSize({740, 1160});
  director().view().setDesignResolution({740, 1400}, ResolutionPolicy::NoBorder);
  show(R"("widgets": [
    {"type": "button", "name": "home", "image": "home", "pin": "top left"},
    {"type": "image", "name": "card", "image": "card", "children": [
      {"type": "image", "name": "follower", "image": "home"},
      {"type": "image", "name": "photo", "image": "photo.png", "pin": "bottom"}]},
    {"type": "panel", "name": "side", "at": [100, 480], "size": [200, 900], "pin": "left top bottom",
     "anchor": "bottom left"}])");

  EXPECT_EQ(root->boundingBox(), director().view().visibleRect());
  // Keeps its 10 from the left and 20 from the top: 1160 - 20 - 60 = 1080.
  EXPECT_EQ(boxOf("home"), (Rect{{10, 1080}, {80, 60}}));
  // Without a pin it moves with the centre, by half the extra size, (50, 100): from (120, 460) to
  // (170, 560).
  EXPECT_EQ(boxOf("card"), (Rect{{170, 560}, {400, 200}}));
  // An unpinned child keeps its drawn place relative to its parent, so (10, 880) moves by the same
  // (50, 100).
  EXPECT_EQ(boxOf("follower"), (Rect{{60, 980}, {80, 60}}));
  // Its centre, (370, 560), is the middle of the card's bottom edge.
  EXPECT_EQ(boxOf("photo"), (Rect{{345, 545}, {50, 30}}));
  // Pinned at top and bottom, it takes up the extra 200 in height, 900 + 200 = 1100, and keeps its
  // gap of 480 - 450 = 30 below.
  EXPECT_EQ(boxOf("side"), (Rect{{0, 30}, {200, 1100}}));
  // The anchor is the bottom left corner, so the position is that corner and not the centre.
  EXPECT_EQ(widget("side").position(), (Vec2{0, 30}));
}

TEST_F(LayoutTest, ARangeMakesARowThatStandsAsDrawnInItsScrollView) {
  show(R"("widgets": [{"type": "scrollView", "name": "list", "at": [100, 300], "size": [200, 400],
    "innerSize": [200, 900], "children": [
      {"type": "button", "name": "item_{1..3}", "tag": "{n}", "image": "home", "at": [100, 150], "step": [0, 100]}]}])");

  EXPECT_THAT(itemsOf(widget("list")), testing::SizeIs(3));
  EXPECT_EQ(widget<Button>("item_3").tag(), 3);
  // Children of a scroll view are also placed in stage coordinates. The third item is at 150 + 2 *
  // 100 = 350 from the top, which is 960 - 350 = 610 up.
  EXPECT_EQ(boxOf("item_3").centre(), (Vec2{100, 610}));
  // The view opens at the top of its content: 400 visible less 900 inside is -500.
  EXPECT_EQ(widget<ScrollView>("list").offset().y, -500);
}

TEST_F(LayoutTest, EachTypeTakesItsFields) {
  show(R"("widgets": [
    {"type": "text", "name": "text", "text": "Hi", "size": [300, 80], "opacity": 0.2, "visible": false},
    {"type": "checkBox", "name": "box", "image": "home", "selectedImage": "card", "rotate": 15},
    {"type": "loadingBar", "name": "bar", "image": "card", "percent": 40}])");

  Text& text = widget<Text>("text");
  EXPECT_EQ(text.color(), (Color{0x6b, 0x3a, 0x2e}));
  // An opacity of 0.2 becomes 0.2 * 255 = 51.
  EXPECT_EQ(text.opacity(), 51);
  EXPECT_FALSE(text.isVisible());
  // A text with a given size keeps that box, whatever its words or font size become.
  text.setText("A longer text keeps the box");
  text.setFontSize(34);
  EXPECT_EQ(text.contentSize(), (Size{300, 80}));
  EXPECT_EQ(widget<CheckBox>("box").rotation(), 15);
  EXPECT_EQ(widget<LoadingBar>("bar").percent(), 40);
}

TEST_F(LayoutTest, AnAnimationStartsAtOnceCompletesOnceAndMayStartALoop) {
  show(kAnimated);
  Widget& card = widget("card");
  const Vec2 rest = card.position();
  int completions = 0;
  root->play("appear", [&] {
    ++completions;
    // Started from within the other animation's completion. A loop has no end, so this callback
    // must not run, and the count stays at 1.
    root->play("sway", [&] { ++completions; });
  });
  // The first keys apply within `play` itself, before any frame passes; otherwise the card would
  // show at rest for a moment.
  EXPECT_EQ(card.scale().x, 0);
  EXPECT_EQ(card.position(), (rest + Vec2{0, 100}));
  // That is 59 of the 60 frames, so the next step is the one that completes the animation.
  advance(1 - kFrame);
  EXPECT_EQ(completions, 0);
  step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(card.scale().x, 2);
  EXPECT_EQ(card.position(), rest);

  // Drawn once before counting, so that what the first drawing allocates is left out.
  director().draw();
  const size_t before = allocationsSoFar();
  // 150 frames of the loop and a drawing must allocate nothing on this thread. Two and a half
  // rounds end halfway through one, at 20 * 0.5 = 10 degrees.
  advance(2.5f);
  director().draw();
  EXPECT_EQ(allocationsSoFar(), before);
  EXPECT_NEAR(card.rotation(), 10, 0.1f);

  // Stopping leaves the card as it is; had the loop run on, 0.3 seconds more would bring it to 16
  // degrees.
  root->stop("sway");
  advance(0.3f);
  EXPECT_NEAR(card.rotation(), 10, 0.1f);
  EXPECT_EQ(completions, 1);
}

TEST_F(LayoutTest, AnAnimationOutlivesItsWidgetsAndMayRemoveTheLayout) {
  show(kAnimated);
  // `std::exchange` empties `root` first, so the removal may let go of the layout while its own
  // animation is still calling back.
  root->play("appear", [this] { std::exchange(root, nullptr)->removeFromParent(); });
  root->play("vanish");
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("vanish")));
  // The running animation has keys for this widget, and must still reach its completion without
  // it.
  widget("card").removeFromParent();
  advance(1.1f);
  EXPECT_FALSE(root);
}

TEST_F(LayoutTest, ABadFileIsOneLineAndNoLayout) {
  ASSERT_EQ(bake(kAnimated), "");
  const std::string good = *files::read("ui.ExportJson");
  // Replaces the first match in the baked text, not in the source. If `from` is not there,
  // `replace` throws, so a case cannot pass by with an undamaged file.
  const auto with = [&](const std::string& from, const std::string& to) {
    return std::string(good).replace(good.find(from), from.size(), to);
  };
  // Damage to the layout itself must be reported under its own name, but a missing atlas under the
  // atlas's name. Renaming the card leaves its animation keys without a widget.
  const std::pair<std::string, const char*> cases[] = {
      {"", "bad.ExportJson"},
      {good.substr(0, good.size() / 2), "bad.ExportJson"},
      {"[1, 2]", "bad.ExportJson"},
      {*files::read("atlases/kit.atlas"), "bad.ExportJson"},
      {with(R"("type":"text")", R"("type":"slider")"), "bad.ExportJson"},
      {with(R"("piece":"card")", R"("piece":"gone")"), "bad.ExportJson"},
      {with(R"("name":"card")", R"("name":"other")"), "bad.ExportJson"},
      {with("kit.atlas", "gone.atlas"), "gone.atlas"},
  };
  for (const auto& [damage, culprit] : cases) {
    SCOPED_TRACE(damage);
    EXPECT_FALSE(Layout::load(writeFile("bad.ExportJson", damage)));
    // Exactly one line is wanted, so a reader that reports the same fault twice fails as well.
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(culprit)));
  }

  // Without its font a text keeps its words but shows none, and the rest of the screen works.
  const auto layout = Layout::load(writeFile("fontless.ExportJson", with("Bold.ttf", "Gone.ttf")));
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->find<Text>("title")->text(), "Hello");
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Gone.ttf")));
}

TEST_F(LayoutTest, TheBakerRejectsABadSourceWithItsEntry) {
  const auto one = [](const std::string& fields) { return R"("widgets": [{"name": "a", )" + fields + "}]"; };
  // Two panels share the name "b" and none is called "c", so keys can be aimed at an ambiguous
  // widget or a missing one.
  const auto keyed = [](const std::string& keys) {
    return R"("widgets": [{"type": "panel", "name": "a"}, {"type": "panel", "name": "b"}, {"type": "panel", "name": "b"}],
              "animations": {"go": {"length": 1, "keys": {)" +
           keys + "}}}";
  };
  const std::pair<std::string, const char*> cases[] = {
      {R"("widgets": [7])", R"(widgets[0]: has no "type")"},
      {one(R"("type": "slider")"), R"(widget "a": there is no type "slider")"},
      {one(R"("type": "panel", "text": "Hi")"), R"(widget "a": unknown field "text")"},
      {one(R"("type": "button")"), R"(widget "a": has no "image")"},
      {one(R"("type": "button", "image": "hom")"), R"(widget "a", image: there is no piece "hom")"},
      {one(R"("type": "image", "image": "foto.png")"), R"(no sheet bakes "foto.png")"},
      {one(R"("type": "checkBox", "image": "home")"), R"(has no "selectedImage")"},
      {one(R"("type": "scrollView")"), R"(has no "size")"},
      {one(R"("type": "panel", "pin": "top middle")"), R"(pin: "middle" is none of)"},
      {one(R"("type": "panel", "tag": "first")"), R"(tag: "first" is not a whole number)"},
      {one(R"("type": "text", "color": "red")"), R"(color: "red" is not a colour)"},
      {one(R"("type": "loadingBar", "image": "card", "percent": 101)"), "percent runs from 0 to 100"},
      {keyed(R"("c": {"scale": 1})"), R"(animation "go", widget "c": there is no such widget)"},
      {keyed(R"("b": {"scale": 1})"), "several have that name"},
      {keyed(R"("a": {"scale": [[2, 1]]})"), "lies beyond the length"},
  };
  for (const auto& [fields, message] : cases) EXPECT_THAT(bake(fields), HasSubstr(message));
  // The cases share one output name, so a single look after the loop covers them all.
  EXPECT_FALSE(files::exists("ui.ExportJson"));
}

}  // namespace
}  // namespace engine
