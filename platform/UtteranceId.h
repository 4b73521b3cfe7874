#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace quorvex {

// A UTC time as a tick count: 100 ns ticks since midnight UTC, 1 January of year 1.
std::int64_t UtcTicks(std::chrono::system_clock::time_point time);

// The id of a new utterance: "QuorvexTTS_" and the current UTC tick count.
std::string NewUtteranceId();

}  // namespace quorvex
