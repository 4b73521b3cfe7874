/*
 * Reads one data file whole for a decoder and replaces it whole through a writer function. A file
 * that fails to read or decode goes to KeepAside, which renames it. If the rename fails as well, a
 * flag makes each later Write on this object fail before it reaches the writer, and nothing here
 * clears that flag. Only Read can set it, so Read has to come before the first Write for the
 * protection to work.
 */
#include "players/DataFile.h"

#include "engine/core/Log.h"
#include "engine/services/FileIO.h"

#include <chrono>
#include <exception>
#include <ctime>
#include <utility>

namespace quorvex {

namespace {

// A stamp with a four-digit year takes 17 bytes: 16 characters and the terminator.
constexpr std::size_t kStampSize = 32;

std::string TimeStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[kStampSize];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%SZ", &utc);
  return stamp;
}

// "<path>.damaged-<stamp>", then "<path>.damaged-<stamp>-2", "-3" ...
engine::CopyNames AsideNames(const std::filesystem::path& path) {
  std::filesystem::path base = path;
  base += DataFile::kDamagedSuffix;
  base += TimeStamp();
  // The base is captured by value, so all attempts share one stamp. Attempt 0 gives the bare name,
  // attempt 1 gives "-2".
  return [base](int attempt) {
    std::filesystem::path candidate = base;
    if (attempt > 0) candidate += "-" + std::to_string(attempt + 1);
    return candidate;
  };
}

}  // namespace

DataFile::DataFile(std::filesystem::path path) : DataFile(std::move(path), engine::WriteFileAtomically) {}

DataFile::DataFile(std::filesystem::path path, Writer writer) : path_(std::move(path)), writer_(std::move(writer)) {}

DataFile::ReadResult DataFile::Read(const Decoder& decode) {
  const engine::FileRead file = engine::ReadWholeFile(path_);
  // The write flag stays unset here, so a later Write may create the file.
  if (file.status == engine::FileRead::Status::Missing) return ReadResult::Missing;
  if (!file.ok()) {
    KeepAside(file.error);
    return ReadResult::Damaged;
  }
  try {
    // The span views file.bytes and is valid only during this call; an empty file gives an empty
    // span.
    decode(std::span(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()));
  } catch (const std::exception& error) {
    KeepAside(error.what());
    return ReadResult::Damaged;
  }
  return ReadResult::Read;
}

void DataFile::KeepAside(const std::string& reason) {
  std::string error;
  const std::optional<std::filesystem::path> aside = engine::MoveToFreeName(path_, AsideNames(path_), error);
  if (!aside) {
    writeRefused_ = true;
    engine::Log::Error("Cannot read '" + path_.string() + "' (" + reason + ") nor move it aside (" + error +
                       "); it is left as it is and will not be written");
    return;
  }
  engine::Log::Error("Cannot read '" + path_.string() + "' (" + reason + "); kept it as '" + aside->string() +
                     "' and started with no records");
}

bool DataFile::Write(std::span<const std::uint8_t> bytes) {
  if (writeRefused_) {
    engine::Log::Error("Not writing '" + path_.string() + "': it holds a file that could not be read");
    return false;
  }
  std::string error;
  const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!writer_(path_, content, error)) {
    engine::Log::Error("Cannot write '" + path_.string() + "': " + error + "; the changes are kept in memory");
    return false;
  }
  return true;
}

}  // namespace quorvex
