/*
 * Joins DataFile, which handles the file, with ScoresFileFormat, which handles its content.
 */
#include "players/ScoresFile.h"

#include "players/ScoresFileFormat.h"

namespace quorvex {

ScoreData ScoresFile::Read() {
  ScoreData data;
  // Assigned only after Decode returns, so a throw leaves data empty.
  file_.Read([&data](std::span<const std::uint8_t> bytes) { data = ScoresFileFormat::Decode(bytes); });
  return data;
}

bool ScoresFile::Write(const ScoreData& data) { return file_.Write(ScoresFileFormat::Encode(data)); }

}  // namespace quorvex
