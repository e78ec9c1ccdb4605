// Loading a level's resource list until it is ready to draw, against just decoding its pictures on the
// loader's threads, in the loader's order.
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "Classes/GameTables.h"
#include "bench/Measure.h"
#include "engine/armature/ArmatureFile.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/core/Director.h"
#include "engine/core/Loader.h"
#include "engine/files/Files.h"
#include "engine/render/GlesBackend.h"
#include "engine/render/Texture.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

void skipOnProblem(benchmark::State& state, Sandbox& sandbox) {
  const std::vector<std::string> problems = sandbox.takeProblems();
  if (!problems.empty()) state.SkipWithError(problems.front().c_str());
}

// The pages of the atlases that these armature files draw on.
std::set<std::string> picturesOf(const std::vector<std::string>& list) {
  std::set<std::string> pictures;
  for (const std::string& path : list) {
    const Ref<ArmatureFile> file = ArmatureFile::read(path);
    if (!file) continue;
    for (const std::string& atlas : file->atlasPaths) {
      const std::optional<std::string> text = files::read(atlas);
      if (text) pictures.merge(nlohmann::json::parse(*text).at("pages").get<std::set<std::string>>());
    }
  }
  return pictures;
}

// Far shorter than a frame, so that a step soon follows each finished load; yet the main thread does not
// spin.
constexpr auto kPoll = std::chrono::microseconds(250);

// Each round also unloads the list, as the way into the next scene does.
void throughEngine(benchmark::State& state, int level) {
  const GlesBackend* backend = GlesBackend::installOffscreen(kFrameWidth, kFrameHeight);
  if (!backend) return state.SkipWithError("no OpenGL ES");
  Sandbox sandbox;
  const std::vector<std::string>& list = LEVEL_RESOURCE_LISTS.levels[level];
  measure(state, [&] {
    size_t loaded = 0;
    for (const std::string& path : list) armatures().loadInBackground(path, [&](float) { ++loaded; });
    // As the game does, it steps on while the loader works, and so copies the rows decoded so far into their
    // textures while the loader decodes the rest.
    while (loaded < list.size()) {
      director().step(kFrame);
      std::this_thread::sleep_for(kPoll);
    }
    backend->waitUntilDrawn();
    armatures().clear();
    director().purgeCaches();
  });
  skipOnProblem(state, sandbox);
}

void decodeOnly(benchmark::State& state, int level) {
  Sandbox sandbox;
  const std::set<std::string> pictures = picturesOf(LEVEL_RESOURCE_LISTS.levels[level]);
  measure(state, [&] {
    for (const std::string& picture : pictures) {
      loader::run([&picture] { benchmark::DoNotOptimize(Image::load(picture)); }, {}, byFileSize(picture));
    }
    loader::wait();
  });
  skipOnProblem(state, sandbox);
}

const bool kRegistered = [] {
  for (int level = 0; level < kLevelCount; ++level) {
    for (const auto& [way, run] : {std::pair{"engine", &throughEngine}, {"decode", &decodeOnly}}) {
      benchmark::RegisterBenchmark(formatText("load/%s/level%d", way, level + 1).c_str(), run, level)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
