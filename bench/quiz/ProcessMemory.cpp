/*
 * Takes the process's resident size and peak from Linux's /proc, and can restart the peak so that
 * a later reading covers only what follows.
 */
#include "ProcessMemory.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace quorvex::bench {
namespace {

constexpr double kKilobytesPerMegabyte = 1024.0;

}  // namespace

ProcessMemory ProcessMemory::Read() {
  std::ifstream status("/proc/self/status");
  if (!status) throw std::runtime_error("cannot read /proc/self/status");
  ProcessMemory memory;
  std::string line;
  while (std::getline(status, line)) {
    std::istringstream fields(line);
    std::string key;
    double kilobytes = 0.0;
    // Lines whose second field is no number leave 0 here, which goes unused; a key that never
    // appears leaves its member at 0.
    fields >> key >> kilobytes;
    if (key == "VmRSS:") memory.residentMegabytes = kilobytes / kKilobytesPerMegabyte;
    if (key == "VmHWM:") memory.peakResidentMegabytes = kilobytes / kKilobytesPerMegabyte;
  }
  return memory;
}

void ProcessMemory::ResetPeak() {
  // Writing 5 to clear_refs resets the peak resident size (Linux 4.0 and later).
  std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace quorvex::bench
