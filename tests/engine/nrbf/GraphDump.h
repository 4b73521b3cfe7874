#pragma once

#include "engine/nrbf/Graph.h"

#include <string>

namespace engine::nrbf::testing {

// The graph below its root as text, e.g. Holder{count=3 label="a" items=[0:Item{...} 1..3:null]},
// so tests compare whole graphs at once. Floats show their bits.
std::string Dump(const Graph& graph);

}  // namespace engine::nrbf::testing
