/*
 * Draws through the test device and compares pixels, projected points and report text with known
 * values. SetUp sets the default render states once the device is there, and the tests then make
 * their own camera, sprite or fade. The draw list test at the end uses no device and checks
 * sorting alone.
 */
#include "common/angles.h"
#include "platform/big5.h"
#include "render/camera.h"
#include "render/draw_lists.h"
#include "render/render_states.h"
#include "render/screen_fade.h"
#include "render/sprite2d.h"
#include "support/device_test.h"

namespace
{

class Drawing : public DeviceTest
{
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        SetDefaultRenderStates();
    }
};

TEST_F(Drawing, TheCameraMapsPixelsAndPointsBothWays)
{
    Camera camera;
    camera.SetProjection(g_matProjection);
    camera.Place({5, -20, 30}, {0, 2, -2}, {3, 0, 0});
    // The picture is 800 by 600, so (400, 300) is its centre, and distance 1 must land one
    // Direction away from the eye.
    EXPECT_LT(Length(camera.ScreenToWorld(400, 300, 1) - camera.Eye() - camera.Direction()), 1e-4f);

    const Vec2 pixel = camera.WorldToScreen(camera.ScreenToWorld(120, 510, 40));
    EXPECT_NEAR(pixel.x, 120, 0.05f);
    EXPECT_NEAR(pixel.y, 510, 0.05f);

    for (const Vec2 outside : {Vec2{-5, 300}, {805, 300}, {400, -5}, {400, 605}})
    {
        // Five pixels beyond an edge is outside for a bare point, but within reach of a radius of
        // 0.5.
        const Vec3 point = camera.ScreenToWorld(outside.x, outside.y, 40);
        EXPECT_FALSE(camera.Frustum().Touches(point));
        EXPECT_TRUE(camera.Frustum().Touches(point, 0.5f));
    }
    EXPECT_FALSE(camera.Frustum().Touches(camera.Eye() - camera.Direction()));
    EXPECT_NEAR(GetVectorAngle2D(0, -1), 1.5f * PI, 1e-4f);
    EXPECT_EQ(GetVectorAngle2D(0, 0), 0);
}

TEST_F(Drawing, AGaugeIsSqueezedForOneDrawOnly)
{
    Sprite2D sprite;
    // Right comes before left here: the span from 40 to 100 is 60 wide, so 50 percent ends at 40 +
    // 30 = 70.
    sprite.SetCorners(100, 50, 40, 80);
    EXPECT_FALSE(sprite.SetSource(64, 64, 33, 8, 32, 0));
    sprite.SetGray(0x80);
    sprite.SetAlpha(300);
    sprite.DrawPercent(50);
    EXPECT_EQ(PixelAt(69, 79), 0x808080u);
    EXPECT_EQ(PixelAt(70, 79), 0u);
    sprite.Draw();
    EXPECT_EQ(PixelAt(99, 79), 0x808080u);
}

TEST_F(Drawing, TheFadeShowsTheCapturedFrameUprightOrBlack)
{
    ScreenFade fade;
    Sprite2D corner;
    corner.SetRect(700, 0, 100, 50);
    corner.Draw();
    g_pDevice->Present();
    const std::vector<u32> captured = Picture();
    fade.Capture();

    g_pDevice->Clear(0x204060);
    g_pDevice->state.stage[0].UsePointFilter();
    // 400 must count as full strength, and the lone corner at the top right would betray a flipped
    // picture.
    fade.Draw(400);
    EXPECT_TRUE(Picture() == captured);

    fade.Reset();
    // After Reset the fade is black: white under strength 128 keeps 255 - 128 = 127, or 0x7F.
    fade.Draw(128);
    EXPECT_TRUE(ColourNear(PixelAt(750, 20), 0x7F7F7F));
}

TEST_F(Drawing, TheCapabilityReportIsBig5WithBothLineEndBytes)
{
    const std::string report = Big5ToUtf8(ReadText("D3DReport.txt"));
    EXPECT_TRUE(
        report.starts_with("DirectX 8 Device 資訊回傳報告:\r\n\r\n繪圖裝置  D3DDEVTYPE_HAL\r\n\r\nCaps 方面:\r\n"));
    EXPECT_NE(report.find("\r\n  D3DPRASTERCAPS_FOGRANGE\r\n    "), std::string::npos);
    EXPECT_NE(report.find("\r\nMaxTextureBlendStages              2\r\n"), std::string::npos);
}

TEST(DrawLists, SortFarthestFirstWhateverTheDepths)
{
    DrawList<4> list;
    for (int index = 0; const float depth : {-1.0f, NAN, 7.0f, 7.0f, 99.0f})
        list.Add(index++, depth);
    list.Sort();

    std::vector<int> order;
    for (const DrawSortEntry& entry : list)
        order.push_back(entry.index);
    // The fifth entry finds the list full. Equal depths keep the order of adding, and NAN ranks
    // between 7 and -1.
    EXPECT_EQ(order, (std::vector{2, 3, 1, 0}));
}

} // namespace
