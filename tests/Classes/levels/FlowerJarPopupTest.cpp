/*
 * Plays one flower game in its two forms, with every test run once for each row of kTwins. A popup
 * offers six flowers and wishes for three of them; the two sides are matched by display index,
 * which stands for the kind of flower. A right pick takes its wish out of getTargets(), and when
 * none is left a tap on the spoon stirs and completes the game. The fixture counts completions and
 * lists closings, so that a report made twice is noticed.
 */
#include <set>

#include "Classes/levels/LevelSounds.h"
#include "Classes/levels/minigames/beauty/MakeMaskPerfumeLayer.h"
#include "Classes/levels/minigames/beauty/MakePerfumeLayer.h"
#include "tests/autoplay/PlayTest.h"

namespace {

struct Twin {
  const char* name;
  const char* file;
  Ref<FlowerJarPopup> (*create)();
  const char* spoonSound;
  // Whether taps are still answered between the completion and the popup's leaving: a wrong flower
  // is then refused with a sound, and the close button works at once.
  bool takesTouchesWhenComplete;
  const char* flowerIn;  // the bone that shows the n-th flower in the bowl or jar

  // googletest prints a parameter with this operator, so a failed test shows the twin's name.
  friend std::ostream& operator<<(std::ostream& out, const Twin& twin) { return out << twin.name; }
};

const Twin kTwins[] = {
    {"Mask", "levels/level6/secondary_mask.ExportJson",
     []() -> Ref<FlowerJarPopup> { return MakeMaskPerfumeLayer::create(); }, "sounds/0008/putin.mp3", false,
     "bowl_flower_%d"},
    {"Perfume", "levels/level7/secondary_perfume.ExportJson",
     []() -> Ref<FlowerJarPopup> { return MakePerfumeLayer::create(); }, "sounds/public/pouring.mp3", true,
     "add_flower_%d"},
};

// A set drops duplicates, so a size of 3 also proves that the three flowers differ.
std::set<int> kindsOf(const std::vector<Bone*>& flowers) {
  std::set<int> kinds;
  for (const Bone* flower : flowers) kinds.insert(flower->displayIndex());
  return kinds;
}

class FlowerJarPopupTest : public PlayTest, public testing::WithParamInterface<Twin> {
 protected:
  FlowerJarPopupTest() {
    armatures().load(GetParam().file);
    popup = GetParam().create();
    popup->gameCompleteCallback = [this] { ++completions; };
    popup->closedCallback = [this](bool completed) { closings.push_back(completed); };
    popup->showInNode(scene(), 0);
    advance(2);
  }

  // Gives the first offered flower whose kind is still wished for, or with false the first whose
  // kind is not. The result of the search is dereferenced unchecked, so choice(true) needs an open
  // wish. After a right pick it moves on to another flower, because the wish has gone.
  const Bone& choice(bool askedFor) const {
    const std::set<int> wanted = kindsOf(popup->getTargets());
    return **std::ranges::find_if(popup->getChoices(), [&](const Bone* flower) {
      return wanted.contains(flower->displayIndex()) == askedFor;
    });
  }

  static void tapAndWait(const Bone& bone, float seconds = 1) {
    tap(::centreOf(bone));
    advance(seconds);
  }

  const Bone& tickOf(const Bone& wish) const {
    return *popup->getMainArmature()->bone(wish.name() + "_tick");
  }

  const Bone& spoon() const { return *popup->getMainArmature()->bone("spoon_1"); }

  // Ten seconds are enough for a movement that wrongly went on out of sight to finish and be
  // noticed. The wait after show() lets the popup come in.
  void closeAndReopen() {
    tapAndWait(*popup->getCloseBone(), 10);
    popup->show();
    advance(0.6f);
  }

  Ref<FlowerJarPopup> popup;
  int completions = 0;
  std::vector<bool> closings;
};

TEST_P(FlowerJarPopupTest, AsksForThreeOfSixDifferentFlowers) {
  std::set<std::set<int>> wishes;
  // One draw could not show that the wishes vary, so ten are collected and at least two must
  // differ.
  for (int draw = 0; draw < 10; ++draw) {
    const Ref<FlowerJarPopup> drawn = GetParam().create();
    EXPECT_THAT(kindsOf(drawn->getChoices()), testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(kindsOf(drawn->getTargets()).size(), 3u);
    wishes.insert(kindsOf(drawn->getTargets()));
  }
  EXPECT_GT(wishes.size(), 1u);
}

TEST_P(FlowerJarPopupTest, EachFlowerIsTickedOffTheWishAndShowsInTheBowlAsItGoesIn) {
  // This is a copy because getTargets() gets shorter with each pick, while the last wish has to be
  // looked at to the end.
  const std::vector<Bone*> wishes = popup->getTargets();
  for (int flower = 1; flower <= 3; ++flower) {
    SCOPED_TRACE(flower);
    const Bone& wanted = *popup->getTargets().front();
    const int kind = wanted.displayIndex();
    tapAndWait(**std::ranges::find(popup->getChoices(), kind, &Bone::displayIndex));

    EXPECT_EQ(tickOf(wanted).displayIndex(), 0);
    EXPECT_EQ(popup->getMainArmature()->bone(formatText(GetParam().flowerIn, flower))->displayIndex(), kind);
    if (flower < 3) {
      EXPECT_EQ(tickOf(*wishes.back()).displayIndex(), Bone::kNoDisplay) << "the last wish is still open";
    }
  }
}

TEST_P(FlowerJarPopupTest, RefusesAWrongFlowerAPickedOneAndAnEarlySpoon) {
  tapAndWait(choice(false));
  // The flower is held by reference, since asking choice(true) again after the tap would give a
  // different one.
  const Bone& picked = choice(true);
  tapAndWait(picked, 2);
  EXPECT_EQ(picked.opacity(), 0);
  tapAndWait(picked);
  tapAndWait(spoon(), 10);

  // Three of the taps are refused, the wrong flower, the picked one and the spoon, but just two of
  // them with the sound.
  EXPECT_EQ(sounds.timesPlayed(kWrongChoiceSound), 2);
  EXPECT_EQ(popup->getTargets().size(), 2u);
  EXPECT_EQ(completions, 0);
}

TEST_P(FlowerJarPopupTest, GoesOnFromTheMiddleOfAnyMovementAndReportsOnce) {
  for (int flower = 0; flower < 3; ++flower) {
    // Closing 0.05 s after the tap catches the flower on its way. The pick must still count, or
    // the spoon would not be ready after the three rounds.
    tapAndWait(choice(true), 0.05f);
    closeAndReopen();
    advance(1);
  }
  // The second tap comes while the spoon is already at work and must not start it again: its sound
  // is expected once.
  tapAndWait(spoon(), 0.1f);
  tapAndWait(spoon(), 0.1f);
  closeAndReopen();
  EXPECT_EQ(completions, 0) << "the spoon stirred while nobody could see it";

  advance(6);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(sounds.timesPlayed(GetParam().spoonSound), 1);
  const int refusals = sounds.timesPlayed(kWrongChoiceSound);
  tapAndWait(choice(false), 0.1f);
  EXPECT_EQ(sounds.timesPlayed(kWrongChoiceSound) - refusals, GetParam().takesTouchesWhenComplete ? 1 : 0)
      << "a flower tapped before the popup goes";

  closings.clear();
  // A popup that still takes touches obeys the button and has closed 0.9 s later; the other one
  // needs longer. With the button, disMiss() and the popup's own leaving all at play, there must
  // still be a single closing, reported as completed.
  tapAndWait(*popup->getCloseBone(), 0.5f);
  popup->disMiss();
  advance(0.4f);
  EXPECT_EQ(closings.size(), GetParam().takesTouchesWhenComplete ? 1u : 0u);
  advance(1);
  EXPECT_THAT(closings, testing::ElementsAre(true));
}

TEST_P(FlowerJarPopupTest, ATapThatClosesThePopupAlsoPicksTheFlowerUnderTheCloseButton) {
  Bone& close = *popup->getCloseBone();
  const Armature& jar = *popup->getMainArmature();
  // Lays the close button over a wanted flower. Both centres are taken into the jar's space, and
  // their difference is added to the position: with the flower at (300, 200) and the button at
  // (100, 500) the button moves by (200, -300).
  close.setPosition(close.position() + jar.toLocal(::centreOf(choice(true))) -
                    jar.toLocal(::centreOf(close)));
  tapAndWait(close);

  // The closing is reported as not completed, and two open wishes prove that the same tap also
  // reached the flower.
  EXPECT_THAT(closings, testing::ElementsAre(false));
  EXPECT_EQ(popup->getTargets().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Twins, FlowerJarPopupTest, testing::ValuesIn(kTwins));

}  // namespace
