/*
 * Replaces the global allocation operators with counting ones and checks that a settled world
 * draws without C++ allocations or texture uploads. The throwing new goes through the nothrow one,
 * so one counter sees both.
 */
#include "support/client_test.h"

#include "app/world_frame/world_draw.h"
#include "render/render_device.h"

#include <cstdlib>

namespace
{

// Kept per thread, so allocations on other threads do not disturb the count.
thread_local int g_allocations = 0;

} // namespace

// These count what C++ code allocates; the driver's own malloc calls are not ours.
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    ++g_allocations;
    // A size of 0 asks for 1 byte, since malloc(0) may return null and look like a failure.
    return std::malloc(size + (size == 0));
}

void* operator new(size_t size)
{
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

namespace
{

TEST_F(WorldTest, DrawingASteadyFrameAllocatesAndUploadsNothing)
{
    RunFrames(5);
    const DrawStatistics before = g_pDevice->Statistics();
    g_allocations = 0;
    RenderWorldFrame();
    EXPECT_EQ(g_allocations, 0);
    // Proves that the frame really drew something.
    EXPECT_GT(g_pDevice->Statistics().quads, before.quads);
    EXPECT_EQ(g_pDevice->Statistics().textureUploads, before.textureUploads);
}

} // namespace
