/*
 * Bakes a one-bone rig in a temporary folder, films one of its movements and reads the pixels
 * back. The bake must come before the resource directory is set, and both before the takes are
 * filmed.
 */
#include "engine/files/Files.h"
#include "tests/support/PixelTest.h"
#include "tests/tools/Workshop.h"
#include "tools/preview/Camera.h"

namespace preview {
namespace {

using Preview = PixelTest;

TEST_F(Preview, FilmsARigFromItsSources) {
  const bake::Workshop workshop;
  workshop.write("cart.svg",
                 R"(<svg><rect id="cart" x="100" y="200" width="20" height="20" fill="#f00"/></svg>)");
  workshop.write("cart.rig.json",
                 R"({"sheets": ["cart.svg"], "origin": [0, 0], "bones": ["cart"], "movements": [
    {"name": "rest", "show": ["*"]},
    {"name": "roll", "length": 1, "keys": {"cart": {"move": [[0, [0, 0]], [1, [80, 0], "linear"]]}}}]})");
  const Oven oven(workshop.assets(), workshop.root());
  oven.bakeSheetsAndFonts();
  engine::files::setResourceDirectory(oven.resources());

  // A pattern that matches no movement is a fault, while "ro*" picks "roll" and leaves out "rest".
  EXPECT_THROW(takesOf(oven, "cart.rig.json", {"fly"}), bake::BadSource);
  const std::vector<Take> takes = takesOf(oven, "cart.rig.json", {"ro*"});
  ASSERT_EQ(takes.size(), 1u);

  // The crop is the strip the square rolls through: its lower edge is at 200 + 20 = 220.
  const Camera camera{
      .frames = 3, .crop = engine::Rect{inWorld(100, 220), {100, 20}}, .backdrop = engine::kBlack};
  const std::vector<ContactSheet::Cell> cells = camera.film(takes[0]);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[1].caption, "0.50 s");
  for (int frame = 0; frame < 3; ++frame) {
    for (int stop = 0; stop < 3; ++stop) {
      // The linear move of 80 puts the square at 0, 40 and 80 in the three frames, so its middle
      // is at 10, 50 and 90.
      const int red = *cells[frame].picture.pixel(10 + 40 * stop, 10);
      EXPECT_EQ(red, stop == frame ? 255 : 0) << "frame " << frame << ", stop " << stop;
    }
  }
}

}  // namespace
}  // namespace preview
