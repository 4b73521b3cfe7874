#pragma once

namespace quorvex::bench {

// This process's memory as /proc/self/status tells it, in megabytes (2^20 bytes).
struct ProcessMemory {
  double residentMegabytes = 0.0;      // VmRSS
  double peakResidentMegabytes = 0.0;  // VmHWM

  static ProcessMemory Read();
  // Starts the peak (VmHWM) afresh from the current resident size.
  static void ResetPeak();
};

}  // namespace quorvex::bench
