/*
 * Reads the command line, bakes the one source it names, and commits the job only when baking has
 * thrown nothing; an exception becomes a message on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "tools/bake/Bakers.h"

int main(int argc, char** argv) {
  CLI::App app("Bakes one source under the assets into the resources that the game loads.");
  std::string source;
  std::string assets;
  std::string resources;
  std::string stamp;
  app.add_option("source", source, "The source, relative to the assets")->required();
  app.add_option("--assets", assets, "The folder of all sources")->required();
  app.add_option("--resources", resources, "The folder to bake into")->required();
  app.add_option("--stamp", stamp, "A file to write last, when all went well")->required();
  // This returns from `main` by itself, on a bad command line and also after printing help.
  CLI11_PARSE(app, argc, argv);

  try {
    bake::Job job(source, bake::fs::absolute(assets), bake::fs::absolute(resources));
    bake::bakeSource(job);
    job.commit(bake::fs::absolute(stamp));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", source.c_str(), error.what());
    return 1;
  }
}
