/*
 * Works out where files live from the environment and the desktop's settings, with a fixed
 * fallback for each missing answer. Looking up a path creates nothing; makeWritable() does that,
 * and is to be called before saving. Failures come back as results or fallbacks, since the file
 * system calls here mostly take an error code.
 */
#include "host/Directories.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

fs::path absolutePath(const fs::path& path) {
  std::error_code ignored;
  // Resolved against the current directory now, so that a later change of it does not move the
  // player's files.
  return fs::absolute(path, ignored);
}

// Desktops are to ignore a variable that holds no absolute path.
fs::path fromEnvironment(const char* variable, const fs::path& otherwise) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? value : otherwise;
}

// The folder's name follows the user's language: XDG_PICTURES_DIR="$HOME/Bilder".
fs::path picturesOf(const fs::path& home) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  constexpr std::string_view kHome = "$HOME/";
  // If the file is missing, the first getline fails and the fallback at the end is used.
  std::ifstream settings(fromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
  for (std::string line; std::getline(settings, line);) {
    if (!line.starts_with(kKey)) continue;
    std::string folder;
    // Strips the quotes and resolves backslashes within them. With a home of /home/player,
    // "$HOME/Bilder" becomes /home/player/Bilder; a value that starts with neither "$HOME/" nor a
    // slash is passed over.
    std::istringstream(line.substr(kKey.size())) >> std::quoted(folder);
    if (folder.starts_with(kHome)) return home / folder.substr(kHome.size());
    if (folder.starts_with('/')) return folder;
  }
  return home / "Pictures";
}

}  // namespace

PlayerDirectories PlayerDirectories::within(const std::string& directory) {
  return {absolutePath(directory), absolutePath(directory) / "album"};
}

PlayerDirectories PlayerDirectories::ofUser() {
  const fs::path home = fromEnvironment("HOME", absolutePath("."));
  return {fromEnvironment("XDG_DATA_HOME", home / ".local/share") / "velunia", picturesOf(home) / "Velunia"};
}

std::optional<std::string> findResources(const std::string& programDirectory) {
  for (const char* place : {"resources", "../share/games/velunia"}) {
    const fs::path directory = fs::path(programDirectory) / place;
    std::error_code missing;
    // An empty folder does not count, so the search goes on to the next place.
    if (fs::is_directory(directory, missing) && !fs::is_empty(directory, missing)) return directory;
  }
  return std::nullopt;
}

bool makeWritable(const std::string& directory) {
  std::error_code error;
  fs::create_directories(directory, error);
  // Creating a directory that already exists is no error, so only this test finds one that is
  // read-only. errno is read at once, before another call can change it.
  if (!error && ::access(directory.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
  if (error) engine::logWarning("cannot save to %s: %s", directory.c_str(), error.message().c_str());
  return !error;
}
