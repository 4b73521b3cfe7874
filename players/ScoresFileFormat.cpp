/*
 * Converts between ScoreData and the bytes of the scores file, with a graph as the step between.
 * Encode adds each score's parts, then the score, the list and finally the root, and has
 * StreamWriter write the graph. Decode goes the other way, from the root through the list to each
 * record, with RecordGraphReader checking classes on the way.
 */
#include "players/ScoresFileFormat.h"

#include "engine/nrbf/StreamReader.h"
#include "engine/nrbf/StreamWriter.h"
#include "players/RecordClasses.h"
#include "players/RecordGraphBuilder.h"
#include "players/RecordGraphReader.h"

namespace quorvex {

using engine::nrbf::Value;

namespace {

// Member positions, as RecordClasses lays them out.
constexpr std::size_t kAllScores = 0;
// These positions index a Score record and must stay in step with the values Encode lists below.
// Swapping two members of the same type, such as kScore and kPercentFound, would pass the reader's
// checks and mix up the results.
constexpr std::size_t kGameId = 0;
constexpr std::size_t kPlayerId = 1;
constexpr std::size_t kLevelCode = 2;
constexpr std::size_t kScore = 3;
constexpr std::size_t kPercentFound = 4;
constexpr std::size_t kTimePlayed = 5;
constexpr std::size_t kPercentTotalFound = 6;

}  // namespace

std::vector<std::uint8_t> ScoresFileFormat::Encode(const ScoreData& data) {
  RecordGraphBuilder builder;
  std::vector<Value> scores;
  scores.reserve(data.allScores.size());
  for (const Score& score : data.allScores) {
    // Braced values are evaluated left to right, so the id object enters the graph before the
    // play-time string, and both before the score that refers to them.
    scores.push_back(Value::Reference(builder.Object(
        RecordClasses::Score(),
        {builder.GameId(score.gameID), Value::Int32(score.playerID), Value::Int32(score.levelCode),
         Value::Single(score.score), Value::Single(score.percentFound), builder.String(score.timePlayed),
         Value::Single(score.percentTotalFound)})));
  }
  const Value list = builder.List(RecordClasses::ScoreList(), RecordClasses::Score().name, scores);
  const auto root = builder.Object(RecordClasses::ScoreData(), {list});
  return engine::nrbf::StreamWriter::Write(builder.Finish(root));
}

ScoreData ScoresFileFormat::Decode(std::span<const std::uint8_t> bytes) {
  const engine::nrbf::Graph graph = engine::nrbf::StreamReader::Read(bytes);
  // The reader keeps a reference to graph, so graph has to be a named local that lives until the
  // records are copied.
  RecordGraphReader reader(graph, bytes.size());
  const auto& root = reader.Root(RecordClasses::ScoreData());
  ScoreData data;
  // No null counter is passed, so a single null score makes the whole decode throw, unlike null
  // players in the users file.
  const auto scores = reader.List(root.values[kAllScores], RecordClasses::ScoreList(), RecordClasses::Score());
  if (!scores) return data;  // an absent list reads as an empty one
  data.allScores.reserve(scores->size());
  for (const auto* record : *scores) {
    Score score;
    score.gameID = reader.GameId(*record, kGameId);
    score.playerID = reader.Int32(*record, kPlayerId);
    score.levelCode = reader.Int32(*record, kLevelCode);
    score.score = reader.Single(*record, kScore);
    score.percentFound = reader.Single(*record, kPercentFound);
    score.timePlayed = reader.String(*record, kTimePlayed);
    score.percentTotalFound = reader.Single(*record, kPercentTotalFound);
    data.allScores.push_back(std::move(score));
  }
  return data;
}

}  // namespace quorvex
