#include "engine/files/Files.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

using FilesTest = EngineTest;

std::string inSandbox(const std::string& name) {
  return files::writableDirectory() + name;
}

TEST_F(FilesTest, ReadsOnlyARegularFileOfBoundedSizeAndNeverWaits) {
  const struct {
    const char* name;
    std::function<void(const std::string&)> make;
    int reason;
  } cases[] = {
      {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); }, EINVAL},
      {"an endless device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }, EINVAL},
      {"a folder", [](const std::string& path) { fs::create_directory(path); }, EINVAL},
      {"a file over the limit",
       [](const std::string& path) { files::writeSafely(path, std::string(101, 'x')); }, EFBIG},
      {"nothing", [](const std::string&) {}, ENOENT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = inSandbox(c.name);
    c.make(path);
    errno = 0;
    EXPECT_EQ(files::tryRead(path, 100), std::nullopt);
    EXPECT_EQ(errno, c.reason);
    if (c.reason == EFBIG) continue;  // the resources' limit is far larger
    EXPECT_EQ(files::read(path), std::nullopt);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(path)));
  }
  writeFile("at the limit", std::string(100, 'x'));
  EXPECT_EQ(files::tryRead(inSandbox("at the limit"), 100), std::string(100, 'x'));
}

TEST_F(FilesTest, SetsAsideUnderANewNumberAndNeverReplacesAnother) {
  const std::string path = inSandbox("settings");
  for (const char* expected : {".damaged", ".damaged.2", ".damaged.3"}) {
    writeFile("settings", expected);
    EXPECT_EQ(files::setAside(path, ".damaged"), path + expected);
    EXPECT_FALSE(fs::exists(path));
  }
  for (const char* kept : {".damaged", ".damaged.2", ".damaged.3"}) {
    EXPECT_EQ(files::tryRead(path + kept), kept);
  }
  EXPECT_EQ(files::setAside(path, ".damaged"), std::nullopt);
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
