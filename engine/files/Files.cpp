/*
 * Resolves paths against the resource directory, reads files whole under a size limit, and
 * replaces them by way of a synced draft. The readers share `readWhole` and the writers
 * `tryWriteSafely`; the variants that log wrap the ones that do not. `errno` carries the reason of
 * a failure from the system call to the caller, so clean-up on the way must not overwrite it.
 */
#include "engine/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine::files {
namespace {

// Joining with an empty part adds the closing slash, or none if there is one, so that names can
// simply be appended.
std::string absoluteWithSlash(const std::string& directory) {
  std::error_code ignored;
  return (std::filesystem::absolute(directory, ignored) / "").string();
}

struct Directories {
  // Until the host sets them, both are the working directory at the first use.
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
    // A write may take only part of the bytes, or be interrupted before any; the loop goes on with
    // the rest.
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

// Into a string or a block that is decoded and dropped.
template <class Bytes>
std::optional<Bytes> readWhole(const std::string& path, std::size_t limit) {
  // Opening a pipe without O_NONBLOCK would wait for a writer, perhaps for ever.
  const int file = ::open(fullPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  const auto fail = [file](int reason) -> std::optional<Bytes> {
    if (reason != 0) errno = reason;
    finish(file, false);
    return std::nullopt;
  };
  struct stat status {};
  if (::fstat(file, &status) != 0) return fail(0);
  if (!S_ISREG(status.st_mode)) return fail(EINVAL);
  if (static_cast<std::uintmax_t>(status.st_size) > limit) return fail(EFBIG);

  // Read straight into a block of the size that the file has, and one byte more, which tells whether it
  // grew since. A file that grows while it is read still ends at the limit.
  Bytes bytes;
  // A file of 10 bytes gets 11: the first read fills 10, and the next finds the end without
  // growing the block.
  bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
  std::size_t filled = 0;
  while (true) {
    if (filled == bytes.size()) {
      // The block stops growing at `limit + 1`, so filling that last byte proves the file too
      // large: with a limit of 100, 100 bytes pass and 101 fail.
      if (filled > limit) return fail(EFBIG);
      bytes.resize(std::min(2 * filled, limit + 1));
    }
    const ssize_t count = ::read(file, bytes.data() + filled, bytes.size() - filled);
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return fail(0);
    if (count > 0) filled += static_cast<std::size_t>(count);
  }
  bytes.resize(filled);
  if (!finish(file, true)) return std::nullopt;
  return bytes;
}

template <class Bytes>
std::optional<Bytes> readLogged(const std::string& path) {
  std::optional<Bytes> bytes = readWhole<Bytes>(path, kResourceLimit);
  if (!bytes) logBadFile(path, readFailure(errno));
  return bytes;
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
  // Files in the writable directory are reached by absolute paths, since a relative one is
  // resolved here as a resource.
  return path.starts_with('/') ? path : processWide<Directories>().resources + path;
}

bool exists(const std::string& path) {
  return !path.empty() && ::access(fullPath(path).c_str(), F_OK) == 0;
}

bool remove(const std::string& path) {
  return ::unlink(fullPath(path).c_str()) == 0;
}

std::string readFailure(int reason) {
  // `readWhole` sets these two for its own checks, so the system's wording would mislead.
  if (reason == EINVAL) return "not a regular file";
  if (reason == EFBIG) return "too large for a file of its kind";
  return std::strerror(reason);
}

std::optional<std::string> read(const std::string& path) {
  return readLogged<std::string>(path);
}

std::optional<memory::PassingBytes> readPassing(const std::string& path) {
  return readLogged<memory::PassingBytes>(path);
}

std::optional<std::string> tryRead(const std::string& path, std::size_t limit) {
  return readWhole<std::string>(path, limit);
}

bool tryWriteSafely(const std::string& path, std::string_view bytes) {
  const std::string target = fullPath(path);
  const std::string draft = target + ".tmp";
  // The sync comes before the rename; otherwise a crash could leave the new name on contents that
  // never reached the disk. The draft lies beside its target because a rename cannot cross file
  // systems.
  if (writeAndSync(draft, bytes) && std::rename(draft.c_str(), target.c_str()) == 0) return true;
  // The unlink may change `errno`, which the caller needs.
  const int reason = errno;
  ::unlink(draft.c_str());
  errno = reason;
  return false;
}

bool writeSafely(const std::string& path, std::string_view bytes) {
  if (tryWriteSafely(path, bytes)) return true;
  logWarning("cannot write %s: %s", path.c_str(), std::strerror(errno));
  return false;
}

std::optional<std::string> setAside(const std::string& path, const std::string& suffix) {
  const std::string source = fullPath(path);
  for (int number = 1;; ++number) {
    const std::string target = source + suffix + (number == 1 ? "" : "." + std::to_string(number));
    // Test and rename are one step in the kernel, so a file that appears in between is not
    // overwritten. A taken name leads to the next number; another error ends the search.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
    if (errno != EEXIST) return std::nullopt;
  }
}

}  // namespace engine::files
