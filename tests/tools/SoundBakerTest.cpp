/*
 * Bakes lists of sounds with one doubtful recipe each and checks the complaint, the files left
 * behind and the bytes made. Recipes are spliced into the JSON as raw text, so they must be
 * well-formed fields.
 */
#include <gmock/gmock.h>

#include "tests/tools/Workshop.h"

using namespace bake;
using namespace testing;

namespace {

// The recipe is that of "bad.mp3", which follows a good sound.
std::string bakeAfterGoodSound(const Workshop& workshop, const std::string& recipe) {
  return workshop.bake("a.sounds.json", R"({"parts": "parts.json", "sounds": [
      {"file": "good.mp3", "synth": "0.1 sine 440"}, {"file": "bad.mp3", )" +
                                            recipe + "}]}");
}

TEST(SoundBaker, RejectsABadRecipeWithItsSoundAndTheReasonAndWritesNothing) {
  // Each reason is a part of the complaint. "snake" is a part that mixes in itself, and the third
  // bar of limping.abc has three quarter notes where the metre asks for four.
  const std::pair<std::string, std::string> cases[] = {
      {R"("gain": -3)", "needs one of"},
      {R"("synth": "0.1 sine 440", "say": "Hello")", "needs one of"},
      {R"("mix": [{"synth": "0.1 sine 440", "fadein": 1}])", "fadein"},
      {R"("synth": "0.1 sine 440", "at": [0, -1])", "-1 is not from"},
      {R"("use": "nothing")", "no part \"nothing\""},
      {R"("use": "snake")", "uses itself"},
      {R"("synth": "sine 440")", "length"},
      {R"("synth": "0.1 sine 440", "effects": "lowpass many")", "sox"},
      {R"("synth": "0.1 sine 440", "effects": "vol 0")", "silent"},
      {R"("synth": "0.5 sine 440", "loop": 1)", "gap"},
      {R"("notes": "ceg")", "instrument"},
      {R"("score": "limping.abc")", "Bar 2"},
  };
  const Workshop workshop;
  workshop.write("parts.json", R"({"snake": {"mix": [{"use": "snake"}]}})");
  workshop.write("limping.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDEF|GAB|cdef|\n");

  for (const auto& [recipe, reason] : cases) {
    SCOPED_TRACE(recipe);
    // The complaint must open with the faulty sound, not with the good one before it.
    EXPECT_THAT(bakeAfterGoodSound(workshop, recipe), AllOf(StartsWith("bad.mp3"), HasSubstr(reason)));
    EXPECT_FALSE(fs::exists(workshop.resources()));
  }
}

TEST(SoundBaker, TextsOfARecipeRunNothingAndWriteNoFile) {
  const Workshop workshop;
  workshop.write("parts.json", "{}");
  // A full path, so the file would be found wherever a command ran.
  const std::string trap = workshop.root() / "trap.wav";

  EXPECT_NE(bakeAfterGoodSound(workshop, R"("synth": "0.1 sine 440; touch )" + trap + '"'), "");
  EXPECT_NE(bakeAfterGoodSound(workshop, R"("synth": "0.1 sine 440", "effects": ")" + trap + '"'), "");
  // Once the JSON is read, each \" is a plain quote, which would end a quoted string in a Scheme
  // expression and start a new one.
  const std::string breakOut = R"x(Hi\")) (system \"touch )x" + trap + R"x(\") (list (list \")x";
  // Unlike the two above, this recipe must bake: the odd text is nothing but words to say.
  EXPECT_EQ(bakeAfterGoodSound(workshop, R"("say": ")" + breakOut + '"'), "");
  EXPECT_FALSE(fs::exists(trap));
}

TEST(SoundBaker, BakesTheSameBytesEveryTime) {
  // Noise and scattering are where chance could enter. Each call has a folder of its own, so the
  // second can't reuse results of the first.
  const auto bakeOnce = [] {
    const Workshop workshop;
    EXPECT_EQ(workshop.bake("a.sounds.json", R"({"sounds": [{"file": "a.mp3", "mix": [
        {"synth": "0.05 pinknoise", "scatter": {"count": 9, "over": 0.5, "spread": 6}},
        {"notes": "ceg", "instrument": 9},
        {"say": "Hello!"}]}]})"),
              "");
    // The resources stand in as the job's assets, so that it can read a baked file. This must
    // happen before the workshop is destroyed with its folder.
    return Job("", workshop.resources(), "").read("a.mp3");
  };
  // Compared as a bool, so a failure doesn't print two whole sound files.
  EXPECT_TRUE(bakeOnce() == bakeOnce());
}

}  // namespace
