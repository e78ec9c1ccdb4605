#include "engine/files/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine::files {
namespace {

std::string absoluteWithSlash(const std::string& directory) {
  std::error_code ignored;
  return (std::filesystem::absolute(directory, ignored) / "").string();
}

struct Directories {
  std::string resources = absoluteWithSlash(".");
  std::string writable = resources;
};

// Closes the file, and keeps the `errno` of an earlier failure.
bool finish(int file, bool succeeded) {
  const int reason = errno;
  const bool closed = ::close(file) == 0;
  if (!succeeded) errno = reason;
  return succeeded && closed;
}

bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

bool writeAndSync(const std::string& path, std::string_view bytes) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  return file >= 0 && finish(file, writeAll(file, bytes) && ::fsync(file) == 0);
}

}  // namespace

void setResourceDirectory(const std::string& directory) {
  processWide<Directories>().resources = absoluteWithSlash(directory);
}

void setWritableDirectory(const std::string& directory) {
  processWide<Directories>().writable = absoluteWithSlash(directory);
}

const std::string& writableDirectory() {
  return processWide<Directories>().writable;
}

std::string fullPath(const std::string& path) {
  return path.starts_with('/') ? path : processWide<Directories>().resources + path;
}

bool exists(const std::string& path) {
  return !path.empty() && ::access(fullPath(path).c_str(), F_OK) == 0;
}

bool remove(const std::string& path) {
  return ::unlink(fullPath(path).c_str()) == 0;
}

std::optional<std::string> tryRead(const std::string& path) {
  const int file = ::open(fullPath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::string bytes;
  std::array<char, 1 << 16> chunk;
  ssize_t count = 0;
  while ((count = ::read(file, chunk.data(), chunk.size())) > 0) bytes.append(chunk.data(), count);
  if (!finish(file, count == 0)) return std::nullopt;
  return bytes;
}

std::optional<std::string> read(const std::string& path) {
  std::optional<std::string> bytes = tryRead(path);
  if (!bytes) logBadFile(path, std::strerror(errno));
  return bytes;
}

bool writeSafely(const std::string& path, std::string_view bytes) {
  const std::string target = fullPath(path);
  const std::string draft = target + ".tmp";
  if (writeAndSync(draft, bytes) && std::rename(draft.c_str(), target.c_str()) == 0) return true;
  logWarning("cannot write %s: %s", path.c_str(), std::strerror(errno));
  ::unlink(draft.c_str());
  return false;
}

}  // namespace engine::files
