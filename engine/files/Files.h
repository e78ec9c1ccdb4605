// Reading resources and keeping the player's files. A relative path is a resource's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// The host sets both before the launch.
void setResourceDirectory(const std::string& directory);
void setWritableDirectory(const std::string& directory);

// Absolute, and ends in a slash.
const std::string& writableDirectory();

std::string fullPath(const std::string& path);
bool exists(const std::string& path);
bool remove(const std::string& path);

// The whole file. One that cannot be read is logged as a problem. Safe on any thread.
std::optional<std::string> read(const std::string& path);
// The same without the log line: `errno` tells why.
std::optional<std::string> tryRead(const std::string& path);

// Writes a draft, syncs it and renames it: whatever happens, the file is the old one or the new one.
// A failure is logged as a warning.
bool writeSafely(const std::string& path, std::string_view bytes);

}  // namespace engine::files
