/*
 * Checks reading and setting aside on real files in the sandbox directory. Failures come back as
 * an empty optional with the reason in errno; read and readPassing also report a problem that
 * names the path, whereas tryRead leaves the reporting to its caller.
 */
#include "engine/files/Files.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

using FilesTest = EngineTest;

std::string inSandbox(const std::string& name) {
  // The name is appended as it is, so the directory has to end with a separator.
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
    // Cleared so that a reason left by an earlier call cannot pass for this one's.
    errno = 0;
    EXPECT_EQ(files::tryRead(path, 100), std::nullopt);
    EXPECT_EQ(errno, c.reason);
    if (c.reason == EFBIG) continue;  // the resources' limit is far larger
    EXPECT_EQ(files::read(path), std::nullopt);
    EXPECT_EQ(files::readPassing(path), std::nullopt);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(path), HasSubstr(path)));
  }
  writeFile("at the limit", std::string(100, 'x'));
  EXPECT_EQ(files::tryRead(inSandbox("at the limit"), 100), std::string(100, 'x'));
}

// The size that the system reports is only where reading starts: files under /proc say they are empty.
TEST_F(FilesTest, ReadsAFileWholeWhateverSizeItReports) {
  std::string large(300 << 10, '\0');
  // The pattern repeats every 251 bytes, which fits no power-of-two block, so a block lost,
  // doubled or moved would show.
  for (size_t index = 0; index < large.size(); ++index) large[index] = static_cast<char>(index * 7 % 251);
  writeFile("large", large);
  const std::optional<memory::PassingBytes> passing = files::readPassing(inSandbox("large"));
  ASSERT_TRUE(passing);
  EXPECT_EQ(std::string(passing->begin(), passing->end()), large);
  EXPECT_EQ(files::tryRead(inSandbox("large")), large);

  std::ifstream stream("/proc/self/cmdline");
  const std::string arguments{std::istreambuf_iterator<char>(stream), {}};
  ASSERT_GT(arguments.size(), 1u);
  EXPECT_EQ(files::tryRead("/proc/self/cmdline"), arguments);
  // One byte over the limit is refused as a whole, not cut short, although the reported size gives
  // no warning.
  EXPECT_EQ(files::tryRead("/proc/self/cmdline", arguments.size() - 1), std::nullopt);
  EXPECT_EQ(errno, EFBIG);
}

TEST_F(FilesTest, SetsAsideUnderANewNumberAndNeverReplacesAnother) {
  const std::string path = inSandbox("settings");
  for (const char* expected : {".damaged", ".damaged.2", ".damaged.3"}) {
    // Each file contains the suffix it should receive, so the loop below can tell whether one
    // replaced another.
    writeFile("settings", expected);
    EXPECT_EQ(files::setAside(path, ".damaged"), path + expected);
    EXPECT_FALSE(fs::exists(path));
  }
  for (const char* kept : {".damaged", ".damaged.2", ".damaged.3"}) {
    EXPECT_EQ(files::tryRead(path + kept), kept);
  }
  // The last round moved the file away, so there is nothing left to set aside.
  EXPECT_EQ(files::setAside(path, ".damaged"), std::nullopt);
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
