/*
 * Writes settings through one store and reads them back through a fresh one, so an expectation is
 * met only by what reached values.json. The stored value is false and the default passed to
 * getBool is true throughout, which tells a stored value from a missing one.
 */
#include "engine/files/KeyValueStore.h"

#include <filesystem>

#include "engine/files/Files.h"
#include "tests/support/EngineTest.h"

using namespace engine;

using KeyValueStoreTest = EngineTest;

TEST_F(KeyValueStoreTest, KeepsOnlyWhatWasFlushedForTheNextRun) {
  // The second round starts from the file of the first and has to keep "music" while adding
  // "effects".
  for (const char* key : {"music", "effects"}) {
    KeyValueStore run;
    run.setBool(key, false);
    ASSERT_TRUE(run.flush());
    run.setBool("unflushed", false);
    EXPECT_FALSE(run.getBool("unflushed", true));
  }
  EXPECT_FALSE(KeyValueStore().getBool("music", true));
  EXPECT_FALSE(KeyValueStore().getBool("effects", true));
  EXPECT_TRUE(KeyValueStore().getBool("unflushed", true));
}

TEST_F(KeyValueStoreTest, GoesOnAfterItsFileWasDamaged) {
  // No content, a value cut short, valid JSON that is no object, and a value that is no boolean.
  for (const char* damage : {"", "{\"music\": fal", "[1]", "{\"music\": 0}"}) {
    SCOPED_TRACE(damage);
    writeFile("values.json", damage);
    KeyValueStore store;
    EXPECT_TRUE(store.getBool("music", true));
    store.setBool("music", false);
    store.flush();
    EXPECT_FALSE(KeyValueStore().getBool("music", true));
  }
}

TEST_F(KeyValueStoreTest, WaitsWithItsValuesWhileTheFileCannotBeRead) {
  const std::string path = files::writableDirectory() + "values.json";
  // A link to itself cannot be resolved, so the entry exists and yet opening it fails. The store
  // must hold on to its value until the second flush.
  std::filesystem::create_symlink(path, path);
  KeyValueStore store;
  store.setBool("music", false);
  EXPECT_FALSE(store.flush());

  std::filesystem::remove(path);
  EXPECT_TRUE(store.flush());
  EXPECT_FALSE(KeyValueStore().getBool("music", true));
}
