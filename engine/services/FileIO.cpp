#include "engine/services/FileIO.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr mode_t kNewFileMode = 0644;
constexpr const char* kTemporarySuffix = ".tmp";
constexpr std::size_t kReadChunk = 64 * 1024;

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

// Makes the rename itself durable; a failure here loses nothing already written.
void SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& path) {
  FileRead result;
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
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
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    result.status = FileRead::Status::Failed;
    result.error = "not a readable file: " + path.string();
    return result;
  }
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
  std::filesystem::path temporary = path;
  temporary += kTemporarySuffix;

  FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, kNewFileMode));
  if (!fd.valid()) {
    error = ErrnoText("cannot create", temporary);
    return false;
  }
  const auto fail = [&](const std::string& what) {
    error = ErrnoText(what, temporary);
    ::unlink(temporary.c_str());
    return false;
  };
  if (!WriteAll(fd.get(), bytes)) return fail("cannot write");
  if (::fsync(fd.get()) != 0) return fail("cannot flush");
  if (!fd.Close()) return fail("cannot close");
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    error = ErrnoText("cannot rename " + temporary.string() + " to", path);
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

}  // namespace engine
