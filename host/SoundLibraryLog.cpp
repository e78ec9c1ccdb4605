/*
 * Replaces ALSA's error handler with one that formats each message and passes it to the game's
 * debug log.
 */
#include "host/SoundLibraryLog.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>

#include "engine/core/Log.h"

namespace {

[[gnu::format(printf, 5, 6)]] void toDebugLog(const char* file, int line, const char* function, int /*error*/,
                                              const char* format, ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  // A longer message is cut to 511 characters and still ends in a null.
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  engine::logDebug("sound library, %s:%d (%s): %s", file, line, function, text);
}

}  // namespace

void routeSoundLibraryLog() {
  snd_lib_error_set_handler(toDebugLog);
}
