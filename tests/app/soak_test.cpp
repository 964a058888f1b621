#include "platform/clock.h"
#include "render/render_device.h"
#include "render/text_renderer.h"
#include "support/tour_test.h"
#include "world/actors/actor.h"
#include "world/ground_items.h"
#include "world/zone/zone.h"

#include <cstdlib>
#include <epoxy/gl.h>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace
{

namespace fs = std::filesystem;

constexpr int MAP_CHANGES = 100;
constexpr int MAPS_PER_LOGOUT = 5;
constexpr u32 HOUR_MS = 3'600'000;
constexpr u32 MS_PER_MAP = HOUR_MS / MAP_CHANGES;
constexpr u32 LONG_FRAME_MS = 5000;

// Halfway through the hour, while the crowd of one map is on its walk.
constexpr u32 HOUR_START_MS = 0u - HOUR_MS / 2 - LONG_FRAME_MS - LONG_FRAME_MS / 2;
constexpr u32 TIME_TO_LOG_IN_MS = 60'000;

size_t HeapBytes()
{
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

// A driver either counts its names up for ever or gives out the lowest free one.
int CountGlObjects(PFNGLGENBUFFERSPROC generate, PFNGLDELETEBUFFERSPROC destroy, PFNGLISBUFFERPROC exists)
{
    GLuint next = 0;
    generate(1, &next);
    destroy(1, &next);

    int count = 0;
    for (GLuint name = 1; name < next + 10'000; ++name)
        count += exists(name);
    return count;
}

// Files and sockets, without the OpenGL driver's cache, which a thread of its own writes when it likes.
int CountDescriptors()
{
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd"))
    {
        std::error_code closed;
        const std::string target = fs::read_symlink(entry, closed);
        count += !closed && target.find("shader_cache") == target.npos;
    }
    return count;
}

struct Usage
{
    size_t heapBytes = HeapBytes();
    int textures = CountGlObjects(glGenTextures, glDeleteTextures, glIsTexture);
    int buffers = CountGlObjects(glGenBuffers, glDeleteBuffers, glIsBuffer);
    int descriptors = CountDescriptors();
};

// The text cache owns a texture for each entry that was ever used.
Usage MeasureWithFullTextCache()
{
    for (int entry = 0; entry < TextRenderer::CACHE_SIZE; ++entry)
        g_pTextRenderer->DrawText(TEXT_STYLE_PLAIN, 0, 0, 255, 0xFFFFFF, 0, "#" + std::to_string(entry));
    g_pDevice->Finish();
    return {};
}

// The driver holds on to memory now and then, so only the troughs tell of a leak.
size_t LeastHeap(std::span<const Usage> samples)
{
    return std::ranges::min(samples, {}, &Usage::heapBytes).heapBytes;
}

class Soak : public TourTest
{
protected:
    // Mesa's software rasteriser holds blocks of its own for each of its threads, more or fewer as those threads happen
    // to run, and the heap's troughs then wander by megabytes. Without threads it draws on this one, and the troughs
    // lie within about ten kilobytes, while a leak of 64 KiB per map change raises them by megabytes. It reads the
    // setting when the context is made.
    Soak() { setenv("LP_NUM_THREADS", "0", 1); }

    static void SleepUntil(u32 timeMs)
    {
        ASSERT_GE(static_cast<int>(timeMs - NowMs()), 0);
        SleepMs(timeMs - NowMs());
    }

    void WalkTheCrowd(int zone, int firstId)
    {
        constexpr sample::Spot WAY{6, 0};
        for (int member = 0; member < CROWD_SIZE; ++member)
            Receive(sample::Walks(firstId + member, PlaceInCrowd(zone, member) + WAY, 2 * LONG_FRAME_MS / 100));

        for (const float share : {0.5f, 1.0f})
        {
            RunFrames(1, LONG_FRAME_MS);
            ASSERT_TRUE(FindActor(firstId));
            EXPECT_NEAR(FindActor(firstId)->m_vPos.x, PlaceInCrowd(zone, 0).x + share * WAY.x, 0.01);
        }
    }

    // Every other one; the rest are still there when the map changes.
    void SendHalfAway(int firstId)
    {
        for (int id = firstId; id < firstId + CROWD_SIZE; id += 2)
            Receive(sample::Join({sample::Leaves(id), sample::ItemLeaves(ItemId(id))}));
        RunFrames(1, LONG_FRAME_MS);
        EXPECT_EQ(std::ranges::count(g_pGroundItemTable, true, &GroundItem::m_bInUse), CROWD_SIZE / 2);
        EXPECT_EQ(std::ranges::count(ActorSlots(), true, &Actor::m_bLive), 1 + CROWD_SIZE / 2);
    }

    void PlayOneMap(int number)
    {
        const int zone = g_iZone == sample::ZoneNumber(0) ? 0 : 1;
        const int firstId = 100 + 40 * number;
        Receive(Crowd(zone, firstId));
        RunFrames(1, LONG_FRAME_MS);
        WalkTheCrowd(zone, firstId);
        for (int blow = 0; blow < 3; ++blow)
            Receive(Fight(zone, firstId, 3 * number + blow));
        RunFrames();
        Receive(sample::Message(200));
        SendHalfAway(firstId);
        EXPECT_EQ(g_nSendQueueBytes, 0) << "the answer to a ping has left";
        ChangeMap(1 - zone);
    }
};

TEST_F(Soak, AnHourOfPlayAcrossTheClocksWrapLeavesNothingBehind)
{
    // By then everything that is loaded on first use has been used.
    constexpr int WARM_AFTER_MAPS = 10;
    constexpr size_t HEAP_SLACK = 256 * 1024;

    UseManualClock(HOUR_START_MS - TIME_TO_LOG_IN_MS);
    std::vector<Usage> samples;
    for (int number = 0; number < MAP_CHANGES; ++number)
    {
        if (g_iClientScreen != SCREEN_IN_WORLD)
            GoToWorld();
        SleepUntil(HOUR_START_MS + number * MS_PER_MAP);
        PlayOneMap(number);
        ASSERT_FALSE(HasFailure()) << "on map " << number;
        if ((number + 1) % MAPS_PER_LOGOUT != 0)
            continue;
        LogOut();
        if (number + 1 >= WARM_AFTER_MAPS)
            samples.push_back(MeasureWithFullTextCache());
    }

    const size_t half = samples.size() / 2;
    EXPECT_LT(LeastHeap(std::span(samples).last(half)), LeastHeap(std::span(samples).first(half)) + HEAP_SLACK);
    EXPECT_EQ(samples.back().textures, samples.front().textures);
    EXPECT_EQ(samples.back().buffers, samples.front().buffers);
    EXPECT_EQ(samples.back().descriptors, samples.front().descriptors);
    EXPECT_EQ(folder.LoggedLines(), std::vector<std::string>());
}

} // namespace
