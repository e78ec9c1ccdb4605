/*
 * Checks how design coordinates, laid out for 640 by 960, are mapped onto screens of other shapes,
 * and how one node is placed beside another. The first test derives each expected point from the
 * margin that a screen adds around the design area; the second works from the edges of the two
 * nodes.
 */
#include "Classes/utils/AdapterScreen.h"

#include "Classes/utils/QVVisibleRect.h"
#include "tests/support/GameTest.h"

namespace {

using ScreenAdaptation = GameTest;

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return distance(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.01f;
}

TEST_F(ScreenAdaptation, CentresTheDesignAreaAndPinsToEdgesOnAnyScreen) {
  // The margin is what a screen shows beyond the design on each side, in design units. For 1080 by
  // 1920 the scale is 1080 / 640 = 1.6875, the height 1920 / 1.6875 = 1137.78, and (1137.78 - 960)
  // / 2 = 88.889.
  const std::pair<Size, Vec2> cases[] = {
      {{1280, 1920}, {0, 0}}, {{1080, 1920}, {0, 88.889f}}, {{1536, 2048}, {40, 0}}};
  for (const auto& [frame, margin] : cases) {
    SCOPED_TRACE(frame.width);
    useScreen(frame);
    const Vec2 corner = Vec2{640, 960} + margin * 2;
    const auto real = &QVVisibleRect::getRealPositionForDesignPosition;

    EXPECT_THAT(QVVisibleRect::getPointOfSceneRightUp(), IsAt(corner.x, corner.y));
    EXPECT_THAT(screenCentre(), IsAt(corner.x / 2, corner.y / 2));
    EXPECT_THAT(_G_GetPosition(10, 20, kBorderLeft, kBorderBottom), IsAt(10, 20));
    EXPECT_THAT(_G_GetPosition(10, 20, kBorderRight, kBorderTop), IsAt(corner.x - 10, corner.y - 20));
    // Borders given for the wrong axis count as left and bottom.
    EXPECT_THAT(_G_GetPosition(10, 20, kBorderTop, kBorderLeft), IsAt(10, 20));
    EXPECT_THAT(real({320, 480}, false, false, false, false), IsAt(corner.x / 2, corner.y / 2));
    EXPECT_THAT(real({10, 20}, false, true, true, true), IsAt(10, 20));
    EXPECT_THAT(real({640, 960}, true, true, false, true), IsAt(corner.x, corner.y));
  }
}

TEST_F(ScreenAdaptation, PlacesANodeAGapAwayFromAnother) {
  // With its anchor a quarter in, the reference spans x 175 to 275 and y 290 to 330.
  Node reference;
  reference.setContentSize({100, 40});
  reference.setAnchor({0.25f, 0.25f});
  reference.setPosition({200, 300});
  Node node;
  node.setContentSize({20, 10});
  node.setAnchor({0, 1});

  const auto placed = [&](kRelativeLocationType where) {
    AdapterScreen::setPositionByNode(&node, &reference, 5, where);
    return node.position();
  };
  // The gap lies between edges, not anchors: the node's right edge is at 175 - 5 = 170, so its
  // left anchor is at 150. The other axis takes over the reference's own coordinate.
  EXPECT_THAT(placed(kRelativeLeft), IsAt(150, 300));
  EXPECT_THAT(placed(kRelativeRight), IsAt(280, 300));
  // The node's anchor is on its top edge: 330 + 5 + 10 = 345.
  EXPECT_THAT(placed(kRelativeAbove), IsAt(200, 345));
  EXPECT_THAT(placed(kRelativeBelow), IsAt(200, 285));
  // A value that names no side puts the node at the origin instead of leaving it where it was.
  EXPECT_THAT(placed({}), IsAt(0, 0));
}

}  // namespace
