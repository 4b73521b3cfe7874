#pragma once

#include <filesystem>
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

// Reads a whole regular file. Anything that exists but is not a readable
// regular file (a folder, no permission) is Failed.
FileRead ReadWholeFile(const std::filesystem::path& path);

// Replaces `path` with `bytes` so that a reader sees either the old or the new
// file, never a part: writes "<path>.tmp" in the same folder, flushes it to
// disk, then renames it over `path`. A leftover temporary file from an earlier
// crash is simply overwritten. On failure the target is untouched, `error`
// says why and false is returned.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error);

}  // namespace engine
