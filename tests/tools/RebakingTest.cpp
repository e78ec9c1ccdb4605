// Builds a small project of assets with the real CMake rules and the real baker.
#include <gmock/gmock.h>

#include <regex>
#include <sstream>

#include "tests/support/Sandbox.h"
#include "tests/tools/Workshop.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Width is a parameter because 0 gives a sheet that parses but has a piece with nothing to draw.
std::string sheet(int width, const std::string& defs = "") {
  return R"(<svg><defs>)" + defs + R"(</defs><rect id="bit" height="9" width=")" + std::to_string(width) +
         R"("/></svg>)";
}

// `name` is used twice, for the sheet the effect draws from and for the file it makes, so each
// effect depends on one sheet only.
std::string effect(const std::string& name) {
  return R"({"sheets": [")" + name + R"(.svg"], "effects": {")" + name +
         R"(.plist": [{"pictures": ["bit"], "size": 9, "life": 1}]}})";
}

class Rebaking : public testing::Test {
 protected:
  // Two separate chains of use: palette, kit, shop and the shop's particles; room and the room's
  // particles. An edit in one must leave the other alone. The first build bakes all six sources,
  // so each test starts from a finished build.
  void SetUp() override {
    workshop.write("palette.svg", "<svg/>");
    workshop.write("kit.svg", R"(<svg><defs><xi:include href="palette.svg"/></defs></svg>)");
    workshop.write("shop.svg", sheet(9, R"(<xi:include href="kit.svg"/>)"));
    workshop.write("room.svg", sheet(9));
    workshop.write("shop.particles.json", effect("shop"));
    workshop.write("room.particles.json", effect("room"));
    std::ofstream(workshop.root() / "CMakeLists.txt")
        << "cmake_minimum_required(VERSION 3.25)\nproject(Fixture NONE)\n"
        << "include(" << fs::path(VELUNIA_BAKE_RULES) << ")\n"
        << "bake_assets(resources BAKER " << fs::path(bakedResources()).replace_filename("bake") << " FROM "
        << workshop.assets() << " INTO " << workshop.resources() << ")\n";
    ASSERT_TRUE(run("cmake -S . -B build -G Ninja")) << output;
    ASSERT_EQ(build().size(), 6u);
  }

  // The shell sends both output streams to one file, which the next run overwrites, so `output`
  // tells of the last command only. It is read whether or not the command succeeded, since
  // failures are checked by their text.
  bool run(const std::string& command) {
    const std::string line = "cd '" + workshop.root().string() + "' && " + command + " >output 2>&1";
    const bool succeeded = std::system(line.c_str()) == 0;
    output = (std::ostringstream() << std::ifstream(workshop.root() / "output").rdbuf()).str();
    return succeeded;
  }

  // The sources that were baked.
  std::vector<std::string> build() {
    // An expectation, not an assertion: gtest's assertions return without a value and can't stand
    // in a function that returns one.
    EXPECT_TRUE(run("cmake --build build")) << output;
    const std::regex baking(R"(Baking (\S+))");
    // Takes the first group of each match, the name after "Baking", so a build that bakes nothing
    // gives an empty list.
    return {std::sregex_token_iterator(output.begin(), output.end(), baking, 1), {}};
  }

  // File times are coarse, so the edit is dated exactly: later than all that was built before it.
  void edit(const std::string& source, const std::string& text) {
    workshop.write(source, text);
    fs::last_write_time(workshop.assets() / source, fs::file_time_type::clock::now());
  }

  Workshop workshop;
  std::string output;
};

TEST_F(Rebaking, BakesOnlyWhatUsesAnEditedSheet) {
  EXPECT_THAT(build(), IsEmpty());

  edit("room.svg", sheet(20));
  EXPECT_THAT(build(), UnorderedElementsAre("room.svg", "room.particles.json"));

  // The palette is reached from the particles only through kit and shop, so this shows that a
  // change passes along the whole chain.
  edit("palette.svg", "<svg><defs/></svg>");
  EXPECT_THAT(build(), UnorderedElementsAre("palette.svg", "kit.svg", "shop.svg", "shop.particles.json"));
  EXPECT_THAT(build(), IsEmpty());
}

TEST_F(Rebaking, StopsAtABadSheetUntilItIsMended) {
  edit("room.svg", sheet(0));
  // The second attempt shows that a failed bake doesn't count as done: with no further edit, the
  // build must try again and fail the same way.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(run("cmake --build build"));
    EXPECT_THAT(output, HasSubstr("room.svg: bit: renders empty"));
  }

  // This is the very text of the set-up, yet it is baked again, because the file's time counts and
  // not its content.
  edit("room.svg", sheet(9));
  EXPECT_THAT(build(), UnorderedElementsAre("room.svg", "room.particles.json"));
}

}  // namespace
}  // namespace bake
