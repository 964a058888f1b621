/*
 * Builds the rendering singletons and fills in their textures and glyph positions, then takes them
 * all down again. The creators dereference g_pDevice and the text font, so both must exist
 * beforehand. The particle frames and the damage numbers are cut from one effect image by the
 * pixel tables below, which have to match its layout.
 */
#include "render/render_objects.h"

#include "common/format.h"
#include "common/options.h"
#include "render/damage_numbers.h"
#include "render/images.h"
#include "render/particle_system.h"
#include "render/render_device.h"
#include "render/screen_fade.h"
#include "render/text_renderer.h"
#include "render/texture_manager.h"
#include "world/zone/terrain.h"
#include "world/zone/water.h"

namespace
{

constexpr int WATER_TEXTURE_COUNT = 16;

// The effect image holds the particle frames and the damage-number glyphs side by side.
constexpr float EFFECT_IMAGE_SIZE = 512;

// The default is the common small cell. Left edges of 1, 64 and 127 leave one pixel between cells
// 62 wide.
struct Cell
{
    float left = 0;
    float top = 0;
    float width = 62;
    float height = 62;
};

// Digit 9 starts at 382 + 9 * 13 = 499 and ends at 511, just inside the image.
constexpr Cell FIRST_DIGIT{382, 497, 12, 14};
constexpr float DIGIT_STEP = 13;
// Follows the digits 0 to 9, so it also serves as their count in the loop below.
constexpr int BLANK_GLYPH = 10;
constexpr Cell BLANK{511, 511, 1, 1};
constexpr Cell SPECIAL{383, 481, 44, 14};

// clang-format off
constexpr Cell PARTICLE_FRAMES[] = {
    {1, 1},   {64, 1},   {127, 1},   {190, 1},
    {1, 64},  {64, 64},  {127, 64},  {190, 64},
    {1, 127}, {64, 127}, {127, 127}, {190, 127},
    {1, 190}, {64, 190}, {127, 190},
    {253, 1}, {253, 64}, {253, 127},
    {316, 1, 188, 188}, {316, 190, 188, 188},
    {190, 190}, {253, 190}, {1, 253}, {1, 316, 125, 125}, {64, 253},
    {1, 442, 125, 62}, {127, 420, 125, 84}, {127, 253}, {379, 445, 22, 22},
};
// clang-format on

void CreateCamera()
{
    g_pCamera = std::make_unique<Camera>();
    g_pCamera->Walk(-50);
    g_pCamera->Raise(30);
    g_pCamera->Pitch(-30);
}

void CreateDamageNumbers()
{
    constexpr float SIZE = EFFECT_IMAGE_SIZE;
    g_pDamageNumbers = std::make_unique<DamageNumbers>();
    for (int digit = 0; digit < BLANK_GLYPH; ++digit)
    {
        g_pDamageNumbers->SetDigitUV(digit, SIZE, SIZE, FIRST_DIGIT.width, FIRST_DIGIT.height,
                                     FIRST_DIGIT.left + DIGIT_STEP * digit, FIRST_DIGIT.top);
    }
    g_pDamageNumbers->SetDigitUV(BLANK_GLYPH, SIZE, SIZE, BLANK.width, BLANK.height, BLANK.left, BLANK.top);
    g_pDamageNumbers->SetSpecialUV(SIZE, SIZE, SPECIAL.width, SPECIAL.height, SPECIAL.left, SPECIAL.top);
}

void CreateWaterSurfaces()
{
    g_pWater = std::make_unique<WaterSurface>(*g_pDevice);
    g_pSwamp = std::make_unique<WaterSurface>(*g_pDevice);
    // Without waves both surfaces still exist, but no texture is loaded into them.
    if (!g_bEnableWave)
        return;
    for (int frame = 0; frame < WATER_TEXTURE_COUNT; ++frame)
        LoadTextureInto(*g_pWater, TexturePath(Format("Water%02d", frame)), frame);
    LoadTextureInto(*g_pSwamp, TexturePath("Swamp"), 0);
}

void CreateParticleSystem()
{
    g_pParticleSystem = std::make_unique<ParticleSystem>();
    // Has to come before the frames are set: SetFrameUV ignores a slot without a texture.
    LoadTextureInto(*g_pParticleSystem, TexturePath("Effect"), PARTICLE_TEXTURE_EFFECT);
    // The place in the table is the ParticleFrame number, so a cell put in the middle would shift
    // all that follow. Entry 17, for example, is the cell at 253, 127 and serves FRAME_METEOR.
    for (int frame = 0; const Cell& cell : PARTICLE_FRAMES)
        g_pParticleSystem->SetFrameUV(PARTICLE_TEXTURE_EFFECT, frame++, cell.width, cell.height, cell.left, cell.top);
}

} // namespace

void CreateRenderObjects()
{
    CreateCamera();
    g_pTextRenderer = std::make_unique<TextRenderer>(*g_hFontText);
    g_pTextureManager = std::make_unique<TextureManager>();
    CreateDamageNumbers();
    g_pScreenFade = std::make_unique<ScreenFade>();
    g_pTerrain = std::make_unique<Terrain>(*g_pDevice);
    CreateWaterSurfaces();
    CreateParticleSystem();
}

void DestroyRenderObjects()
{
    g_pTextRenderer.reset();
    g_pCamera.reset();
    g_pScreenFade.reset();
    // Resetting an empty pointer does nothing, but FreeAll is called through the pointer and so
    // needs the test on a partly built state.
    if (g_pTextureManager)
        g_pTextureManager->FreeAll();
    g_pTextureManager.reset();
    g_pTerrain.reset();
    g_pParticleSystem.reset();
    g_pDamageNumbers.reset();
    g_pWater.reset();
    g_pSwamp.reset();
}
