// Fuzz target over the MS-NRBF reader and the users and scores file formats.
// Whatever the bytes, reading either succeeds or throws FormatError; what
// reads is written and read back to the same result.
#include "engine/nrbf/FormatError.h"
#include "engine/nrbf/StreamReader.h"
#include "engine/nrbf/StreamWriter.h"
#include "players/ScoresFileFormat.h"
#include "players/UsersFileFormat.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <stdexcept>

namespace {

using engine::nrbf::FormatError;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "nrbf fuzz: %s\n", what);
  std::abort();
}

// A graph the reader accepts is written canonically: writing what was read
// back from the first writing gives the very same bytes.
void CheckGraphRoundTrip(std::span<const std::uint8_t> bytes) {
  engine::nrbf::Graph graph;
  try {
    graph = engine::nrbf::StreamReader::Read(bytes);
  } catch (const FormatError&) {
    return;
  }
  std::vector<std::uint8_t> once;
  try {
    once = engine::nrbf::StreamWriter::Write(graph);
  } catch (const std::invalid_argument&) {
    return;  // value types nested deeper than the writer lays out
  }
  try {
    if (engine::nrbf::StreamWriter::Write(engine::nrbf::StreamReader::Read(once)) != once) Fail("rewrite differs");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    Fail("the writer's own stream does not read back");
  }
}

template <class Format>
void CheckRecordsRoundTrip(std::span<const std::uint8_t> bytes) {
  try {
    const auto data = Format::Decode(bytes);
    if (Format::Decode(Format::Encode(data)) != data) Fail("records differ after writing and reading");
  } catch (const FormatError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  CheckGraphRoundTrip(bytes);
  CheckRecordsRoundTrip<quorvex::UsersFileFormat>(bytes);
  CheckRecordsRoundTrip<quorvex::ScoresFileFormat>(bytes);
  return 0;
}
