/*
 * Reads and writes whole files through POSIX descriptors and turns failures into one log line plus
 * an empty or false result. The helpers leave their reason in errno, so it must be turned into
 * text before another system call replaces it. Writing goes through a flushed temporary file that
 * is then renamed over the target.
 */
#include "engine/assets/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::string ErrnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

void LogFailure(std::string_view what, const std::filesystem::path& path, const std::string& reason) {
    std::string line(what);
    line += " '" + path.string() + "': " + reason;
    Log::Error(line);
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than offered: if 60 of 100 are accepted, the next round
        // offers the remaining 40.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool IsRegularFile(int fd) {
    struct stat info {};
    // Asks the open descriptor, not the path, so the answer is about the very file that will be
    // read. A directory can be opened read-only and is turned away here.
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// Reads to the end of the file; on failure the reason is left in errno.
std::optional<std::vector<std::uint8_t>> ReadAll(int fd) {
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[64 * 1024];
    while (true) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) return bytes;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}

// Writes and flushes the whole temporary file; on failure the reason is left in errno.
bool WriteAndSync(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // O_TRUNC clears what an interrupted earlier write may have left under this name.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close may overwrite errno, so the reason of a failed write or fsync is put back afterwards.
    // If close itself is the first failure, its own errno stays as the reason.
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) return false;
    errno = savedErrno;
    return ok;
}
}  // namespace

std::optional<std::vector<std::uint8_t>> FileBytes::Read(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        LogFailure("cannot open file", path, ErrnoText());
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> bytes;
    if (!IsRegularFile(fd))
        LogFailure("cannot read file", path, "not a regular file");
    else if (!(bytes = ReadAll(fd)))
        LogFailure("cannot read file", path, ErrnoText());
    ::close(fd);
    return bytes;
}

bool FileBytes::WriteAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::filesystem::path temporary = TemporaryPathFor(path);
    // The flush comes before the rename, so the target name is not switched to data still waiting
    // to reach the disk.
    if (!WriteAndSync(temporary, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        LogFailure("cannot write file", path, ErrnoText());
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::filesystem::path FileBytes::TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    // Appends to the file name without a separator: "a/7.pack" becomes "a/7.pack.part". Staying in
    // the same folder keeps the rename within one file system.
    temporary += ".part";
    return temporary;
}

}  // namespace engine
