/*
 * Starts the built program through the shell and judges it by its exit status and what it prints.
 * With no display to open, a good start ends in "no display", and this is how the tests know that
 * the arguments were accepted and the resources found. run() does the work, and expectRefusal()
 * adds the form that a refusal must have. Tests that copy or install the program point the program
 * member at the new place before running it.
 */
#include <sys/wait.h>

#include <filesystem>

#include "engine/files/Files.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// Runs the real program, with no display.
class Program : public EngineTest {
 protected:
  struct Run {
    int status;
    std::string output;
  };

  // From the given directory, with the given variables.
  Run run(const std::string& arguments, const std::string& directory = ".",
          const std::string& variables = "") const {
    const std::string output = files::writableDirectory() + "output";
    // The program's path is made absolute because the shell changes directory first. Both display
    // variables are removed and SDL is held to X11, so that it finds no display even on a desktop
    // machine.
    const std::string command =
        "cd '" + directory + "' && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + variables +
        " '" + fs::absolute(program).string() + "' " + arguments + " >'" + output + "' 2>&1";
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), files::read(output).value()};
  }

  void expectRefusal(const std::string& arguments, const std::string& reason) const {
    SCOPED_TRACE(arguments);
    const auto [status, output] = run(arguments);
    // The shell reports a program killed by a signal as 128 or more, so a crash cannot pass for a
    // refusal.
    EXPECT_THAT(status, testing::AnyOf(1, 2));
    EXPECT_THAT(output, HasSubstr(reason));
    // One line break in both streams together means one line of message and nothing else.
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
  }

  // The program lies beside the resources directory in the build, so only the last part of the
  // path is exchanged.
  fs::path program = fs::path(bakedResources()).replace_filename("velunia");
};

TEST_F(Program, TellsItsVersionAndItsFlags) {
  for (const auto& [flag, text] : {std::pair{"--version", "Velunia 1."}, {"--help", "--data-dir"}}) {
    const auto [status, output] = run(flag);
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, HasSubstr(text));
  }
}

TEST_F(Program, RefusesABadCommandLineInOneLine) {
  expectRefusal("--loud", "--loud");
  // In turn: no number, no height, an empty height, zero, a negative, a third part and a number
  // beyond 32 bits.
  for (const char* size : {"big", "640", "640x", "0x960", "640x-960", "640x960x2", "640x99999999999"}) {
    expectRefusal(std::string("--size ") + size, "is not a size");
  }
}

TEST_F(Program, LooksForItsResourcesAndThenForADisplay) {
  // Resources are looked for before the display, so this message also shows that they were found.
  expectRefusal("--size 540x1260", "no display");

  const fs::path prefix = files::writableDirectory();
  fs::create_directories(prefix / "bin");
  fs::copy_file(program, prefix / "bin/velunia");
  program = prefix / "bin/velunia";
  // Copied to a bin directory of its own, the program must not fall back on the resources of the
  // build.
  expectRefusal("", "no resources");

  fs::create_directories(prefix / "share/games");
  // Resources in share/games beside bin are enough to bring the copy as far as the display.
  fs::create_directory_symlink(bakedResources(), prefix / "share/games/velunia");
  expectRefusal("", "no display");
}

TEST_F(Program, InstallsApartFromTheSavesWithAnEntryThatStartsItFromAnywhere) {
  // A home with a space and a percent sign, which the desktop entry must quote and escape.
  const fs::path home = files::writableDirectory() + "a home 100%";
  const fs::path prefix = home / ".local";
  const std::string build = fs::path(bakedResources()).parent_path();
  // The prefix is given only now, so the paths in the desktop entry have to be written at
  // installation and not when the build is configured.
  const std::string install =
      "'" VELUNIA_CMAKE "' --install '" + build + "' --prefix '" + prefix.string() + "'";
  ASSERT_EQ(std::system((install + " >/dev/null").c_str()), 0);

  EXPECT_TRUE(fs::is_regular_file(prefix / "share/games/velunia/fonts/Quicksand-Bold.ttf"));
  EXPECT_FALSE(fs::exists(prefix / "share/velunia")) << "the saves' folder must hold nothing of the program";
  const std::string entry = files::read((prefix / "share/applications/velunia.desktop").string()).value();
  // A percent sign starts a field code in Exec and is therefore doubled, and the space calls for
  // quotes. Icon is a plain path and has neither.
  EXPECT_THAT(entry,
              HasSubstr("\nExec=\"" + files::writableDirectory() + "a home 100%%/.local/bin/velunia\"\n"));
  EXPECT_THAT(entry,
              HasSubstr("\nIcon=" + prefix.string() + "/share/icons/hicolor/256x256/apps/velunia.png\n"));

  program = prefix / "bin/velunia";
  // Started from the root directory, so the resources must be found from where the program lies,
  // not from the current directory.
  EXPECT_THAT(run("", "/", "HOME='" + home.string() + "'").output, HasSubstr("no display"));
}

}  // namespace
