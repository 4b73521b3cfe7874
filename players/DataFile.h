#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace quorvex {

// One data file of the persistent data folder (the users or the scores file),
// read whole and replaced whole.
//
// Writing never cuts the old file first: the new content goes to a temporary
// file in the same folder, which is flushed to disk and then renamed over the
// old one, so a crash or a full disk leaves either the old or the new file.
// A file that exists but cannot be read or decoded (a named pipe or a folder
// in its place included) is never overwritten: it is renamed aside to
// "<name>.damaged-<UTC time stamp>" (then "-2", "-3" ... so that no earlier
// copy is ever replaced) and logged. Should even that fail, later writes are
// refused (and logged) so the file stays as found.
class DataFile {
 public:
  // Replaces `path` by `bytes`; false with `error` set on failure.
  using Writer = std::function<bool(const std::filesystem::path& path, std::string_view bytes, std::string& error)>;
  // Turns the file's bytes into records; throws (std::exception) on bytes that hold none.
  using Decoder = std::function<void(std::span<const std::uint8_t> bytes)>;

  static constexpr const char* kDamagedSuffix = ".damaged-";

  explicit DataFile(std::filesystem::path path);
  DataFile(std::filesystem::path path, Writer writer);

  const std::filesystem::path& path() const { return path_; }

  enum class ReadResult { Read, Missing, Damaged };
  // Reads the file and hands its bytes to `decode`. Missing is no error;
  // Damaged means the file was kept aside (or, failing that, left alone).
  ReadResult Read(const Decoder& decode);

  // Writes `bytes` as the file's new content; a failure is logged and returns false.
  bool Write(std::span<const std::uint8_t> bytes);

 private:
  void KeepAside(const std::string& reason);

  std::filesystem::path path_;
  Writer writer_;
  bool writeRefused_ = false;
};

}  // namespace quorvex
