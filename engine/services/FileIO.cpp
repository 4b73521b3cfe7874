#include "engine/services/FileIO.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace engine {
namespace {

constexpr mode_t kNewFileMode = 0644;
constexpr std::string_view kTemporaryInfix = ".tmp-";
// What writers before per-write temporary names used; it carries no pid.
constexpr std::string_view kSharedTemporarySuffix = ".tmp";
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr int kMaxTemporaryAttempts = 100;
constexpr int kMaxCopyAttempts = 10000;
// A write takes far less than these: a temporary file this old belongs to no
// live writer, even when its pid has been handed to another process since.
constexpr auto kStaleTemporaryAge = std::chrono::hours(1);
constexpr auto kStaleSharedTemporaryAge = std::chrono::minutes(1);

std::atomic<unsigned> nextTemporaryNumber{0};

std::string ErrnoText(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now and reports the result (a failed close can mean lost data).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes a rename or a new file itself durable; a failure here loses nothing already written.
void SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

// Fills a new, exclusively created file and flushes it; removes it again on failure.
bool FillNewFile(FileDescriptor& fd, const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  const auto fail = [&](const std::string& what) {
    error = ErrnoText(what, path);
    ::unlink(path.c_str());
    return false;
  };
  if (!WriteAll(fd.get(), bytes)) return fail("cannot write");
  if (::fsync(fd.get()) != 0) return fail("cannot flush");
  if (!fd.Close()) return fail("cannot close");
  return true;
}

bool OlderThan(const std::filesystem::path& file, std::chrono::seconds age) {
  std::error_code ec;
  const auto modified = std::filesystem::last_write_time(file, ec);
  return !ec && std::filesystem::file_time_type::clock::now() - modified > age;
}

// True while a process of that id exists (one of another user counts too).
bool ProcessExists(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// The writer's pid in "<pid>-<n>", or nothing when the text is not of that form.
std::optional<pid_t> WriterPid(std::string_view tail) {
  const std::size_t dash = tail.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == tail.size()) return std::nullopt;
  pid_t pid = 0;
  const auto [pidEnd, pidError] = std::from_chars(tail.data(), tail.data() + dash, pid);
  if (pidError != std::errc() || pidEnd != tail.data() + dash || pid <= 0) return std::nullopt;
  unsigned number = 0;
  const auto [end, error] = std::from_chars(tail.data() + dash + 1, tail.data() + tail.size(), number);
  if (error != std::errc() || end != tail.data() + tail.size()) return std::nullopt;
  return pid;
}

// Removes the temporary files of `path` whose writer is gone: its process no
// longer exists, or the file is older than any write takes.
void RemoveStaleTemporaries(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  const std::string prefix = path.filename().string() + std::string(kTemporaryInfix);
  const std::string shared = path.filename().string() + std::string(kSharedTemporarySuffix);
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    bool stale = false;
    if (name == shared) {
      stale = OlderThan(it->path(), kStaleSharedTemporaryAge);
    } else if (name.starts_with(prefix)) {
      const std::optional<pid_t> pid = WriterPid(std::string_view(name).substr(prefix.size()));
      stale = pid && (!ProcessExists(*pid) || OlderThan(it->path(), kStaleTemporaryAge));
    }
    std::error_code kind;
    if (stale && it->symlink_status(kind).type() == std::filesystem::file_type::regular) ::unlink(it->path().c_str());
  }
}

// A new temporary file for `path`, created exclusively under a name no other writer uses.
FileDescriptor CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary, std::string& error) {
  for (int attempt = 0; attempt < kMaxTemporaryAttempts; ++attempt) {
    temporary = path;
    temporary += std::string(kTemporaryInfix) + std::to_string(::getpid()) + "-" + std::to_string(nextTemporaryNumber++);
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
    if (fd.valid() || errno != EEXIST) {
      if (!fd.valid()) error = ErrnoText("cannot create", temporary);
      return fd;
    }
  }
  error = "cannot create a temporary file beside " + path.string() + ": every name tried is taken";
  return FileDescriptor(-1);
}

// Renames without ever replacing `to`; false with errno EEXIST when `to` exists.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
  // A file system that cannot rename exclusively: a new hard link is exclusive too.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& path) {
  FileRead result;
  // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) {
    if (errno == ENOENT || errno == ENOTDIR) {
      result.status = FileRead::Status::Missing;
    } else {
      result.status = FileRead::Status::Failed;
      result.error = ErrnoText("cannot open", path);
    }
    return result;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    result.status = FileRead::Status::Failed;
    result.error = ErrnoText("cannot examine", path);
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.status = FileRead::Status::Failed;
    result.error = path.string() + " is " + KindOf(info.st_mode) + ", not a regular file";
    return result;
  }
  // A regular file reads the same either way; blocking reads keep the loop plain.
  if (const int flags = ::fcntl(fd.get(), F_GETFL); flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  std::string bytes;
  char chunk[kReadChunk];
  for (;;) {
    const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.status = FileRead::Status::Failed;
      result.error = ErrnoText("cannot read", path);
      return result;
    }
    if (got == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  result.status = FileRead::Status::Ok;
  result.bytes = std::move(bytes);
  return result;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  RemoveStaleTemporaries(path);
  std::filesystem::path temporary;
  FileDescriptor fd = CreateTemporary(path, temporary, error);
  if (!fd.valid()) return false;
  if (!FillNewFile(fd, temporary, bytes, error)) return false;
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    error = ErrnoText("cannot rename " + temporary.string() + " to", path);
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

std::optional<std::filesystem::path> MoveToFreeName(const std::filesystem::path& path, const CopyNames& names,
                                                    std::string& error) {
  for (int attempt = 0; attempt < kMaxCopyAttempts; ++attempt) {
    const std::filesystem::path candidate = names(attempt);
    if (RenameNoReplace(path, candidate)) {
      SyncFolder(candidate.parent_path());
      return candidate;
    }
    if (errno != EEXIST) {
      error = ErrnoText("cannot move " + path.string() + " to", candidate);
      return std::nullopt;
    }
  }
  error = "cannot move " + path.string() + " aside: every name tried is taken";
  return std::nullopt;
}

std::optional<std::filesystem::path> WriteToFreeName(const CopyNames& names, std::string_view bytes, std::string& error) {
  for (int attempt = 0; attempt < kMaxCopyAttempts; ++attempt) {
    const std::filesystem::path candidate = names(attempt);
    FileDescriptor fd(::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
    if (!fd.valid()) {
      if (errno == EEXIST) continue;
      error = ErrnoText("cannot create", candidate);
      return std::nullopt;
    }
    if (!FillNewFile(fd, candidate, bytes, error)) return std::nullopt;
    SyncFolder(candidate.parent_path());
    return candidate;
  }
  error = "cannot write a copy: every name tried is taken";
  return std::nullopt;
}

}  // namespace engine
