/*
 * Turns printf-style arguments into text and passes it to the sink or the standard error stream.
 * The variadic functions only unpack their arguments and meet in `write`, which holds the mutex
 * through formatting and output, so that messages of several threads do not mix. The setters take
 * the same mutex.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/core/Ref.h"

namespace engine {
namespace {

struct Log {
  std::mutex mutex;
  LogSink sink;
  bool verbose = false;
};

[[gnu::format(printf, 1, 0), gnu::nonnull(1)]] std::string formatList(const char* format, va_list arguments) {
  // The first pass, which only measures, uses up the list it is given, so it gets a copy.
  va_list copy;
  va_copy(copy, arguments);
  // A failed format measures as negative, which the maximum turns into an empty text.
  std::string text(std::max(std::vsnprintf(nullptr, 0, format, copy), 0), '\0');
  va_end(copy);
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  return text;
}

void write(LogLevel level, const char* format, va_list arguments) {
  Log& log = processWide<Log>();
  const std::lock_guard lock(log.mutex);
  if (log.sink) {
    // Runs with the mutex held, so a sink must not log or call the setters.
    log.sink(level, formatList(format, arguments));
  } else if (log.verbose || level != LogLevel::Debug) {
    std::fprintf(stderr, "%s\n", formatList(format, arguments).c_str());
  }
}

}  // namespace

std::string formatText(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = formatList(format, arguments);
  va_end(arguments);
  return text;
}

void logDebug(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  write(LogLevel::Debug, format, arguments);
  va_end(arguments);
}

void logWarning(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  write(LogLevel::Warning, format, arguments);
  va_end(arguments);
}

void logProblem(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  write(LogLevel::Problem, format, arguments);
  va_end(arguments);
}

void logBadFile(const std::string& path, const std::string& reason) {
  // The path goes in as an argument, so percent signs in it stay plain text.
  logProblem("cannot load %s: %s", path.c_str(), reason.c_str());
}

void logAssert(const std::string& message, const char* file, const char* function, int line) {
  logProblem("Assert failed: %s\n%s function:%s line:%d", message.c_str(), file, function, line);
}

void setLogVerbose(bool verbose) {
  Log& log = processWide<Log>();
  const std::lock_guard lock(log.mutex);
  log.verbose = verbose;
}

void setLogSink(LogSink sink) {
  Log& log = processWide<Log>();
  const std::lock_guard lock(log.mutex);
  log.sink = std::move(sink);
}

}  // namespace engine
