// The log, and printf-style text. Safe on any thread.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel {
  Debug,    // printed only when verbose
  Warning,  // the device lets us down: no sound card, a full disk
  Problem,  // we are at fault: a failed assertion, a missing file, frame, bone, movement or widget
};

[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);

[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logProblem(const char* format, ...);

// The one line for a file that is missing or damaged.
void logBadFile(const std::string& path, const std::string& reason);

// Logs "Assert failed: <message>" and where, as one problem. The caller goes on.
void logAssert(const std::string& message, const char* file = __builtin_FILE(),
               const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());

void setLogVerbose(bool verbose);

// Takes every line, of every level, in place of the standard error stream. An empty sink restores that.
using LogSink = std::function<void(LogLevel, const std::string&)>;
void setLogSink(LogSink sink);

}  // namespace engine
