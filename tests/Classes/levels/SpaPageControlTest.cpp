#include "Classes/levels/SpaPageControl.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

std::string tool(const std::string& picture, const std::string& name, const std::string& extra = {}) {
  return "<dict><key>defaultImg</key><string>blocks/tool_" + picture +
         ".png</string><key>selectImg</key><string>blocks/tool_home.png</string><key>useImg</key><string>"
         "blocks/tool_" +
         picture + ".png</string><key>name</key><string>" + name + "</string>" + extra + "</dict>";
}

std::string plist(const std::string& root) {
  return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0">)" + root + "</plist>";
}

// Three tools on the first page and one on the second, as a shelf's file gives them.
const std::string kShelf = plist("<array><array>" +
                                 tool("sponge", "sponge",
                                      "<key>type</key><string>wipe</string><key>data</key><string>3</string>"
                                      "<key>dragPoint</key><string>{0.5, "
                                      "0.2}</string><key>responsePoint</key><string>{0.5, 0.9}</string>") +
                                 tool("comb", "comb") + tool("cream", "cream") + "</array><array>" +
                                 tool("brush", "brush") + "</array></array>");

constexpr Vec2 kShelfCentre{320, 600};

class SpaPageControlTest : public GameTest {
 protected:
  // A shelf of the tools that the file holds, on the screen.
  Ref<SpaPageControl> shelfOf(const std::string& contents) {
    return shelfFrom(writeFile("shelf.plist", contents));
  }

  Ref<SpaPageControl> shelfFrom(const std::string& path) {
    const Ref<SpaPageControl> made = show(SpaPageControl::create(200));
    made->setPosition(kShelfCentre);
    made->setIndicate("blocks/page_dot.png", "blocks/page_dot_selected.png");
    made->loadToolConfig(path, tools);
    frame();
    return made;
  }

  // It lays its pages out as it is drawn.
  static void frame() {
    step();
    director().draw();
  }

  static float pageX(const SpaPageControl& shelf, int page) { return shelf.getPages()[page]->position().x; }

  static std::vector<bool> dotsShown(SpaPageControl& shelf) {
    std::vector<bool> shown;
    for (const Ref<Node>& child : shelf.children()) {
      if (const Node* mark = child->childTagged(1001)) shown.push_back(mark->isVisible());
    }
    return shown;
  }

  std::vector<Ref<SpaTool>> tools;
};

TEST_F(SpaPageControlTest, SpreadsTheToolsOfItsFileOverPagesAsWideAsTheScreen) {
  const Ref<SpaPageControl> shelf = shelfOf(kShelf);
  ASSERT_EQ(shelf->getPageCount(), 2);
  ASSERT_THAT(tools, SizeIs(4));
  // A quarter of the page apart, on its middle line, and the next page a screen to the right.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(tools[k]->position(), (Vec2{160.f * (k + 1), 100})) << k;
  EXPECT_EQ(tools[3]->position(), (Vec2{320, 100}));
  EXPECT_EQ(shelf->getPages()[1]->position(), (Vec2{640, 0}));
  EXPECT_THAT(dotsShown(*shelf), ElementsAre(true, false));
  // Dots asked for once the pages are there, even twice, are one a page all the same.
  const Ref<SpaPageControl> late = show(SpaPageControl::create(200));
  std::vector<Ref<SpaTool>> lateTools;
  late->loadToolConfig(writeFile("late.plist", kShelf), lateTools);
  for (int times = 0; times < 2; ++times)
    late->setIndicate("blocks/page_dot.png", "blocks/page_dot_selected.png");
  frame();
  EXPECT_THAT(dotsShown(*late), ElementsAre(true, false));

  EXPECT_EQ(tools[0]->getBoneName(), "sponge");
  EXPECT_EQ(tools[0]->getType(), "wipe");
  EXPECT_EQ(tools[0]->getData(), "3");
  EXPECT_EQ(tools[0]->getUseHolder().anchor(), (Vec2{0.5f, 0.2f}));
  // What an entry leaves out keeps the tool's own.
  EXPECT_EQ(tools[1]->getType(), "brush");
  EXPECT_EQ(tools[1]->getUseHolder().anchor(), tools[2]->getUseHolder().anchor());
}

TEST_F(SpaPageControlTest, GivesAnEmptyShelfForAFileWithoutPagesAndSkipsAToolWithoutAPicture) {
  const struct {
    std::string contents;
    int pages;
    size_t tools;
    size_t problems;
  } cases[] = {
      {"<plist", 0, 0, 1},
      {plist("<dict><key>pages</key><array/></dict>"), 0, 0, 1},
      {plist("<array><array/><array>" + tool("comb", "comb") + "</array></array>"), 1, 1, 0},
      {plist("<array><array><dict><key>name</key><string>no picture</string></dict>" + tool("comb", "comb") +
             "</array></array>"),
       1, 1, 1},
  };
  for (const auto& [contents, pages, count, problems] : cases) {
    SCOPED_TRACE(contents);
    tools.push_back(nullptr);  // the shelf clears the list first
    const Ref<SpaPageControl> shelf = shelfOf(contents);
    EXPECT_EQ(shelf->getPageCount(), pages);
    EXPECT_THAT(tools, SizeIs(count));
    EXPECT_THAT(takeProblems(), SizeIs(problems));
    shelf->removeFromParent();
  }
  EXPECT_EQ(shelfFrom("blocks/no_shelf.plist")->getPageCount(), 0);
  EXPECT_THAT(takeProblems(), SizeIs(1));
}

TEST_F(SpaPageControlTest, TurnsThePageAfterASwipeOfHalfItsWidthAndOtherwiseSpringsBack) {
  const Ref<SpaPageControl> shelf = shelfOf(kShelf);

  drag({600, 650}, {380, 650});  // 9 of its 10 moves scroll, 198 in all
  advance(0.25f);
  EXPECT_EQ(shelf->getCurPageIndex(), 0);
  EXPECT_EQ(pageX(*shelf, 0), 0);

  drag({600, 650}, {200, 650});  // 360 in all
  advance(0.1f);
  EXPECT_LT(pageX(*shelf, 0), -360);
  EXPECT_GT(pageX(*shelf, 0), -640);  // it glides
  advance(0.1f);
  EXPECT_EQ(shelf->getCurPageIndex(), 1);
  EXPECT_EQ(pageX(*shelf, 1), 0);
  EXPECT_THAT(dotsShown(*shelf), ElementsAre(false, true));

  // Beyond the last page it gives half a page at most, and is pulled back at once.
  drag({600, 650}, {20, 650});
  EXPECT_EQ(pageX(*shelf, 1), 0);
  press({600, 650});
  slide({590, 650});
  slide({100, 650});
  EXPECT_EQ(pageX(*shelf, 1), -320);
  release({100, 650});
  EXPECT_EQ(pageX(*shelf, 1), 0);
  EXPECT_EQ(shelf->getCurPageIndex(), 1);

  shelf->scrollToPage(2);
  shelf->scrollToPage(0);
  advance(0.25f);
  EXPECT_EQ(pageX(*shelf, 0), 0);
}

TEST_F(SpaPageControlTest, ASteepFirstMoveTakesTheToolAndAFlatOneSwipes) {
  const Ref<SpaPageControl> shelf = shelfOf(kShelf);
  SpaTool& sponge = *tools[0];
  int downs = 0;
  sponge.onToolDown = [&](SpaTool&, Vec2) { ++downs; };

  press({160, 600});
  slide({175, 590});  // 34 degrees
  EXPECT_TRUE(sponge.isDragged());
  slide({300, 400});
  EXPECT_EQ(pageX(*shelf, 0), 0);
  release({300, 400});
  EXPECT_FALSE(sponge.isDragged());
  EXPECT_EQ(downs, 1);

  press({160, 600});
  slide({175, 592});  // 28 degrees
  slide({100, 592});
  EXPECT_FALSE(sponge.isDragged());
  EXPECT_EQ(pageX(*shelf, 0), -75);
  release({100, 592});

  // On a shelf of one page any first move takes the tool.
  const Ref<SpaPageControl> single =
      shelfOf(plist("<array><array>" + tool("comb", "comb") + "</array></array>"));
  single->setPosition({320, 300});
  press({320, 300});
  slide({340, 300});
  EXPECT_TRUE(tools[0]->isDragged());
  release({340, 300});
}

TEST_F(SpaPageControlTest, AHiddenShelfTakesNoTouchAndLaysNothingOut) {
  const Ref<SpaPageControl> shelf = shelfOf(kShelf);
  const Ref<Node> holder = show(Node::create());
  holder->addChild(shelf->detach());
  holder->setVisible(false);

  shelf->addTool(SpaTool::create("blocks/tool_brush.png", "", ""), 5);
  frame();
  EXPECT_EQ(pageX(*shelf, 2), 0);  // it waits to be drawn
  drag({600, 650}, {100, 650});
  EXPECT_EQ(pageX(*shelf, 0), 0);

  holder->setVisible(true);
  frame();
  EXPECT_EQ(pageX(*shelf, 2), 1280);
  EXPECT_THAT(dotsShown(*shelf), ElementsAre(true, false, false));
  drag({600, 650}, {100, 650});
  EXPECT_LT(pageX(*shelf, 0), 0);
}

}  // namespace
