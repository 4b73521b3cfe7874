#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Result of reading a whole file: missing is told apart from a failed read.
struct FileRead {
  enum class Status { Ok, Missing, Failed };
  Status status = Status::Missing;
  std::string bytes;
  std::string error;  // why the read failed (Failed only)

  bool ok() const { return status == Status::Ok; }
};

// Reads a whole regular file. The file is opened without blocking and checked
// before a byte is read, so a named pipe or a device in its place never hangs
// the caller: anything that exists but is not a readable regular file (a
// folder, a pipe, a device, no permission) is Failed, with `error` saying what
// it is.
FileRead ReadWholeFile(const std::filesystem::path& path);

// Replaces `path` with `bytes` so that a reader sees either the old or the new
// file, never a part: writes a temporary file of its own in the same folder
// ("<path>.tmp-<pid>-<n>", created exclusively, so writers in several
// processes never share one), flushes it to disk, then renames it over `path`.
// Temporary files of `path` that a killed process left behind are removed
// first. On failure the target is untouched, `error` says why and false is
// returned.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error);

// The names a kept-aside copy may take, tried in order from attempt 0 on.
using CopyNames = std::function<std::filesystem::path(int attempt)>;

// Moves `path` to the first of `names` that is free, never replacing a file
// that exists (a name taken meanwhile by another process is skipped too).
// The name used, or nothing with `error` set.
std::optional<std::filesystem::path> MoveToFreeName(const std::filesystem::path& path, const CopyNames& names,
                                                    std::string& error);

// Writes `bytes` to a new file under the first of `names` that is free,
// never replacing a file that exists. The name used, or nothing with `error` set.
std::optional<std::filesystem::path> WriteToFreeName(const CopyNames& names, std::string_view bytes, std::string& error);

}  // namespace engine
