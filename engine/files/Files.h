// Reading resources and keeping the player's files. A relative path is a resource's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Memory.h"

namespace engine::files {

// The host sets both before the launch.
void setResourceDirectory(const std::string& directory);
void setWritableDirectory(const std::string& directory);

// Absolute, and ends in a slash.
const std::string& writableDirectory();

std::string fullPath(const std::string& path);
bool exists(const std::string& path);
bool remove(const std::string& path);

// Resources are read only up to this size, so that a damaged one cannot take all of the memory.
constexpr std::size_t kResourceLimit = std::size_t{64} << 20;

// The whole file. One that cannot be read is logged as a problem. Safe on any thread.
std::optional<std::string> read(const std::string& path);
// The same in memory that goes back to the system as soon as it is freed: for a file that is decoded and
// dropped, such as a picture's.
std::optional<memory::PassingBytes> readPassing(const std::string& path);
// The same without the log line: `errno` tells why. Only a regular file of at most `limit` bytes is read:
// anything else gives EINVAL, and a larger file EFBIG, at once and without waiting on a pipe or a device.
std::optional<std::string> tryRead(const std::string& path, std::size_t limit = kResourceLimit);
// Why `tryRead` failed, in words, from its `errno`.
std::string readFailure(int reason);

// Writes a draft, syncs it and renames it: whatever happens, the file is the old one or the new one.
// A failure is logged as a warning.
bool writeSafely(const std::string& path, std::string_view bytes);
// The same without the log line: `errno` tells why.
bool tryWriteSafely(const std::string& path, std::string_view bytes);

// Renames whatever stands at `path` (a file, a link, a pipe) to the first free one of `path + suffix`,
// `path + suffix + ".2"`, `".3"` and so on, and gives that name. It never replaces anything. Empty when
// it cannot be moved: `errno` tells why.
std::optional<std::string> setAside(const std::string& path, const std::string& suffix);

}  // namespace engine::files
