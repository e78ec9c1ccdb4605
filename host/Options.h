// The command line of the desktop program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct WindowSize {
  int width = 0;
  int height = 0;

  bool operator==(const WindowSize&) const = default;
};

// "640x960" as a size; nothing for a text that is no size, or none that a window can have.
std::optional<WindowSize> parseWindowSize(std::string_view text);

struct Options {
  std::optional<WindowSize> size;
  bool fullscreen = false;
  std::string dataDirectory;  // empty for the user's own directories
  bool verbose = false;
};

// A command line that ends the program at once: the help, the version, or one line about a mistake.
struct EarlyExit {
  int status = 0;
  std::string text;
};

std::variant<Options, EarlyExit> parseOptions(int argc, const char* const* argv);
