/*
 * Bakes a sound font recipe with one fault put in at a time, and looks for the message that names
 * the faulty entry. The unchanged recipe comes last and must bake without a message, which shows
 * that the replaced fields caused the failures.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tests/tools/Workshop.h"

namespace bake {
namespace {

// Each case replaces fields of this recipe.
constexpr const char* kGoodFont = R"({"file": "a.fnt", "typeface": "dseg/DSEG7Classic-Bold.ttf", "size": 20,
  "characters": "01", "layers": [{"color": "#ffffff"}]})";

// The fault may lie in a field that stays: with "a.ttf" as the file, the recipe's own "size"
// becomes the unknown field.
const std::pair<const char*, const char*> kFaults[] = {
    {R"({"file": "a.otf"})", "file: ends in neither .fnt nor .ttf"},
    {R"({"file": "a.ttf"})", R"(font: unknown field "size")"},
    {R"({"typeface": "none.ttf"})", "none.ttf: cannot be read"},
    {R"({"typeface": "/dev/null"})", "is no TrueType font"},
    {R"({"size": 0})", "size: 0 is not above 0"},
    {R"({"characters": "1?"})", "characters: the typeface has no '?'"},
    {R"({"characters": "é"})", "characters: must be printable ASCII"},
    {R"({"layers": []})", R"(font: has no "layers")"},
    {R"({"layers": [{"color": ["#ffffff", "pink"]}]})", R"(layers[0]: "pink" is not a colour)"},
};

TEST(FontBaker, RejectsABadRecipeWithItsEntryAndWritesNothing) {
  const Workshop workshop;
  for (const auto& [fields, message] : kFaults) {
    Json recipe = Json::parse(kGoodFont);
    // Replaces top-level fields whole, so an empty "layers" leaves no layer of the good recipe
    // behind.
    recipe.update(Json::parse(fields));
    EXPECT_THAT(workshop.bake("a.font.json", recipe.dump()), testing::HasSubstr(message));
  }
  // Must come before the good bake, which writes resources.
  EXPECT_FALSE(fs::exists(workshop.resources()));
  EXPECT_EQ(workshop.bake("a.font.json", kGoodFont), "");
}

}  // namespace
}  // namespace bake
