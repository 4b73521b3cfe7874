#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace quorvex::bench {

// Reports a measured value against its budget (smaller is better): the value
// and the budget as counters, budget_met as 1 or 0, and a label saying which.
inline void ReportBudget(benchmark::State& state, const std::string& name, double value, double budget) {
  const bool met = value < budget;
  state.counters[name] = value;
  state.counters[name + "_budget"] = budget;
  state.counters["budget_met"] = met ? 1.0 : 0.0;
  state.SetLabel(name + (met ? " under budget: met" : " over budget: MISSED"));
}

}  // namespace quorvex::bench
