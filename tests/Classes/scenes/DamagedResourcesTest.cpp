// A level whose files are missing or damaged takes the child back to a map that answers, and a missing font
// leaves its texts out rather than the screen black. Each case plays on a copy of the resources with one file
// damaged.
#include <filesystem>
#include <fstream>

#include "Classes/GameTables.h"
#include "Classes/levels/Level1.h"
#include "Classes/levels/Level2.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/files/Files.h"
#include "tests/Classes/scenes/MenuTest.h"

using testing::Contains;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

constexpr float kIntoALevel = 4.5f;  // the zoom, the fades and the loading between

class DamagedResources : public MenuTest {
 protected:
  // Links every resource into a folder of its own, and then puts `change` to the file at `path` there.
  static void damage(const std::string& path, const std::function<std::string(std::string)>& change) {
    const fs::path copy = files::writableDirectory() + "resources";
    fs::create_directory(copy);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(bakedResources())) {
      const fs::path place = copy / fs::relative(entry.path(), bakedResources());
      if (entry.is_directory()) {
        fs::create_directories(place);
      } else {
        fs::create_symlink(entry.path(), place);
      }
    }
    const std::string bytes = files::tryRead(bakedResources() + "/" + path).value_or("");
    fs::remove(copy / path);
    if (const std::string changed = change(bytes); !changed.empty()) std::ofstream(copy / path) << changed;
    files::setResourceDirectory(copy);
  }

  static void openMap() {
    for (const std::string& file : LEVEL_RESOURCE_LISTS.map) armatures().load(file);
    director().replaceScene(MapScene::createScene());
    step();
  }

  static std::string deleted(const std::string&) { return ""; }
  static std::string cut(const std::string& bytes) { return bytes.substr(0, bytes.size() / 3); }
};

// A PNG whose header claims 60000 by 60000 pixels.
std::string huge(std::string bytes) {
  constexpr size_t kWidthAt = 16;
  for (const size_t at : {kWidthAt, kWidthAt + 4}) bytes.replace(at, 4, "\x00\x00\xea\x60", 4);
  return bytes;
}

TEST_F(DamagedResources, ALevelThatCannotBeBuiltLeadsBackToAMapThatAnswers) {
  const struct {
    const char* path;
    std::function<std::string(std::string)> change;
  } damages[] = {
      {"levels/level1/level_1.ExportJson", cut},
      {"atlases/level1/aisle.0.png", deleted},
      {"atlases/level1/aisle.0.png", cut},
      {"atlases/level1/aisle.0.png", huge},
  };
  for (const auto& d : damages) {
    SCOPED_TRACE(d.path);
    damage(d.path, d.change);
    openMap();
    tapWidget("btn_level1");
    advance(2 * kIntoALevel);
    EXPECT_THAT(takeProblems(), Contains(HasSubstr(d.path)));
    ASSERT_EQ(shown<MapScene>(), 1);

    tapWidget("btn_level2");
    advance(kIntoALevel);
    EXPECT_EQ(shown<Level2>(), 1);
    fs::remove_all(files::writableDirectory() + "resources");
  }
}

TEST_F(DamagedResources, AMissingOrCutFontLeavesOutItsTextsAndThePlayGoesOn) {
  for (const auto& change : {deleted, cut}) {
    damage("fonts/Quicksand-Bold.ttf", change);
    openMap();
    ASSERT_EQ(shown<MapScene>(), 1);
    EXPECT_EQ(scene().find<Text>("total_heart_text")->text(), "0");

    tapWidget("btn_level1");
    advance(kIntoALevel);
    EXPECT_EQ(shown<Level1>(), 1);
    EXPECT_THAT(takeProblems(), Contains(HasSubstr("fonts/Quicksand-Bold.ttf")));
    fs::remove_all(files::writableDirectory() + "resources");
  }
}

}  // namespace
