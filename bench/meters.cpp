/*
 * Reads clocks, resident memory and a count of heap allocations, and can turn OpenGL's drawing
 * calls into empty ones for a while. The count rests on replacing the global operator new, which
 * affects the whole program.
 */
#include "bench/meters.h"

#include <epoxy/gl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>

namespace
{

// One count per thread: other threads' allocations stay out of it, and it needs no lock.
thread_local long g_allocations = 0;

double ReadClockMs(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The loader keeps each OpenGL function in a pointer. These trade places with the ones that draw.
void SwapDrawingFunctions()
{
    // Being static, these keep the real functions between calls. One call puts the empty ones in
    // place and the next restores the real ones, so calls must come in pairs.
    static PFNGLCLEARPROC clear = [](auto...) {};
    static PFNGLDRAWELEMENTSPROC draw = [](auto...) {};
    static PFNGLBLITFRAMEBUFFERPROC blit = [](auto...) {};
    std::swap(clear, glClear);
    std::swap(draw, glDrawElements);
    std::swap(blit, glBlitFramebuffer);
}

} // namespace

void* operator new(size_t size)
{
    ++g_allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

double WallMs()
{
    return ReadClockMs(CLOCK_MONOTONIC);
}

double ThreadCpuMs()
{
    return ReadClockMs(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessCpuMs()
{
    return ReadClockMs(CLOCK_PROCESS_CPUTIME_ID);
}

double ResidentMegabytes()
{
    double mappedPages = 0;
    double residentPages = 0;
    // The second figure is the resident set, in pages: 25,000 pages of 4096 bytes give 102.4.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * getpagesize() / 1e6;
}

long AllocationCount()
{
    return g_allocations;
}

double Percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    // Nine samples at 0.5 give index 4, the middle one. The limit keeps a share of 1 inside the
    // vector.
    return samples[std::min(samples.size() - 1, static_cast<size_t>(share * static_cast<double>(samples.size())))];
}

IdleRasteriser::IdleRasteriser()
{
    SwapDrawingFunctions();
}

IdleRasteriser::~IdleRasteriser()
{
    SwapDrawingFunctions();
}
