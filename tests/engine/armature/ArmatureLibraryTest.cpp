/*
 * Checks how armature files are loaded, replaced and unloaded, at once and in the background. Two
 * files define an armature of the same name, which shows whose version holds at any time.
 * Background loads move on only with the engine's steps, so a test can act between a request and
 * its completion, and the fixture collects the progress reported.
 */
#include <nlohmann/json.hpp>

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "tests/engine/armature/ArmatureFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kStepsToLoad = 5;

class ArmatureLibraryTest : public ArmatureFixture {
 protected:
  void loadInBackground(const std::string& path) {
    armatures().loadInBackground(path, [this](float fraction) { progress.push_back(fraction); });
  }

  // Both files call their armature "House", so a bone that only the shed has tells them apart.
  static bool isShed() { return Armature::create("House")->findBone("pot_1") != nullptr; }

  // The house's file with one value replaced.
  static std::string damagedAt(const char* where, const nlohmann::json& value) {
    nlohmann::json file = nlohmann::json::parse(*files::read(kHouse));
    // Here at() throws if the path isn't in the file, so a mistyped path can't pass for damage.
    file.at(nlohmann::json::json_pointer(where)) = value;
    return file.dump();
  }

  std::vector<float> progress;
};

TEST_F(ArmatureLibraryTest, TexturesAndFramesGoWithTheLastInstanceOfAnUnloadedFile) {
  ASSERT_TRUE(armatures().load(kHouse));
  Ref<Armature> house = Armature::create("House");
  armatures().unload(kHouse);
  EXPECT_EQ(armatures().find("House"), nullptr);

  // Its file is unloaded and its name no longer found, but the living instance must still play and
  // keep its texture and frames.
  house->play("garden");
  EXPECT_GT(Texture::bytesInUse(), 0u);
  EXPECT_NE(frames().find("door.png"), nullptr);

  house = nullptr;
  // What the last instance held is looked at one step after it is let go.
  step();
  EXPECT_EQ(Texture::bytesInUse(), 0u);
  EXPECT_EQ(frames().find("door.png"), nullptr);
}

TEST_F(ArmatureLibraryTest, OfTwoFilesWithOneArmatureNameTheLaterHolds) {
  loadInBackground(kHouse);
  // The house was asked for first but is completed only in the steps below. The shed has to hold
  // all the same, so the order of the requests counts and not that of completion. Unloading the
  // shed brings the house back.
  armatures().load(kShed);
  step(kStepsToLoad);
  EXPECT_TRUE(isShed());
  armatures().unload(kShed);
  EXPECT_FALSE(isShed());
}

TEST_F(ArmatureLibraryTest, EveryFileCountsTowardsCompletionEvenIfItFailsOrIsUnloaded) {
  // Four requests make quarters: the missing file, the shed unloaded while it waits and the house
  // asked for twice each count as one.
  for (const char* path : {kHouse, "Missing.ExportJson", kShed, kHouse}) loadInBackground(path);
  armatures().unload(kShed);
  EXPECT_TRUE(progress.empty());
  EXPECT_FALSE(armatures().isLoaded(kHouse));

  step(kStepsToLoad);
  EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1));
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Missing.ExportJson")));
  EXPECT_FALSE(isShed());

  progress.clear();
  // A finished batch is forgotten, so two new requests count in halves, although the house is
  // loaded already.
  loadInBackground(kShed);
  loadInBackground(kHouse);
  step(kStepsToLoad);
  EXPECT_THAT(progress, ElementsAre(0.5f, 1));
}

TEST_F(ArmatureLibraryTest, ADamagedFileIsOneProblemAndAnEmptyResult) {
  // Apart from the first three, each case changes one value of the good file, so nothing else can
  // be the reason for its failure.
  const std::string damages[] = {
      "",
      "[1, 2]",
      files::read(kHouse)->substr(0, 900),
      damagedAt("/armature", 2),
      damagedAt("/frames/0", 1),
      damagedAt("/atlases/0", "damaged.atlas"),
      damagedAt("/rigs/1/bones", "none"),
      damagedAt("/rigs/1/bones/1/parent", 2),
      damagedAt("/rigs/1/bones/1/parent", 99),
      damagedAt("/rigs/1/bones/0/display", 1),
      damagedAt("/rigs/1/bones/0/displays/0/atlas", -1),
      damagedAt("/rigs/1/bones/0/displays/0/piece", "roof"),
      damagedAt("/rigs/1/bones/7/displays/0/rig", 1),
      damagedAt("/rigs/1/movements", nlohmann::json::array()),
      damagedAt("/rigs/1/movements/0/length", -1),
      damagedAt("/rigs/1/movements/0/show/0", 99),
      damagedAt("/rigs/1/movements/0/events/0/1", 99),
      damagedAt("/rigs/1/movements/1/keys/0/bone", 99),
      damagedAt("/rigs/1/movements/1/keys/0/rotate/0", 5),
      damagedAt("/rigs/1/movements/1/keys/1/display/0/1", 3),
  };
  for (const std::string& damage : damages) {
    // The difference of the addresses is the index of the damage, which a failure message then
    // shows.
    SCOPED_TRACE(&damage - damages);
    const std::string path = writeFile("damaged.ExportJson", damage);
    EXPECT_FALSE(armatures().load(path));
    // Exactly one problem is expected. The text stops at the dot so that it fits both
    // damaged.ExportJson and damaged.atlas.
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("damaged.")));

    progress.clear();
    // The same file goes through the background path, which must report it once too, and still
    // count it as complete.
    loadInBackground(path);
    step(kStepsToLoad);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("damaged.")));
    EXPECT_THAT(progress, ElementsAre(1));
    EXPECT_EQ(armatures().find("House"), nullptr);
  }
}

}  // namespace
}  // namespace engine
