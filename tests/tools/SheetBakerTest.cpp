/*
 * Bakes small SVG sheets and compares the index and the pixels that come out with values worked
 * out by hand; the packing of pictures into pages is tested by itself at the end. Sizes in the
 * index's boxes are in the sheet's units, and pixels are twice as many unless a density says
 * otherwise. Faulty sheets must name the entry and leave no resources behind.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "tests/tools/Workshop.h"
#include "tools/bake/Packing.h"

namespace bake {
namespace {

using engine::Color;
using engine::Image;
using testing::HasSubstr;

std::string svg(const std::string& body) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 960">)" + body + "</svg>";
}

class SheetBaker : public testing::Test {
 protected:
  // The sheet lies in a subfolder, so its atlas must land in the same subfolder of "atlases", and
  // relative includes start from "room".
  Json atlas(const std::string& body) {
    EXPECT_EQ(workshop.bake("room/sheet.svg", svg(body)), "");
    return Json::parse(std::ifstream(workshop.resources() / "atlases/room/sheet.atlas"));
  }

  Image picture(const std::string& file) { return Image::load(workshop.resources() / file).value(); }

  // "pixels" holds x, y, width and height on the page that "page" numbers. The middle is read
  // because it is farthest from softened edges.
  Color middleOf(const Json& atlas, const std::string& id) {
    const Json& piece = atlas["pieces"][id];
    const std::vector<int> pixels = piece["pixels"];
    return picture(atlas["pages"][piece["page"].get<int>()])
        .at(pixels[0] + pixels[2] / 2, pixels[1] + pixels[3] / 2);
  }

  Workshop workshop;
};

TEST_F(SheetBaker, CropsEachPieceWhereverItLiesAndDrawsItAlone) {
  // "far" and "over" cover the same spot, so blue in the picture of "far" would mean that the two
  // were drawn together. "inner" lies within a piece and is none itself, hence three pieces.
  const Json index = atlas(R"x(<g transform="translate(-3000 5000)" fill="#f00">
      <g id="far" opacity=".2"><rect id="inner" x="10" y="20" width="30" height="40"/></g>
      <rect id="over" x="10" y="20" width="30" height="40" fill="#00f"/></g>
    <rect id="boxed" data-box="0 0 100 15" x="10" y="5" width="20" height="500"/>)x");

  const Json& pieces = index["pieces"];
  EXPECT_EQ(pieces.size(), 3u);
  // The group's shift counts: 10 - 3000 = -2990 and 20 + 5000 = 5020. The width of 30 takes 60
  // pixels.
  EXPECT_EQ(pieces["far"]["box"], Json({-2990, 5020, 30, 40}));
  EXPECT_EQ(pieces["far"]["pixels"][2], 60);
  // Colours are premultiplied: an opacity of 0.2 gives an alpha of 51, and full red shrinks to 51
  // with it.
  EXPECT_EQ(middleOf(index, "far"), (Color{51, 0, 0, 51}));
  EXPECT_EQ(middleOf(index, "over"), (Color{0, 0, 255, 255}));
  EXPECT_EQ(pieces["boxed"]["box"], Json({0, 0, 100, 15}));
  // The box ends at y = 15, so of the height of 500 only 5 to 15 remains as ink.
  EXPECT_EQ(pieces["boxed"]["ink"], Json({10, 5, 20, 10}));
}

TEST_F(SheetBaker, BakesAPieceOfLowDensityWithFewerPixelsAtTheSameSize) {
  const Json index =
      atlas(R"(<g data-density="1.5"><rect id="soft" data-box="10 20 40 60" width="99" height="99"/></g>)");
  EXPECT_EQ(index["pieces"]["soft"]["ink"], Json({10, 20, 40, 60}));
  // 60 high at a density of 1.5 makes 90 pixels instead of 120; the ink above stays in units of
  // the sheet.
  EXPECT_EQ(index["pieces"]["soft"]["pixels"][3], 90);
}

TEST_F(SheetBaker, KeepsAllOfAWideBlur) {
  const Json index = atlas(R"x(<filter id="soft" x="-1" y="-1" width="3" height="3">
    <feGaussianBlur stdDeviation="12"/></filter><rect id="glow" width="80" height="80" filter="url(#soft)"/>)x");
  // The square is 80 wide, so more than 130 means that over 25 of blur, two deviations of 12, is
  // kept on either side.
  EXPECT_GT(index["pieces"]["glow"]["box"][2], 130);
}

TEST_F(SheetBaker, GivesASinglePictureItsWholeBox) {
  const Json index =
      atlas(R"(<rect id="box" data-file="ui/box.png" data-box="0 0 50 20" width="5" height="5"/>)");
  // A piece with a file of its own takes no room in the atlas.
  EXPECT_TRUE(index["pages"].empty());
  const Image box = picture("ui/box.png");
  EXPECT_EQ(std::pair(box.width, box.height), std::pair(100, 40));
  // The square of 5 fills pixels 0 to 9 each way, so (9, 9) is its last pixel and (10, 10) the
  // first clear one.
  EXPECT_EQ(box.at(9, 9), engine::kBlack);
  EXPECT_EQ(box.at(10, 10), engine::kClear);
}

TEST_F(SheetBaker, TakesALibraryOnceByHoweverManyWaysItIsIncluded) {
  // The two libraries include each other, and the sheet names one of them by a relative path and
  // by one from the root of the assets. Each must still be taken once, or the reading would not
  // end and ids would clash.
  workshop.write("kit/palette.svg", svg(R"(<defs><xi:include href="shapes.svg"/>
    <linearGradient id="green"><stop stop-color="#0f0"/></linearGradient></defs>)"));
  workshop.write("kit/shapes.svg", svg(R"x(<defs><xi:include href="palette.svg"/></defs>
    <rect id="tile" width="9" height="9" fill="url(#green)"/>)x"));
  const Json index =
      atlas(R"(<defs><xi:include href="../kit/shapes.svg"/><xi:include href="/kit/shapes.svg"/></defs>
    <use id="floor" href="#tile"/>)");

  EXPECT_EQ(index["includes"], Json::array({"kit/shapes.svg", "kit/palette.svg"}));
  // The library's "tile" can be used here but is not baked as a piece of this sheet.
  EXPECT_EQ(index["pieces"].size(), 1u);
  EXPECT_EQ(middleOf(index, "floor"), (Color{0, 255, 0, 255}));
}

TEST_F(SheetBaker, NamesTheEntryAndTheReasonOfAFaultAndWritesNothing) {
  workshop.write("kit.svg", svg(R"(<defs><g id="shared"/></defs>)"));
  const std::pair<const char*, const char*> faults[] = {
      {"\n<g>", "bad.svg:2: broken XML"},
      {R"(<g id="good"/>)", R"(bad.svg:1: the id "good" is taken by bad.svg:1)"},
      {R"(<xi:include href="kit.svg"/><g id="shared"/>)",
       R"(kit.svg:1: the id "shared" is taken by bad.svg:1)"},
      {R"(<xi:include href="gone.svg"/>)", R"(includes "gone.svg", which is no file)"},
      {R"(<xi:include href="../assets/kit.svg"/>)", "which is no file in the assets"},
      {R"(<use href="#gone"/>)", R"(bad.svg:1: nothing has the id "gone")"},
      {R"x(<rect fill="url(#gone)"/>)x", R"(nothing has the id "gone")"},
      {R"(<g id="void"/>)", "void: renders empty"},
      {R"(<rect id="cut" data-box="50 50 9 9" width="9" height="9"/>)", "cut: renders empty"},
      {R"(<rect id="odd" data-box="0 0 9" width="9" height="9"/>)", "odd: data-box is not"},
      {R"(<rect id="long" width="2100" height="9"/>)", "long: is more than 2044 points across"},
      {R"(<rect id="out" data-file="../out.png" width="9" height="9"/>)", "../out.png: is not a path inside"},
  };
  for (const auto& [body, message] : faults) {
    SCOPED_TRACE(body);
    // The good piece comes first and has a file of its own, so a baker that wrote as it went would
    // leave good.png behind.
    const std::string good = R"(<rect id="good" data-file="good.png" width="9" height="9"/>)";
    EXPECT_THAT(workshop.bake("bad.svg", svg(good + body)), HasSubstr(message));
    EXPECT_FALSE(fs::exists(workshop.resources()));
  }
}

// Whether some texel of the second mip level, or its neighbour, would hold both.
bool bleed(const PixelRect& a, const PixelRect& b) {
  // Works on one axis. A texel of that level spans 4 pixels: a picture at 0 with a size of 10 ends
  // in texel 9 / 4 = 2, so one that starts at 12, in texel 3, is too near, and one that starts at
  // 16, in texel 4, is not.
  const auto near = [](int startA, int sizeA, int startB, int sizeB) {
    return (startA + sizeA - 1) / 4 + 1 >= startB / 4 && (startB + sizeB - 1) / 4 + 1 >= startA / 4;
  };
  // Pictures that are near on one axis only can't share a texel.
  return near(a.x, a.width, b.x, b.width) && near(a.y, a.height, b.y, b.height);
}

TEST(Packing, FillsOnePageTightlyAndKeepsNeighboursApart) {
  std::vector<Bitmap> pictures;
  double area = 0;
  for (int i = 0; i < 100; ++i) {
    // Gives a fixed mix of widths from 40 to 290 and heights from 40 to 272. The reference holds
    // only until the next picture is added, as the vector may move.
    const Bitmap& picture = pictures.emplace_back(40 + i * 37 % 251, 40 + i * 91 % 233);
    area += picture.width() * picture.height();
  }
  const Packing packing = pack(pictures);
  ASSERT_EQ(packing.pages.size(), 1u);
  EXPECT_GT(area / packing.pages[0].width() / packing.pages[0].height(), 0.8);
  for (size_t i = 0; i < pictures.size(); ++i) {
    // Places are in the order of the pictures. The test is symmetric, so each pair is tried once.
    for (size_t j = 0; j < i; ++j) ASSERT_FALSE(bleed(packing.places[i].pixels, packing.places[j].pixels));
  }
}

TEST(Packing, StartsAnotherPageWhenOneIsFull) {
  const Bitmap pictures[] = {{kMaxPictureSide, 2100}, {2100, 2100}};
  const Packing packing = pack(pictures);
  ASSERT_EQ(packing.pages.size(), 2u);
  // Pages are looked up through the places, so their order doesn't matter. The widest picture
  // needs the full side of a page; the other page shrinks to its picture and the padding on both
  // sides.
  EXPECT_EQ(packing.pages[packing.places[0].page].width(), kMaxPageSide);
  EXPECT_EQ(packing.pages[packing.places[1].page].width(), 2100 + 2 * kPagePadding);
}

}  // namespace
}  // namespace bake
