#pragma once

#include <string>
#include <vector>

namespace quorvex::testing {

struct PeerResult {
  int exitCode = -1;
  std::string output;  // what the peer printed on standard output
};

// Runs the reference peer under mono with these arguments (spawned directly,
// no shell) and waits for it.
PeerResult RunPeer(const std::string& mono, const std::string& assembly, const std::vector<std::string>& arguments);

}  // namespace quorvex::testing
