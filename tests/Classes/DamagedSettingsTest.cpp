// The game starts, plays and saves again from a settings file that was cut short or has garbled bytes.
#include <tinyxml2.h>

#include <random>

#include "Classes/DataHelper.h"
#include "Classes/levels/HeartBank.h"
#include "engine/files/Files.h"
#include "tests/autoplay/Road.h"
#include "tests/autoplay/Session.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

constexpr const char* kFile = "QVUserDefault.xml";

class DamagedSettings : public GameTest {
 protected:
  static std::string settings() { return files::tryRead(files::writableDirectory() + kFile).value_or(""); }

  // Plays level 1 by touches, from the launch back to the map.
  static bool playLevel1() {
    Road road({1});
    Camera camera;
    Measures measures;
    Session session(road, Chaos(1, 0, {}), camera, measures);
    return session.play();
  }

  // A file as a child leaves it after the first level.
  static std::string playedGame() {
    EXPECT_TRUE(playLevel1());
    return settings();
  }

  // Starts the game on `bytes`, shows the home scene and saves a value.
  static void startAndSave(const std::string& bytes) {
    writeFile(kFile, bytes);
    ASSERT_TRUE(GameLauncher().launch());
    step(5);
    DataHelper::getInstance()->setInt("totalhearts", 7);
    EXPECT_EQ(DataHelper::getInstance()->getInt("totalhearts", 0), 7);

    tinyxml2::XMLDocument saved;
    EXPECT_EQ(saved.Parse(settings().c_str()), tinyxml2::XML_SUCCESS);
  }

  static std::string garbled(std::string bytes, std::mt19937& chance) {
    std::uniform_int_distribution<size_t> place(0, bytes.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    for (int changes = std::uniform_int_distribution(1, 8)(chance); changes > 0; --changes) {
      bytes[place(chance)] = static_cast<char>(value(chance));
    }
    return bytes;
  }
};

TEST_F(DamagedSettings, StartAndSaveAgainWhereverTheFileIsCut) {
  const std::string whole = playedGame();
  ASSERT_GT(whole.size(), 100u);
  for (size_t length = 0; length < whole.size(); ++length) {
    SCOPED_TRACE(length);
    startAndSave(whole.substr(0, length));
  }
}

TEST_F(DamagedSettings, StartAndSaveAgainWithGarbledBytes) {
  const std::string whole = playedGame();
  std::mt19937 chance(7);
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    startAndSave(garbled(whole, chance));
  }
}

TEST_F(DamagedSettings, ALevelIsWonAndBankedOnADamagedFile) {
  const std::string whole = playedGame();
  std::mt19937 chance(11);
  for (const std::string& damaged : {whole.substr(0, whole.size() / 3), whole.substr(0, whole.size() - 5),
                                     garbled(whole, chance), garbled(whole, chance)}) {
    SCOPED_TRACE(damaged);
    writeFile(kFile, damaged);
    const int before = HeartBank::balance();
    EXPECT_TRUE(playLevel1());
    EXPECT_GE(HeartBank::balance(), std::max(before, 0) + 100);
  }
}

}  // namespace
