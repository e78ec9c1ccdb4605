/*
 * Parses the command line, then either prints an early answer or runs the game.
 */
#include <cstdio>

#include "Classes/GameLauncher.h"
#include "host/DesktopHost.h"

int main(int argc, char** argv) {
  const auto parsed = parseOptions(argc, argv);
  if (const auto* early = std::get_if<EarlyExit>(&parsed)) {
    // Only a mistake goes to the error stream.
    std::fputs(early->text.c_str(), early->status == 0 ? stdout : stderr);
    return early->status;
  }
  GameLauncher game;
  return runOnDesktop(game, std::get<Options>(parsed));
}
