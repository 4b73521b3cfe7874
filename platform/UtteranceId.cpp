/*
 * Builds utterance ids from the current UTC tick count, so two made within the same 100 ns are
 * equal.
 */
#include "platform/UtteranceId.h"

#include <ratio>

namespace quorvex {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Ticks from 0001-01-01 to the Unix epoch, 1970-01-01 (719162 days).
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr const char* kUtterancePrefix = "QuorvexTTS_";

}  // namespace

std::int64_t UtcTicks(std::chrono::system_clock::time_point time) {
  // Adds the Unix offset: one second after the epoch gives 621355968010000000.
  return kUnixEpochTicks + std::chrono::floor<Ticks>(time.time_since_epoch()).count();
}

std::string NewUtteranceId() { return kUtterancePrefix + std::to_string(UtcTicks(std::chrono::system_clock::now())); }

}  // namespace quorvex
