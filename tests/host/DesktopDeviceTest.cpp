/*
 * Runs the desktop device against directories made for the test: saving photos to the album,
 * answering permission requests, showing the card of more games and finding the user's folders.
 * The fixture installs the device before each test and takes it out afterwards. save() goes
 * through the same manager as the game and records its answer, while photos() shows what really
 * lies in the album. Several tests make the system itself fail, by a file size limit, a killed
 * process or a file in place of a directory.
 */
#include "host/DesktopDevice.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/files/Files.h"
#include "host/MoreGamesCard.h"
#include "services/PWLInternalLibManager.h"
#include "services/PWLMoreGameButton.h"
#include "services/PWLMoreGameManager.h"
#include "services/RuntimePermissionManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SystemFaults.h"

using namespace engine;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

class Desktop : public EngineTest {
 protected:
  Desktop() { DesktopDevice::installFor(directories); }
  ~Desktop() override { Device::install({}); }

  void save() {
    // An opaque pixel, a half-transparent one in premultiplied form and a clear one.
    const Image photo{3, 1, {{255, 0, 0}, {0, 0, 128, 128}, kClear}};
    PWLInternalLibManager::getInstance()->saveToAlbum(
        photo, [this](bool saved) { answers.push_back(saved); }, "default");
  }

  // Lists all entries, drafts included, so that leftovers show up. The iterator throws if the
  // album directory does not exist.
  std::vector<fs::path> photos() const { return {fs::directory_iterator(directories.album), {}}; }

  const PlayerDirectories directories = PlayerDirectories::within(files::writableDirectory() + "new");
  std::vector<bool> answers;
};

TEST_F(Desktop, SavesTwoPhotosOfOneSecondAsTwoOpaqueFiles) {
  save();
  // No time is advanced between the two, so a name made from the second alone would overwrite the
  // first photo.
  save();
  EXPECT_THAT(answers, ElementsAre(true, true));
  ASSERT_EQ(photos().size(), 2u);
  for (const fs::path& photo : photos()) {
    // The album gets the picture laid on white: the half-transparent blue gains 255 - 128 = 127 in
    // each channel and becomes (127, 127, 255).
    EXPECT_THAT(Image::load(photo).value().pixels,
                ElementsAre(Color{255, 0, 0}, Color{127, 127, 255}, kWhite));
  }
}

TEST_F(Desktop, LeavesNoHalfPhotoOnAFullDisk) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Twenty bytes are too few for any PNG. Only the soft limit is lowered, so that it can be raised
  // again.
  const rlimit full{20, usual.rlim_max};
  // By default this signal would kill the process; ignored, it lets the write fail with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  save();
  // Restored before the checks, since the limit applies to every file this process writes, a test
  // log included.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(photos(), testing::IsEmpty());
}

TEST_F(Desktop, ClearsAwayTheDraftOfAKilledSaveWhenTheAlbumIsWrittenAgain) {
  // The child dies at the rename, when the draft is written but has not got its final name. Its
  // answers are lost with its copy of the memory.
  const pid_t child = fork();
  if (child == 0) {
    faults::injectAt(faults::Step::Rename, ".png", 1, faults::kKill);
    save();
    // Reached only if the kill did not happen; the parent then sees a normal exit and stops.
    // _exit() keeps the child from running the parent's cleanup.
    _exit(EXIT_FAILURE);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(photos().size(), 1u);
  EXPECT_EQ(photos()[0].extension(), ".tmp");
  // A file with the same ending that is not a draft of ours must survive the clearing.
  writeFile("album/notes.png.tmp", "not ours");

  advance(2);  // the next photo has a name of its own
  save();
  EXPECT_THAT(answers, ElementsAre(true));
  std::vector<std::string> names;
  for (const fs::path& file : photos()) names.push_back(file.filename());
  EXPECT_THAT(names, testing::UnorderedElementsAre(testing::EndsWith(".png"), "notes.png.tmp"));
}

TEST_F(Desktop, WarnsOfADirectoryThatCannotBeWrittenAndFailsTheSave) {
  // A regular file stands where a directory is needed, which fails even for a user whom permission
  // bits would not stop. The warning comes at installation, before any save.
  DesktopDevice::installFor(PlayerDirectories::within(writeFile("file", "") + "/data"));
  EXPECT_THAT(logLines(), ElementsAre(testing::HasSubstr("file/data")));
  save();
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(Desktop, GrantsAPermissionUnderItsRequestCode) {
  testing::MockFunction<void(int, bool)> answer;
  // Exactly one call is expected before the mock goes out of scope, and no frame is stepped, so
  // the answer must come within the request.
  EXPECT_CALL(answer, Call(2, true));
  RuntimePermissionManager& permissions = *RuntimePermissionManager::getInstance();
  permissions.onPermissionGrantedResult = answer.AsStdFunction();
  permissions.requestRuntimePermissions(2, RuntimePermissionManager::kStorePictures);
}

TEST_F(Desktop, TheMoreGamesCardHoldsAllInputUntilATapOrTheBackKeyClosesIt) {
  constexpr Vec2 kPlace{70, 890};
  const auto placeholder = Node::create();
  placeholder->setName("btn_moregames");
  placeholder->setPosition(kPlace);
  scene().addChild(placeholder);
  const auto button = PWLMoreGameButton::create(false);
  button->showButton(&scene(), false);
  button->setClickCall([] { PWLMoreGameManager::getInstance()->show(2, nullptr); });
  int backKeys = 0;
  scene().listen(KeyListener{[&](Key) { ++backKeys; }, [&](Key) { ++backKeys; }});

  for (const std::function<void()>& close :
       {std::function([&] { tap(kPlace); }), std::function(pressBackKey)}) {
    tap(kPlace);
    // The second tap must neither close the card nor stack another on it, which would still be
    // there after close().
    tap(kPlace);
    advance(1);
    ASSERT_TRUE(scene().childNamed(MoreGamesCard::kName));
    close();
    advance(1);
    ASSERT_FALSE(scene().childNamed(MoreGamesCard::kName));
  }
  // The back key that closed the card must not have reached the scene. With the card gone, one
  // press counts twice because both callbacks count.
  EXPECT_EQ(backKeys, 0);
  pressBackKey();
  EXPECT_EQ(backKeys, 2);
}

TEST_F(Desktop, FindsTheUsersOwnFolders) {
  const std::string home = directories.settings;
  setenv("HOME", home.c_str(), true);
  unsetenv("XDG_CONFIG_HOME");
  setenv("XDG_DATA_HOME", "", true);
  EXPECT_EQ(PlayerDirectories::ofUser().settings, home + "/.local/share/velunia");
  EXPECT_EQ(PlayerDirectories::ofUser().album, home + "/Pictures/Velunia");

  // The second line is the one wanted: its $HOME must be filled in and the space in the folder's
  // name kept.
  writeFile(".config/user-dirs.dirs",
            "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n");
  EXPECT_EQ(PlayerDirectories::ofUser().album, home + "/Meine Bilder/Velunia");
}

}  // namespace
