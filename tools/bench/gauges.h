#pragma once

#include <cstdint>

/// What the process has used since it started.
namespace bench::gauges {

double WallMilliseconds();
/// Of all threads, the software renderer's among them.
double CpuMilliseconds();
double MainThreadCpuMilliseconds();
/// Calls of `new` on the calling thread.
std::uint64_t Allocations();
double PeakResidentMegabytes();

}  // namespace bench::gauges
