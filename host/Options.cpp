/*
 * Turns the command line into either the options or a text and a status to end with. The window's
 * size is parsed twice by the same function: first as a check that makes CLI11 refuse a bad one,
 * then for its value. Nothing is printed here, as the caller does that.
 */
#include "host/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;
constexpr int kUsageError = 2;

std::optional<int> parseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no digit, so "640px" is refused here. A number
  // too large for an int leaves `side` at 0, which the range check refuses.
  if (std::from_chars(text.data(), end, side).ptr != end) return std::nullopt;
  if (side < kShortestSide || side > kLongestSide) return std::nullopt;
  return side;
}

std::string checkSize(const std::string& text) {
  if (parseWindowSize(text)) return "";
  return "\"" + text + "\" is not a size like 640x960, with sides from " + std::to_string(kShortestSide) +
         " to " + std::to_string(kLongestSide);
}

}  // namespace

std::optional<WindowSize> parseWindowSize(std::string_view text) {
  // Only the first cross divides the text: "640x960x2" leaves "960x2" as the height, which is
  // refused.
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = parseSide(text.substr(0, cross));
  const auto height = parseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return WindowSize{*width, *height};
}

std::variant<Options, EarlyExit> parseOptions(int argc, const char* const* argv) {
  Options options;
  std::string size;
  CLI::App app("Velunia: eight little jobs with Ivy.", "velunia");
  app.add_option("--size", size, "The window's size; by default it fits the desktop's height")
      ->type_name("WxH")
      ->check(checkSize);
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_option("--data-dir", options.dataDirectory, "Keep the settings in DIR and the photos in DIR/album")
      ->type_name("DIR");
  app.add_flag("--verbose", options.verbose, "Print what the game is doing");
  app.set_version_flag("--version", "Velunia " VELUNIA_VERSION);
  app.footer("The left mouse button is a finger. The wheel, or Ctrl with a drag, pinches. Escape goes back.");

  // CLI11 throws for the help and the version too, with types derived from ParseError, so their
  // handlers must stand before the general one.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return EarlyExit{0, app.help()};
  } catch (const CLI::CallForVersion& version) {
    return EarlyExit{0, std::string(version.what()) + "\n"};
  } catch (const CLI::ParseError& error) {
    return EarlyExit{kUsageError, std::string("velunia: ") + error.what() + " (see --help)\n"};
  }
  // Without --size the text has no cross, and the size stays unset.
  options.size = parseWindowSize(size);
  return options;
}
