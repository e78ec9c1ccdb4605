// Where the desktop keeps the game's resources, the player's settings and the player's photos.
#pragma once

#include <optional>
#include <string>

// Both are absolute.
struct PlayerDirectories {
  std::string settings;
  std::string album;

  // `directory` and its "album".
  static PlayerDirectories within(const std::string& directory);
  // "velunia" in the user's data directory, and "Velunia" among the user's pictures.
  static PlayerDirectories ofUser();
};

// "resources" beside the program as it is built, or "../share/games/velunia" as it is installed.
std::optional<std::string> findResources(const std::string& programDirectory);

// Makes the directory if need be. One that cannot be written is logged as a warning.
bool makeWritable(const std::string& directory);
