// The expected pixels were measured on an independent fixed-function pipeline.
#include "support/device_test.h"
#include "render/sprite2d.h"

namespace
{

// Expected colours are written without alpha, but the target reads back with alpha 0xFF, so an
// untouched pixel equals BLACK | BACKGROUND.
constexpr u32 BACKGROUND = 0x204060;
constexpr u32 RED = 0xFFFF0000;
constexpr u32 GREEN = 0xFF00FF00;
constexpr u32 BLUE = 0xFF0000FF;
constexpr u32 BLACK = 0xFF000000;
constexpr u32 WHITE = 0xFFFFFFFF;
constexpr u16 STRIP[] = {0, 1, 2, 2, 1, 3};

// Unlit and unblended, looking along +y at the background.
struct Stage
{
    // The state belongs to the device and outlives a Stage, so it is replaced whole here and no
    // switch set by one case reaches the next. Stage 0 has to come second: first refers into
    // state, and the assignment to state overwrites it.
    Stage()
    {
        state = {.srcBlend = Blend::SrcAlpha,
                 .destBlend = Blend::InvSrcAlpha,
                 .cull = Cull::None,
                 .lighting = false,
                 .colourVertex = false};
        first = {.colourOp = StageOp::Modulate, .alphaOp = StageOp::Modulate, .address = Address::Clamp};
        // With this field of view a length of 1 at distance 1 spans 300 / tan(0.25), about 1175
        // pixels. A quad of half size 1 at distance 12 reaches 97.9 pixels from the centre (400,
        // 300), hence the columns 303 to 497 in "fill 3D".
        device.SetProjection(PerspectiveFovRH(0.5f, 4.0f / 3, 0.1f, 250));
        Look({}, {0, 1, 0});
        Clear();
    }

    void Clear() { device.Clear(BACKGROUND); }
    void Look(const Vec3& eye, const Vec3& at) { device.SetView(LookAtRH(eye, at, {0, 0, 1})); }
    void Blended() { state.alphaBlend = true; }
    void LightMapped() { state.stage[1].colourOp = StageOp::Modulate; }

    // Fog grows linearly between the distances 60 and 100, so a quad at 70 gets a quarter of it.
    // What counts is the distance from the eye to each corner: in "fog range" the corners are
    // sqrt(70² + 40² + 40²) = 90 away, so even the centre gets three quarters, 0xF0 * 0.75 = 0xB4.
    void Foggy(u32 colour)
    {
        state.fog = true;
        device.SetFog({colour, 60, 100});
    }

    void Lit(const Vec3& direction, const Material& material)
    {
        state.lighting = true;
        device.SetLight({{0.5f, 0.5f, 0.5f, 1}, {0.2f, 0.2f, 0.2f, 1}, Normalize(direction)});
        device.SetMaterial(material);
    }

    static void Fill(Texture& texture, int level, PixelFormat format, const std::vector<u32>& texels)
    {
        std::vector<u8> bytes;
        for (const u32 texel : texels)
        {
            // The low byte goes first: a 16-bit texel 0x7E03 becomes the bytes 03 7E, and its
            // upper half is dropped.
            for (int i = 0; i < BytesPerPixel(format); ++i)
                bytes.push_back(static_cast<u8>(texel >> 8 * i));
        }
        texture.Upload(level, bytes);
    }

    void Bind(const std::vector<u32>& texels, int rows = 1, PixelFormat format = PixelFormat::A8R8G8B8, int stage = 0)
    {
        textures[stage] = device.CreateTexture(static_cast<int>(texels.size()) / rows, rows, format);
        Fill(*textures[stage], 0, format, texels);
        device.SetTexture(stage, textures[stage].get());
    }

    void BindLightMap(const std::vector<u32>& texels) { Bind(texels, 1, PixelFormat::A8R8G8B8, 1); }

    // Red is a texel's column and green its row.
    void BindGrid(u32 columns, u32 rows)
    {
        std::vector<u32> texels;
        // Texel 300 of a grid 256 wide is column 44 of row 1 and becomes 0xFF2C0100. With more
        // than 256 columns or rows an index would spill into the next channel.
        for (u32 i = 0; i < columns * rows; ++i)
            texels.push_back(BLACK | i % columns << 16 | i / columns << 8);
        Bind(texels, static_cast<int>(rows));
    }

    void BindMips(int levels, std::initializer_list<u32> filled)
    {
        first.minFilter = first.magFilter = Filter::Linear;
        textures[0] = device.CreateTexture(64, 64, PixelFormat::A8R8G8B8, levels);
        for (int level = 0; const u32 colour : filled)
            Fill(*textures[0], level++, PixelFormat::A8R8G8B8, std::vector<u32>(4096, colour));
        device.SetTexture(0, textures[0].get());
    }

    // Takes two corners, not a size. With x1 below x0 the width is negative, which mirrors the
    // quad and reverses its winding, as "cull" needs.
    Stage& Flat(float x0, float y0, float x1, float y1, u32 colour = WHITE, const UvRect& uv = {})
    {
        ScreenQuad quad;
        PlaceQuad(quad, x0, y0, x1 - x0, y1 - y0);
        SetQuadColour(quad, colour);
        SetQuadUv(quad, uv);
        device.DrawQuad(quad);
        return *this;
    }

    static SpriteQuad Upright(float y, float half)
    {
        SpriteQuad quad{{{{half, y, half}}, {{-half, y, half}}, {{half, y, -half}}, {{-half, y, -half}}}};
        SetQuadUv(quad, {});
        SetQuadNormal(quad, {0, 0, 1});
        return quad;
    }

    Stage& Quad(float distance, u32 colour = WHITE, float half = 1)
    {
        SpriteQuad quad = Upright(distance, half);
        SetQuadColour(quad, colour);
        device.DrawQuad(quad);
        return *this;
    }

    Stage& Land(const Vec3& normal = {0, 0, 1}, const UvRect& uv = {}, const UvRect& lightMapUv = {})
    {
        SpriteQuad surface = Upright(10, 1);
        // This quad is not drawn. It spreads the light map's rectangle over the corners in the
        // same order as the surface's.
        SpriteQuad light;
        SetQuadUv(surface, uv);
        SetQuadUv(light, lightMapUv);
        std::array<TerrainVertex, CORNER_COUNT> vertices;
        for (int i = 0; i < CORNER_COUNT; ++i)
            vertices[i] = {surface[i].pos, normal, surface[i].uv, light[i].uv};
        device.DrawMesh(*device.CreateMesh(vertices, STRIP));
        return *this;
    }

    Stage& Triangle(const Vec3& a, const Vec3& b, const Vec3& c)
    {
        const SpriteVertex vertices[] = {{a, {}, WHITE}, {b, {}, WHITE}, {c, {}, WHITE}};
        device.DrawTriangles(vertices, std::span(STRIP).first(3));
        return *this;
    }

    // The pixels from that one on, each so far right of the last, have these colours.
    Stage& ShowsRow(Point pos, int step, std::initializer_list<u32> colours)
    {
        device.ReadTarget(pixels);
        for (const u32 colour : colours)
        {
            EXPECT_TRUE(ColourNear(pixels[pos.y * PICTURE_WIDTH + pos.x], colour)) << "at " << pos.x << ',' << pos.y;
            pos.x += step;
        }
        return *this;
    }

    Stage& Shows(u32 colour, Point pos = {400, 300}) { return ShowsRow(pos, 0, {colour}); }

    // Exactly the pixels of the box have changed, each to colourAt(its place in the box).
    template <typename ColourAt>
    Stage& Paints(const Rect& box, int tolerance, ColourAt colourAt)
    {
        device.ReadTarget(pixels);
        // Counting gives one failure message instead of up to one for each pixel. Inside the box
        // the tolerance applies; outside it a pixel must be exactly the background, alpha
        // included. Right and bottom belong to the box, so {0, 0, -1, -1} is empty and asks for an
        // untouched picture.
        int wrong = 0;
        for (int i = 0; i < std::ssize(pixels); ++i)
        {
            const Point p{i % PICTURE_WIDTH, i / PICTURE_WIDTH};
            wrong += box.Contains(p) ? !ColourNear(pixels[i], colourAt(p.x - box.left, p.y - box.top), tolerance)
                                     : pixels[i] != (BLACK | BACKGROUND);
        }
        EXPECT_EQ(wrong, 0);
        return *this;
    }

    Stage& Covers(const Rect& box, u32 colour = WHITE)
    {
        return Paints(box, 2, [=](int, int) { return colour; });
    }

    void ShowsTexels(const Rect& box, Point start, Point step = {1, 1})
    {
        Paints(box, 0, [=](int x, int y) { return (start.x + x * step.x) << 16 | (start.y + y * step.y) << 8; });
    }

    // The references are initialised one from the other, so the order of these members matters.
    // g_pDevice must be set before a Stage is made.
    Device& device = *g_pDevice;
    RenderState& state = device.state;
    TextureStage& first = state.stage[0];
    std::array<std::unique_ptr<Texture>, TEXTURE_STAGE_COUNT> textures;
    std::vector<u32> pixels = std::vector<u32>(size_t{PICTURE_WIDTH} * PICTURE_HEIGHT);
};

struct Case
{
    const char* name;
    void (*run)(Stage&);
};

// clang-format off
const Case CASES[] = {
    {"fill", [](Stage& s) {
        // Pixel centres lie on whole coordinates, and the right and bottom edges are left out: 10
        // to 20 fills 10 to 19, while 10.5 to 20.5 fills 11 to 20.
        s.Flat(10, 10, 20, 20).Covers({10, 10, 19, 19}).Clear();
        s.Flat(10.5f, 10.25f, 20.5f, 20.25f).Covers({11, 11, 20, 20}).Clear();
        s.Flat(10, 10, 10, 20).Covers({0, 0, -1, -1}); }},
    {"fill 3D", [](Stage& s) { s.Blended(); s.Quad(12, 0x80FFFFFF).Covers({303, 203, 497, 397}, 0x90A0B0); }},
    {"text", [](Stage& s) {
        // 62 / 63 of 64 texels over 62 pixels is a step of 1.016 texels. The last pixel samples 61
        // * 1.016 = 61.97, which is still texel 61.
        s.BindGrid(64, 16);
        s.Flat(10, 10, 72, 24, WHITE, {0, 0, 62.0f / 63, 14.0f / 15}).ShowsTexels({10, 10, 71, 23}, {0, 0}); }},
    {"sprite", [](Stage& s) {
        // The sample points fall on the borders between texels. The extra 0.01 moves them just
        // inside, so that pixel 0 reads 37.01 and rounding cannot drop it to texel 36.
        s.BindGrid(256, 256);
        s.Flat(10, 10, 34, 34, WHITE, {37.01f / 256, 21.01f / 256, 61.01f / 256, 45.01f / 256});
        s.ShowsTexels({10, 10, 33, 33}, {37, 21}); }},
    {"squeezed", [](Stage& s) {
        s.BindGrid(16, 16);
        s.Flat(10, 10, 14, 12, WHITE, {0.01f / 16, 0.01f / 16, 8.01f / 16, 8.01f / 16});
        s.ShowsTexels({10, 10, 13, 11}, {0, 0}, {2, 4}); }},
    {"linear 1:1", [](Stage& s) {
        s.first.minFilter = s.first.magFilter = Filter::Linear;
        s.Bind({BLACK, WHITE, BLACK, BLACK});
        s.Flat(10, 10, 14, 11).ShowsRow({10, 10}, 1, {0, 0x808080, 0x808080, 0}); }},
    {"anisotropic", [](Stage& s) {
        // The texel centres land on pixels 4 and 12, so pixel 6 is a quarter of the way and shows
        // 0x404040. The point filter gives plain black there.
        s.first.UseSmoothFilter();
        s.Bind({BLACK, WHITE});
        s.Flat(0, 0, 16, 4).ShowsRow({4, 1}, 2, {0, 0x404040, 0x808080}).Shows(WHITE, {12, 1});
        s.first.UsePointFilter();
        s.Flat(0, 0, 16, 4).Shows(0, {6, 1}); }},
    {"v down", [](Stage& s) {
        s.Bind({RED, GREEN, BLUE, WHITE}, 2);
        s.Quad(10).ShowsRow({350, 250}, 100, {RED, GREEN}).Shows(BLUE, {350, 350}); }},
    {"clamp, wrap", [](Stage& s) {
        // The four pixels lie at about 0.12, 0.37, 0.63 and 0.88 of the width. Stage 0 clamps, so
        // red stays 0xC0 past u = 1. The light map runs from -1 to 1 and wraps, so green goes
        // through 0x40 and 0xC0 twice.
        s.LightMapped();
        s.Bind({0xFF40FFFF, 0xFFC0FFFF});
        s.BindLightMap({0xFFFF40FF, 0xFFFFC0FF});
        s.Land({}, {0, 0, 2, 1}, {-1, 0, 1, 1}).ShowsRow({310, 300}, 60, {0x4040FF, 0xC0C0FF, 0xC040FF, 0xC0C0FF}); }},
    {"light map", [](Stage& s) {
        s.Blended();
        s.LightMapped();
        s.first.alphaOp = StageOp::Texture;
        s.Bind({0x80C08040});
        s.BindLightMap({0x2080FF40});
        s.Land().Shows(0x406038); }},
    {"no texture", [](Stage& s) {
        s.Blended();
        s.Quad(10, 0x80C08040).Shows(0x706050).Clear();
        s.first.Combine(StageOp::Texture, StageOp::Texture);
        s.Quad(10, 0x80C08040).Shows(0x706050); }},
    {"no light map", [](Stage& s) { s.LightMapped(); s.Bind({0xFFC08040}); s.Land().Shows(0xC08040); }},
    {"stage operations", [](Stage& s) {
        // Modulated alpha is 0x80 * 0x40 / 0xFF = 0x20, so an eighth of the modulated red 0x60
        // goes over 0x20 and gives 0x28. Alpha from the texture alone makes that a half, and 0x40.
        s.Blended();
        s.Bind({0x80C08040});
        s.Quad(10, 0x4080FF80).Shows(0x284858).Clear();
        s.first.alphaOp = StageOp::Texture;
        s.Quad(10, 0x4080FF80).Shows(0x406040).Clear();
        s.first.colourOp = StageOp::Texture;
        s.Quad(10, 0x4080FF80).Shows(0x706050); }},
    {"fade", [](Stage& s) {
        s.Blended();
        s.Bind({0}, 1, PixelFormat::X8R8G8B8);
        s.first.alphaOp = StageOp::Input;
        s.Flat(0, 0, 800, 600, 0x80FFFFFF).Shows(0x102030); }},
    {"16-bit", [](Stage& s) {
        s.Blended();
        // 0x7E03 holds 31, 16 and 3 out of 31, hence 0xFF8418. Its top bit is ignored in X1R5G5B5
        // but makes the texel transparent in A1R5G5B5.
        const auto shows = [&](PixelFormat format, u32 texel, u32 colour) {
            s.Bind({texel}, 1, format);
            s.Quad(10).Shows(colour).Clear(); };
        shows(PixelFormat::X1R5G5B5, 0x7E03, 0xFF8418);
        shows(PixelFormat::A1R5G5B5, 0x7E03, BACKGROUND);
        shows(PixelFormat::A1R5G5B5, 0xFE03, 0xFF8418);
        shows(PixelFormat::A4R4G4B4, 0x8F73, 0x975D48); }},
    {"empty mips", [](Stage& s) { s.BindMips(7, {0xFFC08040}); s.Flat(0, 0, 8, 8).Shows(0xC08040, {4, 4}); }},
    {"two mips", [](Stage& s) {
        // Level 1 fits 64 texels on 32 pixels. On 8 pixels level 3 would fit, but with two levels
        // the last one is used.
        s.first.mipmaps = true;
        s.BindMips(2, {RED, BLUE});
        s.Flat(0, 0, 64, 64).Shows(RED, {4, 4}).Flat(0, 0, 32, 32).Shows(BLUE, {4, 4});
        s.Flat(0, 0, 8, 8).Shows(BLUE, {4, 4}); }},
    {"light", [](Stage& s) {
        // Red for the normal {0, 0, 1}: diffuse 0.5 / sqrt(3) = 0.289 plus ambient (0.2 + 0x80 /
        // 255.0) * 0.5 = 0.351 is 0.64, or 0xA3. A surface facing away keeps the ambient and
        // emissive parts. The normal of half length gets half the diffuse light, because normals
        // are used at the length they have.
        s.Lit({-1, 1, -1}, {{1, 0.8f, 0.5f, 1}, {0.5f, 0.4f, 0.2f}, {0, 0, 0.1f}});
        s.state.ambient = 0xFF804020;
        s.Land({0, 0, 1}).Shows(0xA3694F).Land({0, 0, -1}).Shows(0x5A2E2A).Land({0, 0, 0.5f}).Shows(0x7E4B3D); }},
    {"light, view", [](Stage& s) {
        s.Lit({0, 0, -1}, {{1, 1, 1, 1}});
        s.Look({0, 0, 10}, {0, 10, 0});
        s.Land({0.6f, 0, 0.8f}).Shows(0x666666); }},
    {"light clamp", [](Stage& s) {
        s.Lit({0, 0, -1}, {{2, 2, 2, 2}, {2, 2, 2}, {2, 2, 2}});
        s.Bind({0xFF804020});
        s.Land().Shows(0x804020); }},
    {"colour vertex", [](Stage& s) {
        // The material gives 0.5 * 0.6 + 0.2 * 0.5 = 0.4 with alpha 0.5. With colourVertex on, the
        // quad's own colour and alpha replace the diffuse material. The mesh vertices carry no
        // colour, so Land still shows the material.
        s.Blended();
        s.Lit({0, 0, -1}, {{0.6f, 0.6f, 0.6f, 0.5f}, {0.5f, 0.5f, 0.5f}});
        s.Quad(10, 0xC0FF0080).Shows(0x435363).Clear();
        s.state.colourVertex = true;
        s.Quad(10, 0xC0FF0080).Shows(0x7B245C).Clear();
        s.Land().Shows(0x435363); }},
    {"unlit", [](Stage& s) {
        const Material red{{1, 0, 0, 1}, {1, 0, 0}, {1, 0, 0}};
        s.device.SetMaterial(red);
        s.Quad(10, 0xFF4080C0).Shows(0x4080C0).Land().Shows(WHITE).Lit({0, 0, -1}, red);
        s.Flat(0, 0, 800, 600, 0xFF4080C0).Shows(0x4080C0); }},
    {"fog", [](Stage& s) {
        s.Foggy(0xF0F0F0);
        s.Quad(50, BLACK).Shows(0).Clear();
        s.Quad(70, BLACK).Shows(0x3C3C3C).Clear();
        s.Quad(120, BLACK).Shows(0xF0F0F0); }},
    {"fog range", [](Stage& s) { s.Foggy(0xF0F0F0); s.Quad(70, BLACK, 40).Shows(0xB4B4B4); }},
    {"fog, blend", [](Stage& s) {
        // Fog is mixed in before the blend: black at distance 80 becomes 0x40, alpha halves that
        // to 0x20, and this is added to the background.
        s.Blended();
        s.Foggy(0x808080);
        s.state.destBlend = Blend::One;
        s.Quad(80, 0x80000000).Shows(0x406080); }},
    {"alpha test", [](Stage& s) {
        // Alpha 15 fails against the reference 16, whether it comes from the texel or the quad,
        // and 16 passes. The green quad is farther away than the rejected ones, so it also proves
        // that they wrote no depth.
        s.state.alphaTest = true;
        s.state.alphaReference = 16;
        s.Bind({0x0FFFFFFF});
        s.Quad(10).Shows(BACKGROUND).Bind({RED});
        s.Quad(10, 0x0FFFFFFF).Shows(BACKGROUND).Bind({0x1000FF00});
        s.Quad(20).Shows(GREEN); }},
    {"blends", [](Stage& s) {
        s.Blended();
        s.Quad(10, 0x80FF8000).Shows(0x906030).Clear();
        s.state.destBlend = Blend::One;
        s.Quad(10, 0xC0FFFF00).Shows(0xE0FF60).Clear();
        // This source factor is the lesser of source alpha and 1 - target alpha. The target's
        // alpha is full, so nothing is added and three quarters of the background remain.
        s.state.SetBlend(Blend::SrcAlphaSat, Blend::InvSrcAlpha);
        s.Quad(10, 0x40FF8000).Shows(0x183048); }},
    {"depth equal", [](Stage& s) { s.Quad(10, RED).Quad(10, GREEN).Quad(11, BLUE).Shows(GREEN); }},
    {"depth off", [](Stage& s) {
        s.state.depthTest = false;
        s.Quad(10, RED).state.depthTest = true;
        s.Quad(20, GREEN).Shows(GREEN); }},
    {"depth 2D", [](Stage& s) {
        // The fully transparent screen quad changes no pixel but writes depth, which hides the
        // quad behind it. Clear has to reset depth even while depthWrite is off, or the last quad
        // would stay hidden too.
        s.Blended();
        s.Flat(0, 0, 800, 600, 0x00FF0000).Quad(1).Shows(BACKGROUND).state.depthWrite = false;
        s.Quad(1).Clear();
        s.Quad(1).Shows(WHITE); }},
    {"depth fine", [](Stage& s) { s.Quad(100, RED, 5).Quad(100.1f, GREEN, 5).Shows(RED); }},
    {"clip", [](Stage& s) {
        s.state.depthTest = false;
        s.Quad(0.07f).Quad(251, WHITE, 9).Shows(BACKGROUND).Quad(0.11f).Shows(WHITE); }},
    {"cull", [](Stage& s) {
        s.state.cull = Cull::Clockwise;
        s.Flat(0, 0, 9, 9).Shows(WHITE, {4, 4}).Quad(10).Shows(WHITE).Clear();
        s.Flat(9, 0, 0, 9).Shows(BACKGROUND, {4, 4}); }},
    {"cull ground", [](Stage& s) {
        s.state.cull = Cull::Clockwise;
        s.Look({0, -20, 20}, {});
        s.Triangle({-1, 3, 0}, {3, -1, 0}, {-1, -1, 0}).Shows(BACKGROUND);
        s.Triangle({3, -1, 0}, {-1, 3, 0}, {-1, -1, 0}).Shows(WHITE); }},
};
// clang-format on

TEST_F(DeviceTest, DrawsTheMeasuredPixels)
{
    for (const Case& measured : CASES)
    {
        SCOPED_TRACE(measured.name);
        Stage stage;
        measured.run(stage);
    }
}

TEST_F(DeviceTest, AWaitingQuadKeepsTheTextureAndTransformItWasDrawnWith)
{
    Stage s;
    s.Bind({RED});
    s.Flat(0, 0, 10, 10);
    // The red quad may still be waiting, and this upload must not recolour it.
    Stage::Fill(*s.textures[0], 0, PixelFormat::A8R8G8B8, {GREEN});
    s.Quad(10).device.SetWorld(Translation({50, 0, 0}));
    // The texture is destroyed while quads that use it may still wait. That also unbinds it, so
    // the next quad is plain white.
    s.Flat(10, 0, 20, 10).textures[0].reset();
    EXPECT_EQ(s.device.GetTexture(0), nullptr);
    s.Flat(20, 0, 30, 10).Bind({BLUE});
    s.Flat(30, 0, 40, 10).device.Present();
    s.ShowsRow({5, 5}, 10, {RED, GREEN, WHITE, BLUE}).Shows(GREEN);
}

TEST_F(DeviceTest, MoreQuadsThanOneBufferHoldsAllArriveInFewDraws)
{
    Stage s;
    for (int i = 0; i < 100 * 100; ++i)
        s.Flat(i % 100, i / 100, i % 100 + 1, i / 100 + 1);
    EXPECT_LE(s.device.Statistics().draws, 3);
    s.Covers({0, 0, 99, 99});
}

TEST_F(DeviceTest, QuadsApartShareTheirDrawsAndThoseThatOverlapKeepTheirOrder)
{
    Stage s;
    for (int i = 0; i < 10; ++i)
    {
        // Blending alternates, so drawing strictly in order would take ten draws. No two quads
        // overlap, so five and five can be joined.
        s.state.alphaBlend = i % 2;
        s.Flat(50 * i, 0, 50 * i + 10, 10);
    }
    EXPECT_EQ(s.device.Statistics().draws, 2);

    // The last quad has the state of the first, and lies over the second. The floor reaches behind the eye.
    const SpriteQuad floor{
        {{{9, 50, -1}, {}, BLUE}, {{-9, 50, -1}, {}, BLUE}, {{9, -9, -1}, {}, BLUE}, {{-9, -9, -1}, {}, BLUE}}};
    // The one in between is a screen quad, a quad in space, or a floor with corners behind the
    // eye, where projecting them does not give the area it covers.
    const std::function<void()> seconds[] = {[&] { s.Flat(400, 590, 401, 591); }, [&] { s.Quad(10, WHITE, 3); },
                                             [&] { s.device.DrawQuad(floor); }};
    s.state.depthTest = false;
    for (const auto& second : seconds)
    {
        s.state.alphaBlend = false;
        s.Flat(0, 0, 10, 10).Blended();
        second();
        s.state.alphaBlend = false;
        // With the depth test off, order alone decides. Joined to the first quad, whose state it
        // shares, this one would end up beneath the second and not show green.
        s.Flat(400, 590, 401, 591, GREEN).ShowsRow({400, 590}, 0, {GREEN});
    }
}

TEST_F(DeviceTest, CornersOfDifferentColoursBlendAcrossTheQuad)
{
    Stage s;
    SpriteQuad quad = Stage::Upright(10, 1);
    SetQuadColour(quad, BLACK);
    quad[TOP_LEFT].colour = quad[BOTTOM_LEFT].colour = RED;
    s.device.DrawQuad(quad);
    s.Shows(0x800000);
}

TEST_F(DeviceTest, RefusesImpossibleTexturesAndMeshes)
{
    EXPECT_FALSE(g_pDevice->CreateTexture(0, 4, PixelFormat::A8R8G8B8));
    EXPECT_FALSE(g_pDevice->CreateTexture(1, g_pDevice->Caps().maxTextureSize + 1, PixelFormat::A8R8G8B8));
    EXPECT_FALSE(g_pDevice->CreateMesh(std::array<TerrainVertex, 3>{}, STRIP));
}

TEST_F(DeviceTest, TheSoftwareFallbackDrawsToo)
{
    ReleaseRenderDevice();
    const std::unique_ptr<Device> device = Device::Create(DeviceType::Software);
    ASSERT_TRUE(device);
    EXPECT_FALSE(device->Caps().Has(Capability::HardwareRasterisation));
    // Stage takes its device from here, so this comes first. The temporary Stage below is gone at
    // the end of its statement, before the device is.
    g_pDevice = device.get();
    Stage().Quad(10, RED).Shows(RED);
}

} // namespace
