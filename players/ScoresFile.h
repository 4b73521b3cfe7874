#pragma once

#include "players/DataFile.h"
#include "players/ScoreData.h"

#include <filesystem>

namespace quorvex {

// The scores file: every best result, read when the score manager starts and
// rewritten whole after every change.
class ScoresFile {
 public:
  explicit ScoresFile(std::filesystem::path path) : file_(std::move(path)) {}
  ScoresFile(std::filesystem::path path, DataFile::Writer writer) : file_(std::move(path), std::move(writer)) {}

  const std::filesystem::path& path() const { return file_.path(); }

  // The stored scores; none when there is no file or it is damaged (then kept aside).
  ScoreData Read();
  bool Write(const ScoreData& data);

 private:
  DataFile file_;
};

}  // namespace quorvex
