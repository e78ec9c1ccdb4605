/*
 * Turns one source into PNG contact sheets from the command line. The parsed options drive a fixed
 * sequence: find the assets folder, bake sheets and fonts, start an offscreen engine, set up the
 * camera, then film each take into a sheet whose pages are written out. Failures along that
 * sequence travel as exceptions to main, which prints them and returns 1. The director is one
 * shared object, started once and shut down at the end whether or not the run succeeded.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>

#include "engine/core/Director.h"
#include "engine/files/Files.h"
#include "engine/render/GlesBackend.h"
#include "engine/scene/Layer.h"
#include "tools/preview/Camera.h"

namespace {

using namespace engine;
using namespace preview;

constexpr Size kDesignSize{640, 960};
constexpr int kFullHex = 0xffffff;

struct Options {
  fs::path source;
  fs::path output;
  std::vector<std::string> only;
  std::vector<std::string> backgrounds;
  std::vector<int> size{640, 960};
  std::vector<float> crop;
  std::string backdrop = "c9d6dc";
  bool drawn = false;
  Camera camera;
};

// Binds each option to a field by reference, so `options` must outlive the parsing, and a field
// whose option is not given keeps its initial value.
void describe(CLI::App& app, Options& options) {
  app.add_option("source", options.source, "A sheet, rig, layout or particle source under assets/")
      ->required()
      ->check(CLI::ExistingFile);
  app.add_option("-o,--output", options.output, "The PNG to write; further pages get -2, -3, ...")
      ->required();
  // A vector option would otherwise go on taking arguments: in `-m walk,run rig.svg` the source
  // would be swallowed as a third name.
  app.add_option("-m,--only", options.only, "Only these movements, pieces, animations or effects: a,b,c*")
      ->delimiter(',')
      ->allow_extra_args(false);
  app.add_option("-f,--frames", options.camera.frames, "Frames in a strip")->check(CLI::Range(1, 120));
  app.add_option("-s,--scale", options.camera.scale, "Pixels for a point")->check(CLI::Range(0.05, 8.0));
  app.add_option("-b,--background", options.backgrounds,
                 "A source to put behind, as FILE or FILE:a,b; may repeat")
      ->allow_extra_args(false);
  app.add_option("--size", options.size, "The screen, as WxH")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(1, 8192));
  app.add_option("--crop", options.crop, "Only this part, as x,y,width,height in a sheet's points")
      ->delimiter(',')
      ->expected(4);
  app.add_option("--backdrop", options.backdrop, "The colour behind everything, as RRGGBB");
  app.add_flag("--drawn", options.drawn, "All in one picture of the screen, each thing where it is drawn");
  app.add_flag("--boxes", options.camera.showsBoxes, "Outline touch boxes and mark pivots");
}

// Resolves links first, then climbs to the nearest folder named "assets", so of two nested ones
// the inner wins. The loop ends at the root, which has no relative path.
fs::path assetsAbove(const fs::path& source) {
  for (fs::path folder = fs::canonical(source); folder.has_relative_path(); folder = folder.parent_path()) {
    if (folder.filename() == "assets") return folder;
  }
  throw std::runtime_error(source.string() + ": lies in no folder \"assets\"");
}

Color colorOf(const std::string& hex) {
  int rgb = 0;
  // The prefix makes the cast read hexadecimal, and the bound rejects anything wider than 24 bits.
  if (!CLI::detail::lexical_cast("0x" + hex, rgb) || rgb > kFullHex)
    throw std::runtime_error(hex + ": is no RRGGBB");
  // Each cast keeps only the low eight bits: c9d6dc becomes 201, 214, 220.
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
          static_cast<std::uint8_t>(rgb)};
}

// As in the game, the whole design area is seen, and more of the world along one side.
void startEngine(const Oven& oven, const std::vector<int>& size) {
  if (!GlesBackend::installOffscreen(size[0], size[1])) throw std::runtime_error("nothing to draw with");
  files::setResourceDirectory(oven.resources());
  View& view = director().view();
  const Size frame = view.frameSize();
  // The smaller ratio keeps the whole design area visible. A 1280x960 frame gives min(2, 1) = 1
  // and so a resolution of 1280x960, with 640 more points across. It has the frame's own
  // proportions, so NoBorder cuts nothing off.
  const float scale = std::min(frame.width / kDesignSize.width, frame.height / kDesignSize.height);
  view.setDesignResolution(frame / scale, ResolutionPolicy::NoBorder);
  director().replaceScene(Scene::create());
  director().step(0);
}

// All pieces of a sheet, or the first take of another source, unless some are named.
Take backgroundOf(const Oven& oven, const std::string& argument) {
  const size_t colon = argument.find(':');
  // Made canonical so that it resolves the same way as the assets folder found from the main
  // source.
  const fs::path source = fs::relative(fs::canonical(argument.substr(0, colon)), oven.assets());
  const auto names = colon == std::string::npos ? std::vector<std::string>()
                                                : CLI::detail::split(argument.substr(colon + 1), ',');
  const std::vector<Take> takes = takesOf(oven, source, names);
  return names.empty() && source.extension() != ".svg" ? takes.front() : together(argument, takes);
}

void writePages(const ContactSheet& sheet, const fs::path& output) {
  // A bare file name has an empty parent path; making it absolute first yields a real folder.
  fs::create_directories(fs::absolute(output).parent_path());
  int number = 0;
  for (const bake::Bitmap& page : sheet.pages()) {
    fs::path file = output;
    // The first page keeps the name as given: out.png, out-2.png, out-3.png.
    if (++number > 1) file.replace_filename(output.stem().string() + "-" + std::to_string(number) + ".png");
    if (!(std::ofstream(file, std::ios::binary) << page.png()))
      throw bake::BadSource(file, "cannot be written");
    std::printf("%s\n", file.c_str());
  }
}

void run(const Options& options) {
  const Oven oven(assetsAbove(options.source), fs::read_symlink("/proc/self/exe").parent_path());
  oven.bakeSheetsAndFonts();
  startEngine(oven, options.size);

  Camera camera = options.camera;
  camera.backdrop = colorOf(options.backdrop);
  if (const std::vector<float>& crop = options.crop; !crop.empty()) {
    // The rectangle starts at the crop's lower edge, hence y plus height: 10,20,100,50 starts at
    // inWorld(10, 70) and measures 100 by 50.
    camera.crop = Rect{inWorld(crop[0], crop[1] + crop[3]), {crop[2], crop[3]}};
  }
  for (const std::string& argument : options.backgrounds)
    camera.backgrounds.push_back(backgroundOf(oven, argument));

  const fs::path source = fs::relative(options.source, oven.assets());
  std::vector<Take> takes = takesOf(oven, source, options.only);
  if (options.drawn) takes = {together(source, takes)};

  ContactSheet sheet;
  for (const Take& take : takes) {
    sheet.add(take.note.empty() ? take.name : take.name + " (" + take.note + ")", camera.film(take));
  }
  writePages(sheet, options.output);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Bakes a source and draws it to a PNG through the engine.");
  Options options;
  describe(app, options);
  CLI11_PARSE(app, argc, argv);

  int status = 0;
  try {
    run(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    status = 1;
  }
  // By now the takes and the sheet, local to run, are gone. The director goes before the backend
  // it draws with.
  director().shutDown();
  setRenderBackend(nullptr);
  return status;
}
