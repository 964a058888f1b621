/*
 * Checks how a batch of server messages is split up: a table gives the size, the screens and the
 * list of each type, and Build makes a message from a row of it. The dispatcher answers false when
 * it refuses a message and true otherwise, even where an unknown type makes it drop the rest. What
 * came before a refusal stays done. Money messages serve as markers throughout, since the amount
 * shows how far the batch was read.
 */
#include "app/flow/flow.h"
#include "common/own_values.h"
#include "net/batch/dispatcher.h"
#include "net/connection.h"
#include "platform/clock.h"
#include "support/client_test.h"
#include "world/actors/actor.h"

#include <random>

using namespace sample;

namespace
{

// The size is that of the fixed part, and the records follow it. The row {237, 16, WORLD, 9, 4}
// with three records thus makes 16 + 3 * 4 = 28 bytes.
struct Layout
{
    int type;
    size_t size;
    // False means that the message is taken in the world and refused on the world's loading
    // screen.
    bool anyScreen = false;
    // 0 can stand for no count, because the type itself occupies offset 0.
    size_t countOffset = 0; // where a count or a length stands, if there is one
    size_t recordSize = 0;
};

// Names for the third column, which a row has to fill in before it can give a count. Rows that end
// earlier have the default, the same as WORLD.
constexpr bool ANY = true;
constexpr bool WORLD = false;

// World entry, re-entry and the map change have tests of their own.
constexpr Layout LAYOUTS[] = {
    {0, 4, ANY},
    {1, 4, ANY},
    {51, 4, ANY},
    {200, 4, ANY},
    {201, 4, ANY},
    {202, 4, ANY},
    {212, 60, ANY},
    {213, 32, ANY},
    {214, 52, ANY},
    {215, 8, ANY, 4, 2},
    {220, 28, ANY, 26, 1},
    {221, 8, WORLD, 4, 8},
    {222, 8, WORLD, 4, 12},
    {223, 12},
    {230, 8},
    {231, 16, ANY},
    {232, 16},
    {233, 16},
    {234, 8, WORLD, 4, 4},
    {235, 4},
    {236, 20},
    {237, 16, WORLD, 9, 4},
    {238, 8},
    {239, 8},
    {240, 4},
    {241, 12},
    {242, 8},
    {243, 12},
    {244, 8},
    {245, 16, ANY},
    {246, 8, ANY, 4, 8},
    {247, 8},
    {248, 8},
    {249, 8},
    {250, 8},
    {251, 8},
    {252, 8},
    {253, 8, ANY, 4, 8},
    {254, 8, WORLD, 4, 8},
    {255, 8},
    {256, 8, ANY},
    {257, 24},
    {258, 36},
    {259, 36, ANY},
    {265, 8, ANY, 4, 12},
    {266, 8, ANY, 4, 12},
    {267, 8},
    {270, 4},
    {271, 4},
    {272, 8, ANY, 4, 12},
    {275, 8},
    {276, 12, WORLD, 8, 1},
    {280, 32, ANY},
    {281, 8, ANY, 4, 2},
    {282, 8, WORLD, 6, 1},
    {284, 20, WORLD, 6, 4},
    {290, 4},
    {291, 8, WORLD, 4, 20},
    {292, 8, WORLD, 4, 20},
    {293, 8, WORLD, 4, 20},
    {300, 4, ANY},
    {301, 4, ANY},
    {302, 8},
    {303, 20},
    {304, 12, WORLD, 10, 1},
    {310, 368, ANY},
    {311, 28},
    {312, 4},
    {313, 4, ANY},
    {314, 148, ANY},
    {315, 28},
    {316, 4},
    {317, 8, ANY},
    {320, 4, ANY},
    {321, 20},
    {322, 4},
    {323, 4},
    {324, 4},
    {325, 128},
    {330, 8, ANY, 4, 28},
    {335, 632, ANY},
    {336, 28},
    {337, 4},
};

// With three records where it has a list. The other bytes of the body are the filler's.
Bytes Build(
    const Layout& layout, const std::function<int()>& filler = [] { return 0; })
{
    constexpr int RECORDS = 3;
    Bytes message(layout.size + RECORDS * layout.recordSize);
    std::ranges::generate(message, filler);
    // A count at offset 4 may be read as 32 bits, while only 16 are written below. Without this, a
    // filler of 0xFF would leave 0xFFFF0003 there in place of 3.
    if (layout.countOffset == 4)
        message.U32(4, 0);
    // This count is a single byte. Written as 16 bits it would spill into the byte after it.
    if (layout.countOffset == 9)
        message.U8(9, RECORDS);
    else if (layout.countOffset)
        message.U16(layout.countOffset, RECORDS);
    // The type goes in last, over whatever the filler put there.
    return message.U32(0, layout.type);
}

using Dispatch = WorldTest;

TEST_F(Dispatch, EveryMessageHasItsSizeAndItsScreen)
{
    for (const Layout& layout : LAYOUTS)
    {
        SCOPED_TRACE(layout.type);
        const Bytes message = Build(layout);
        // The marker is read correctly only if the dispatcher stepped over exactly the size in the
        // table, and its amount differs from row to row, so an old one cannot pass for it.
        EXPECT_TRUE(DispatchGameServerMessages(Join({message, Money(1000 + layout.type)})));
        EXPECT_EQ(g_iMoney, 1000 + layout.type);
        // One byte less than the size must be refused.
        EXPECT_FALSE(DispatchGameServerMessages(message.Slice(0, message.size() - 1)));

        g_iClientScreen = SCREEN_WORLD_LOAD_WAIT;
        EXPECT_EQ(DispatchGameServerMessages(message), layout.anyScreen);
        // Put back for the next row, which is first tried in the world.
        g_iClientScreen = SCREEN_IN_WORLD;
    }
}

TEST_F(Dispatch, AnUnknownTypeEndsTheBatchAndARefusalUndoesNothing)
{
    for (int type = 0; type <= 400; ++type)
    {
        // These three types are known to the dispatcher but have no row in the table.
        const bool known =
            std::ranges::count(LAYOUTS, type, &Layout::type) || type == 210 || type == 211 || type == 224;
        if (known)
            continue;
        // For type 2 the money becomes 2 and not 9999: the message before the unknown one counts,
        // the one behind it is dropped, and the answer is still true.
        EXPECT_TRUE(DispatchGameServerMessages(Join({Money(type), Message(type), Money(9999)}))) << type;
        EXPECT_EQ(g_iMoney, type);
    }

    // Multiplied by its record size in 32 bits, this count would be 0.
    EXPECT_FALSE(DispatchGameServerMessages(Join({Money(7), ValueMessage(221, 0x20000000), Money(8)})));
    EXPECT_EQ(g_iMoney, 7);
    EXPECT_TRUE(DispatchGameServerMessages({}));
}

TEST_F(Dispatch, CountsBeyondTheirLimitRefuseOrAreSteppedOver)
{
    // The messages are built at their full length, 8 + 31 * 8 = 256 bytes for the first, so that
    // the count is what refuses them and not missing bytes.
    const auto listOf = [](int type, int count, size_t size) { return Message(type, size).U16(4, count); };
    const std::vector<Hit> tooMany(25, {OWN_ID, 1});
    // Besides counts one beyond their limit, there are single records that name row 10 or row 30,
    // one past the last row, a shot with no target and a map change cut short.
    const Bytes refused[] = {
        listOf(246, 31, 8 + 31 * 8),  listOf(265, 11, 8 + 11 * 12),  listOf(265, 1, 20).U16(8, 10),
        listOf(266, 31, 8 + 31 * 12), listOf(266, 1, 20).U16(8, 30), Message(282, 8 + 2049).U16(6, 2049),
        Shoots(OWN_ID, {}, {}),       Shoots(OWN_ID, {}, tooMany),   ChangeMap(128),
        ChangeMap(1).Slice(0, 7)};
    for (const Bytes& message : refused)
        EXPECT_FALSE(DispatchGameServerMessages(message)) << message.U32At(0);

    // A skill result with as many targets is not refused but stepped over, so that the cast still
    // ends and the money behind it arrives.
    EXPECT_TRUE(DispatchGameServerMessages(Join({SkillResult(OWN_ID, 46, 1, {}, 0, tooMany), Money(3)})));
    EXPECT_EQ(g_iMoney, 3);
}

TEST_F(Dispatch, KeepAliveMessages)
{
    // Message 0 raises the idle count to 301 but does not lower a higher one: 10 becomes 301, and
    // 500 stays.
    for (const auto& [before, after] : {std::pair{10, 301}, std::pair{500, 500}})
    {
        g_iIdleFrames = before;
        DispatchGameServerMessages(Message(0));
        EXPECT_EQ(g_iIdleFrames, after);
    }

    DispatchGameServerMessages(Join({Message(200), Message(202)}));
    EXPECT_EQ(g_iIdleFrames, 0);
    EXPECT_EQ(g_dwLogoutLockMs, NowMs());
    // The answer is only queued until now. It has to be flushed and pumped before the server has
    // it.
    FlushSendQueue();
    Pump();
    EXPECT_EQ(server.received, std::vector<Bytes>{Message(PONG)});
}

// Small numbers make the ids hit actors; large ones lie outside every table. The sanitizers are the judge.
TEST_F(Dispatch, NoValueFromTheWireBreaksAFrameOrAClick)
{
    // A fixed seed gives the same draws in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round)
    {
        const auto filler = [&]() -> int
        {
            const unsigned draw = random();
            // One round in eight fills the bodies with 0xFF. In the others half of the bytes are
            // 0, three in eight are 0 to 3, and the rest take whatever was drawn, cut to a byte.
            return round % 8 == 7 ? 0xFF : draw % 8 < 4 ? 0 : draw % 8 < 7 ? (draw >> 8) % 4 : draw >> 8;
        };
        std::vector<Layout> layouts(std::begin(LAYOUTS), std::end(LAYOUTS));
        std::ranges::shuffle(layouts, random);
        for (const Layout& layout : layouts)
        {
            // The answer is ignored, since a refusal is as good an outcome here as acceptance.
            DispatchGameServerMessages(Build(layout, filler));
            if (random() % 16 == 0)
                RunFrames();
            if (random() % 4 == 0)
                Click({static_cast<int>(random() % 300), static_cast<int>(random() % 330)});
        }
    }
    // No type in the table may take the client out of the world, whatever its values.
    EXPECT_EQ(g_iClientScreen, SCREEN_IN_WORLD);
}

} // namespace
