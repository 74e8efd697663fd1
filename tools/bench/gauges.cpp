/*
 * Takes readings of time, memory and allocations for the benchmark, and replaces the global
 * operator new and delete so that allocations can be counted. The counter is thread-local: a
 * reading covers the calling thread alone, and counting needs no lock.
 */
#include "gauges.h"

#include <sys/resource.h>

#include <cstdlib>
#include <ctime>
#include <new>

namespace {

thread_local std::uint64_t allocations = 0;

double MillisecondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

namespace bench::gauges {

double WallMilliseconds() {
    return MillisecondsOf(CLOCK_MONOTONIC);
}
double CpuMilliseconds() {
    return MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID);
}
double MainThreadCpuMilliseconds() {
    return MillisecondsOf(CLOCK_THREAD_CPUTIME_ID);
}
std::uint64_t Allocations() {
    return allocations;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace bench::gauges

// The array forms end up in these.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    // malloc(0) may return null, which the throwing form below would take for exhausted memory.
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
