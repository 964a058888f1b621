// What the benchmarks measure with.
#pragma once

#include <vector>

double WallMs();
double ThreadCpuMs();
double ProcessCpuMs();
double ResidentMegabytes();

// How often this thread has called operator new.
long AllocationCount();

// The share is 0.5 for the median. There must be at least one sample.
double Percentile(std::vector<double> samples, double share);

// While one lives, OpenGL still takes every state, buffer and texture, but draws nothing.
class IdleRasteriser
{
public:
    IdleRasteriser();
    ~IdleRasteriser();
    IdleRasteriser(const IdleRasteriser&) = delete;
    IdleRasteriser& operator=(const IdleRasteriser&) = delete;
};
