// Reading and writing a scores file of 10,000 records, against the reference
// peer (Mono's BinaryFormatter) timing the very same file in the same run.
#include "players/ScoresFileFormat.h"

#include "tests/interop/PeerProcess.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kRecords = 10000;
constexpr int kPeerIterations = 50;
constexpr double kBudgetSpeedUp = 10.0;

// Fixed arithmetic on i instead of random values, so each run of the program encodes the same
// records.
quorvex::ScoreData TenThousandScores() {
  quorvex::ScoreData data;
  data.allScores.reserve(kRecords);
  for (int i = 0; i < kRecords; ++i) {
    // The remainder keeps the id within the catalogue, and the quotient rises by one after each
    // full round of ids. For i = 100 the later fields are 1, 85, 1.0, "10:10" and 26/36; the part
    // after the colon stays between 10 and 59, two digits.
    data.allScores.push_back(quorvex::Score{static_cast<quorvex::GAME_IDs>(i % quorvex::kGameIdCount),
                                            i / quorvex::kGameIdCount + 1, 1 + i % 2, 10.0f + i * 0.75f,
                                            static_cast<float>(i % 101) / 100.0f,
                                            std::to_string(i % 15) + ":" + std::to_string(10 + i % 50),
                                            static_cast<float>(i % 37) / 36.0f});
  }
  return data;
}

const quorvex::ScoreData& Data() {
  static const quorvex::ScoreData data = TenThousandScores();
  return data;
}

// Encoded once, on first use, so the read benchmark and the file given to the peer hold the same
// bytes.
const std::vector<std::uint8_t>& Bytes() {
  static const std::vector<std::uint8_t> bytes = quorvex::ScoresFileFormat::Encode(Data());
  return bytes;
}

void ReadScoresFile(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(quorvex::ScoresFileFormat::Decode(Bytes()));
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(ReadScoresFile)->Unit(benchmark::kMicrosecond);

void WriteScoresFile(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(quorvex::ScoresFileFormat::Encode(Data()));
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(WriteScoresFile)->Unit(benchmark::kMicrosecond);

// Keeps the mean real time of each run, in nanoseconds, while printing as usual.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Aggregates such as a mean or median over repetitions are skipped; among repeated runs of
      // one name the last one stays.
      if (run.run_type == Run::RT_Iteration) {
        // The adjusted time is per iteration in the run's own unit. Dividing by the unit's
        // multiplier gives seconds: 250 microseconds / 1e6 = 0.00025 s, stored as 250000.
        nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> nanoseconds;
};

// The peer's nanoseconds per read and per write of the file, or nothing.
std::map<std::string, double> TimePeer() {
  std::map<std::string, double> times;
  // The process id keeps the files of benchmarks running side by side apart.
  const std::string path = "/tmp/quorvex-bench-scores-" + std::to_string(getpid()) + ".dat";
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the peer opens it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(Bytes().data()),
                                              static_cast<std::streamsize>(Bytes().size()));
  const auto result = quorvex::testing::RunPeer(QUORVEX_MONO, QUORVEX_PEER, {"time", path, std::to_string(kPeerIterations)});
  std::remove(path.c_str());
  // An empty map tells main that there is nothing to compare with.
  if (result.exitCode != 0) return times;
  // The output is read as pairs of a key and a number, and reading stops at the first pair that
  // does not fit. main needs the keys read_ns and write_ns.
  std::istringstream lines(result.output);
  std::string key;
  double value = 0;
  while (lines >> key >> value) times[key] = value;
  return times;
}

void Compare(const char* what, double ours, double peer) {
  // Both times are in nanoseconds: 30 ms for the peer against 2 ms here gives 15.0x, over the
  // budget of 10. The verdict is only printed and does not change the exit code.
  const double speedUp = peer / ours;
  std::printf("%-6s ours %9.3f ms   Mono BinaryFormatter %9.3f ms   %6.1fx faster (budget %.0fx: %s)\n", what, ours / 1e6,
              peer / 1e6, speedUp, kBudgetSpeedUp, speedUp >= kBudgetSpeedUp ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nScores file of %d records (%zu bytes), peer averaged over %d runs:\n", kRecords, Bytes().size(),
              kPeerIterations);
  const auto peer = TimePeer();
  if (peer.count("read_ns") == 0 || peer.count("write_ns") == 0) {
    std::printf("the reference peer did not run\n");
    return 1;
  }
  // A benchmark left out by a command-line filter has no recorded time, so its comparison is
  // skipped.
  if (reporter.nanoseconds.count("ReadScoresFile")) Compare("read", reporter.nanoseconds["ReadScoresFile"], peer.at("read_ns"));
  if (reporter.nanoseconds.count("WriteScoresFile")) Compare("write", reporter.nanoseconds["WriteScoresFile"], peer.at("write_ns"));
  return 0;
}
