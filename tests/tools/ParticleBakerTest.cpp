/*
 * Puts faulty emitters into a particle recipe beside a sound effect, and checks both the message
 * and that the sound effect is not written either. One fault must therefore hold back the whole
 * recipe.
 */
#include <gmock/gmock.h>

#include "tests/tools/Workshop.h"

namespace bake {
namespace {

TEST(ParticleBaker, NamesTheEntryAndTheReasonOfAFaultAndWritesNothing) {
  const Workshop workshop;
  // Bakes the sheet that the recipes draw on, so that "star" is a known piece and "moon" is not.
  ASSERT_EQ(workshop.bake("bits.svg", R"(<svg><rect id="star" width="9" height="9"/></svg>)"), "");

  const std::pair<std::string, const char*> faults[] = {
      {"{", "parse error"},
      {"", "bad.plist: has no emitter"},
      {R"({"like": "moons"})", R"(bad.plist, emitter 1: there is no style "moons")"},
      {R"({"life": 1, "pictures": ["star"]})", R"(emitter 1: has no "size")"},
      {R"({"like": "stars"}, {"like": "stars", "sped": 5})", R"(emitter 2: unknown field "sped")"},
      {R"({"like": "stars", "pictures": ["moon"]})", R"(there is no piece "moon")"},
      {R"({"like": "stars", "pictures": []})", "pictures: must name a piece"},
      {R"({"like": "stars", "life": 0})", "life: must be more than 0"},
      {R"({"like": "stars", "speed": [9, 1]})", "speed: must give the lesser number first"},
      {R"({"like": "stars", "count": "many"})", R"(count: "many" is not a number)"},
      {R"({"like": "stars", "loop": true})", "loop: needs a duration"},
  };
  for (const auto& [emitters, message] : faults) {
    SCOPED_TRACE(emitters);
    // The emitters go in as raw text, so a case can hold none, one or two of them, or break the
    // JSON itself.
    const std::string source = R"({"sheets": ["bits.svg"],
      "styles": {"stars": {"pictures": ["star"], "size": 9, "life": 1}},
      "effects": {"good.plist": [{"like": "stars"}], "bad.plist": [)" +
                               emitters + "]}}";
    EXPECT_THAT(workshop.bake("bad.particles.json", source), testing::HasSubstr(message));
    EXPECT_FALSE(fs::exists(workshop.resources() / "good.plist"));
  }
}

}  // namespace
}  // namespace bake
