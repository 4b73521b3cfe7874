#pragma once

#include "StreamBytes.h"

#include "engine/nrbf/Graph.h"

#include <cstdint>
#include <vector>

namespace engine::nrbf::testing {

inline constexpr const char* kSampleLibrary = "TestLib, Version=1.0.0.0";

// A root "Holder" {count, ratio, label, items, other} whose two array members
// share one "Item[]" array of length 4 holding two items; both items share one
// name string and hold an inline value-type "Kind".
Graph SampleGraph();

// The exact stream that the writer must produce for SampleGraph().
std::vector<std::uint8_t> SampleStream();

// What Dump() gives for SampleGraph().
inline constexpr const char* kSampleDump =
    "Holder{count=3 ratio=Single:0x3f000000 label=\"L\" "
    "items=[4: 0=Item{name=\"x\" kind=Kind{value__=2}} 1=Item{name=\"x\" kind=Kind{value__=5}}] "
    "other=[4: 0=Item{name=\"x\" kind=Kind{value__=2}} 1=Item{name=\"x\" kind=Kind{value__=5}}]}";

}  // namespace engine::nrbf::testing
