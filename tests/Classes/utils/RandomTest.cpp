/*
 * Checks the game's sources of chance: a fixed seed makes them repeat, bounds are inclusive, and
 * distinct numbers come out sorted. The seed is set before the first draw, since the sequences
 * depend on it and on the order of the draws.
 */
#include <gmock/gmock.h>

#include <set>

#include "Classes/utils/MathUtil.h"
#include "Classes/utils/QVUtility.h"
#include "engine/core/Chance.h"

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Ne;
using testing::Pointwise;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

// What each source of chance gives first after a launch.
std::vector<std::vector<int>> drawsOfARun(std::uint32_t seed) {
  engine::fixChance(seed);
  // Seeding from the clock comes after fixing chance and must not undo it, or two runs with the
  // same seed would differ.
  QVUtility::seedFromClock();
  std::vector<int> picked;
  randomDistinctInts(8, 1, 100, picked);
  std::vector<int> shuffled{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  MathUtil::randomShuffleStdVector(shuffled);
  return {picked, shuffled, {QVUtility::getRandNum(100000), QVUtility::getRandNum(100000)}};
}

TEST(Random, FixedChanceRepeatsEverySourceAndAnotherSeedChangesEach) {
  const auto first = drawsOfARun(7);
  EXPECT_EQ(drawsOfARun(7), first);
  // Compared source by source, so one source that ignored the seed would fail even if the others
  // changed.
  EXPECT_THAT(drawsOfARun(8), Pointwise(Ne(), first));
  EXPECT_THAT(first[1], UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST(Random, BothBoundsComeOutAndNothingBeyond) {
  // With a fixed seed the 200 draws are the same on each run, so the test cannot fail by bad luck.
  engine::fixChance(1);
  std::set<int> plain;
  std::set<int> reseeded;
  for (int i = 0; i < 200; ++i) {
    plain.insert(randomInt(-1, 1));
    reseeded.insert(QVUtility::getRandNum(6, 8));
  }
  EXPECT_THAT(plain, ElementsAre(-1, 0, 1));
  EXPECT_THAT(reseeded, ElementsAre(6, 7, 8));
}

TEST(Random, DistinctIntsAscendAndNeverOutnumberTheirRange) {
  // The 99 lies outside the range and has to be gone afterwards: the output is replaced, not
  // appended to.
  std::vector<int> out{99};
  randomDistinctInts(8, 1, 16, out);
  EXPECT_THAT(out, AllOf(SizeIs(8), Each(AllOf(Ge(1), Le(16)))));
  // Looks for a neighbour that is not strictly greater, which rules out both disorder and
  // duplicates.
  EXPECT_EQ(std::ranges::adjacent_find(out, std::greater_equal()), out.end());

  // Nine numbers are asked of a range of three, so the whole range comes back. A negative count
  // below gives none.
  randomDistinctInts(9, 1, 3, out);
  EXPECT_THAT(out, ElementsAre(1, 2, 3));
  randomDistinctInts(-1, 1, 3, out);
  EXPECT_THAT(out, IsEmpty());
}

}  // namespace
