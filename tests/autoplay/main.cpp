// The automatic player: it plays the real game on the real assets, by touches alone. docs/testing.md tells
// how.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>

#include "Classes/levels/BaseLevelLayer.h"
#include "Classes/levels/HeartBank.h"
#include "engine/core/Chance.h"
#include "engine/core/Director.h"
#include "engine/files/Files.h"
#include "host/DesktopDevice.h"
#include "tests/autoplay/Session.h"
#include "tests/support/Sandbox.h"

namespace {

constexpr double kMebibyte = 1024 * 1024;

struct Options {
  std::string target;
  int width = 640;
  int height = 960;
  unsigned seed = 1;
  int chaos = 0;
  int repeat = 1;
  std::string shots;
  std::string dataDir;
  bool verbose = false;
};

// One outcome serves all repeats. won, problems and measures build up over them, while hearts,
// stars and stepEnds are overwritten and end up as those of the last one.
struct Outcome {
  bool won = true;
  int hearts = 0;
  int stars = 0;
  int problems = 0;
  Measures measures;
  std::vector<Moment> stepEnds;
};

// The second number in Linux's statm is the resident size in pages. With pages of 4096 bytes,
// 25600 of them make 100 MiB. If the file cannot be read, the result is 0.
double residentMebibytes() {
  long size = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / kMebibyte;
}

// From the launch to the shutdown. Without `--data-dir` it starts from an empty folder of its own.
void playOnce(const Options& options, const std::vector<Moment>& stepEnds, Camera& camera, Outcome& outcome) {
  // Never null here, because main accepts only names that Target::names gives. The session below
  // keeps a reference to the target, so the target has to outlive it.
  const std::unique_ptr<Target> target = Target::named(options.target);
  const Sandbox sandbox;
  setLogSink([&](LogLevel level, const std::string& line) {
    // Problems are counted here as they are logged, and one is enough for the process to exit with
    // 1. They are also printed without `--verbose`, which affects debug lines alone.
    outcome.problems += level == LogLevel::Problem;
    if (level != LogLevel::Debug || options.verbose) std::fprintf(stderr, "%s\n", line.c_str());
  });
  // Fixed anew in each run, so the rehearsal and every repeat start from the same seed.
  fixChance(options.seed);
  DesktopDevice::installFor(
      PlayerDirectories::within(options.dataDir.empty() ? files::writableDirectory() : options.dataDir));
  director().view().setFrameSize({static_cast<float>(options.width), static_cast<float>(options.height)});

  Session session(*target, Chaos(options.seed, options.chaos, stepEnds), camera, outcome.measures);
  // play() stands on the left so that it runs even after an earlier repeat was lost; the right
  // side then keeps won at false.
  outcome.won = session.play() && outcome.won;
  // Chaos may itself keep a target from taking its usual course, so the complaint is asked for
  // only in an undisturbed run.
  if (options.chaos == 0 && !target->complaint().empty()) logProblem("%s", target->complaint().c_str());
  outcome.stepEnds = session.getStepEnds();
  outcome.hearts = HeartBank::balance();
  outcome.stars = 0;
  for (int level = 1; level <= BaseLevelLayer::getLevelsSize(); ++level) outcome.stars += storedStars(level);
}

// Chaos is spread over the steps of an undisturbed run.
std::vector<Moment> rehearse(Options options) {
  // The options are a copy, so the caller's stay as they are. Clearing dataDir matters most: the
  // rehearsal then leaves no progress in the folder that the real run is about to use. Its outcome
  // is separate too, so its frames and problems do not show up in the report.
  options.chaos = 0;
  options.dataDir.clear();
  options.verbose = false;
  Camera none;
  Outcome outcome;
  playOnce(options, {}, none, outcome);
  return outcome.stepEnds;
}

int play(const Options& options) {
  const std::vector<Moment> stepEnds = options.chaos > 0 ? rehearse(options) : std::vector<Moment>();
  Camera camera;
  if (!options.shots.empty()) {
    GlesBackend* backend = GlesBackend::installOffscreen(options.width, options.height);
    if (!backend) return 1;
    std::filesystem::create_directories(options.shots);
    // The same camera serves all repeats, so its numbering runs on and a later repeat does not
    // overwrite the pictures of an earlier one.
    camera = Camera(*backend, options.shots);
  }

  Outcome outcome;
  std::string resident;
  for (int i = 0; i < options.repeat; ++i) {
    playOnce(options, stepEnds, camera, outcome);
    // Read after playOnce has returned, when its session and target are gone. The list has one
    // figure for each repeat, such as 101.2,101.4, so growth from one to the next can be seen.
    resident += formatText(i == 0 ? "%.1f" : ",%.1f", residentMebibytes());
  }
  // The camera holds a plain pointer to the backend, so this must wait until the last picture has
  // been taken.
  setRenderBackend({});

  // The report is a single line of JSON on standard output. The log goes to standard error, so the
  // two can be told apart by whoever reads the result.
  std::printf(R"({"target":"%s","won":%s,"hearts":%d,"stars":%d,"problems":%d,"frames":%d,)"
              R"("draw_calls_max":%d,"texture_mib_max":%.1f,"rss_mib":[%s]})"
              "\n",
              options.target.c_str(), outcome.won ? "true" : "false", outcome.hearts, outcome.stars,
              outcome.problems, outcome.measures.frames, outcome.measures.drawCallsMax,
              static_cast<double>(outcome.measures.textureBytesMax) / kMebibyte, resident.c_str());
  return outcome.won && outcome.problems == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  bool list = false;
  const auto readSize = [&options](const std::string& text) {
    // The extra character catches trailing text: "640x960" fills two fields and passes, "640x960a"
    // fills three, "640" just one, and both of these are refused.
    char rest = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &options.width, &options.height, &rest) != 2 ||
        options.width <= 0 || options.height <= 0) {
      throw CLI::ValidationError("--size", "is no size such as 640x960");
    }
  };

  CLI::App app("Plays Velunia by touches, and exits with 0 if it wins with no problem.");
  app.add_option("target", options.target, "A level, the game or a popup")
      ->check(CLI::IsMember(Target::names()));
  app.add_flag("--list", list, "List the targets");
  app.add_option_function<std::string>("--size", readSize, "The frame, as WxH");
  app.add_option("--seed", options.seed, "Fixes every source of chance");
  app.add_option("--chaos", options.chaos, "Bursts of what a small child does")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--repeat", options.repeat, "Plays so many times in one process")
      ->check(CLI::PositiveNumber);
  app.add_option("--shots", options.shots, "A folder for pictures of each step");
  app.add_option("--data-dir", options.dataDir, "A folder for the settings and the album");
  app.add_flag("--verbose", options.verbose, "Print the game's log and each gesture");
  CLI11_PARSE(app, argc, argv);

  if (list) {
    for (const std::string& name : Target::names()) std::puts(name.c_str());
    return 0;
  }
  // The target is not marked as required in the parser, because `--list` goes without one. Its
  // absence is therefore reported here, with CLI11's own message and exit code.
  return options.target.empty() ? app.exit(CLI::RequiredError("A target")) : play(options);
}
