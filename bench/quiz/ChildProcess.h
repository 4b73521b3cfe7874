#pragma once

#include <functional>
#include <vector>

namespace quorvex::bench {

// Runs `work` in a forked copy of this process, so that what it measures
// (a start-up, a resident size) starts from a process of its own, and returns
// the numbers it measured. Throws std::runtime_error with the child's message
// when `work` throws or the child ends without answering.
std::vector<double> RunInChildProcess(const std::function<std::vector<double>()>& work);

}  // namespace quorvex::bench
