/*
 * Builds small sprite set files in memory, loads them and checks the quad that comes out. The
 * fixture puts one keyframe into cell 1; Eval saves, loads and evaluates it in one step and leaves
 * the corners in the shared quad. The tests of damaged files patch the same bytes before loading.
 */
#include "sample/writers/sprite_set.h"
#include "support/temp_folder.h"
#include "world/actors/sprite_element.h"

#include <gtest/gtest.h>

using namespace sample;

namespace
{

constexpr int CELLS = 4;
constexpr SpriteTexture TEXTURE{0, {256, 128}};

class SpriteElements : public testing::Test
{
protected:
    static Bytes FileOf(const Keyframe& key)
    {
        SpriteSetWriter writer(CELLS);
        writer.Put(1, key);
        return writer.File();
    }

    bool Load(const Bytes& file)
    {
        Save("set.cd1", file);
        return set.Load("set.cd1", CELLS);
    }

    std::optional<float> Eval(const Keyframe& key, SpriteEvalParams params)
    {
        Load(FileOf(key));
        params.m_pElement = set.Element(1);
        params.m_pTexture = &TEXTURE;
        return EvalSpriteElement(params, quad);
    }

    TempFolder folder;
    SpriteIndex set;
    SpriteQuad quad{};
};

TEST_F(SpriteElements, ASetWhoseCountDoesNotFitItsFileIsNotLoaded)
{
    const Bytes good = FileOf({});
    // Each bad file follows a good one, so a failed load must also drop the set already held. The
    // 40-byte slice ends inside the cell table, which spans bytes 36 to 52.
    for (const Bytes& bad : {good.Slice(0, good.size() - 1), good.Slice(0, 40), Bytes(good).U32(32, 2),
                             Bytes(good).U32(32, -1), Bytes(good).U32(32, 0x7FFFFFFF), Bytes()})
    {
        ASSERT_TRUE(Load(good));
        EXPECT_FALSE(Load(bad));
        EXPECT_FALSE(set.IsLoaded());
        EXPECT_EQ(set.Element(1), nullptr);
    }
}

TEST_F(SpriteElements, ACellThatNamesNoElementIsEmpty)
{
    // With one element in the file, index 1 is just past the end and -7 lies before the start.
    ASSERT_TRUE(Load(FileOf({}).U32(36 + 2 * 4, 1).U32(36 + 3 * 4, -7)));
    EXPECT_NE(set.Element(1), nullptr);
    for (const int cell : {-1, 0, 2, 3, CELLS})
        EXPECT_EQ(set.Element(cell), nullptr) << cell;
}

TEST_F(SpriteElements, TheQuadGainsAPixelButItsTextureDoesNot)
{
    // Fifteen pixels make one unit: 0 + 15 gives 1, and 29 + 1 + 15 gives 3.
    EXPECT_EQ(Eval({.source{2, 4, 31, 60}, .place{0, -30, 29, 14}}, {.m_iLayer = 2, .m_fOffsetX = 15, .m_fOffsetV = 4}),
              1);
    EXPECT_FLOAT_EQ(quad[TOP_LEFT].pos.x, 3.1f);
    EXPECT_FLOAT_EQ(quad[TOP_LEFT].pos.y, 1);
    EXPECT_FLOAT_EQ(quad[TOP_LEFT].pos.z, 2);
    EXPECT_FLOAT_EQ(quad[BOTTOM_RIGHT].pos.y, 3);
    EXPECT_FLOAT_EQ(quad[BOTTOM_RIGHT].pos.z, -1);
    EXPECT_EQ(quad[TOP_LEFT].uv, (Vec2{2 / 256.0f, 8 / 128.0f}));
    EXPECT_EQ(quad[BOTTOM_RIGHT].uv, (Vec2{31 / 256.0f, 0.5f}));
}

TEST_F(SpriteElements, EachFlagSwitchesItsOwnChangeOverTime)
{
    // After 10 ticks the pivot is at 5 + 10 = 15 pixels, or 1 unit. The left edge at 2 units then
    // scales by 2 to 3, or turns 90 degrees to (1, -1).
    Keyframe key{.place{30, 0, 59, 14}, .duration = 20, .pivot{5, 0}, .pivotStep{1, 0}, .placeStep{3, 0, 0, 0}};
    key.scaleStep = 0.1f;
    key.alphaStep = -12.75f;
    key.angleStep = 9;

    const struct
    {
        int flags;
        Vec2 topLeft;
        float opacity;
    } CASES[] = {
        {0, {2, 0}, 1},           {KEY_CORNERS, {4, 0}, 1},  {KEY_SCALE, {3, 0}, 1},
        {KEY_ROTATE, {1, -1}, 1}, {KEY_ALPHA, {2, 0}, 0.5f}, {KEY_CORNERS | KEY_SCALE | KEY_ROTATE, {1, -6}, 1},
    };
    for (const auto& [flags, topLeft, opacity] : CASES)
    {
        SCOPED_TRACE(flags);
        key.flags = flags;
        EXPECT_EQ(Eval(key, {.m_iTicks = 10}), opacity);
        EXPECT_NEAR(quad[TOP_LEFT].pos.y, topLeft.x, 0.01);
        EXPECT_NEAR(quad[TOP_LEFT].pos.z, topLeft.y, 0.01);
    }

    // The fade uses up 255 by tick 20, and the opacity must not go below 0 afterwards.
    key.flags = KEY_ALPHA;
    EXPECT_EQ(Eval(key, {.m_iTicks = 100}), 0);
    key.duration = 0;
    EXPECT_EQ(Eval(key, {}), std::nullopt);
}

} // namespace
