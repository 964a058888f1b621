/*
 * Creates the interface's sprites, each one a rectangle cut from a larger texture, and points the
 * global sprite pointers at them. Layout tables and cell grids give the rectangles;
 * CreateUiSprites walks through them and stores each sprite in one container that owns it. It has
 * to run before the icon and cursor functions, which change or draw sprites that already exist.
 * Item and skill icons get their cuts later, items once for the whole table and skills anew at
 * each request. DestroyUiSprites resets the pointers and frees all the sprites together.
 */
#include "ui/ui_sprites.h"

#include "common/lookup.h"
#include "render/images.h"

#include <deque>

namespace
{

// The size in pixels that a sprite's source rectangle is measured against; a wrong size here would
// shift every cut from that texture.
struct TextureSize
{
    int width = 0;
    int height = 0;
};

constexpr TextureSize INTERFACE_TEXTURE{1024, 1024};
constexpr TextureSize CURSOR_TEXTURE{256, 128};
constexpr TextureSize IME_TEXTURE{32, 32};
constexpr TextureSize ITEM_TEXTURE{1024, 1024};
constexpr TextureSize SKILL_TEXTURE{256, 512};
constexpr TextureSize EXT_EFFECT_TEXTURE{256, 256};
constexpr TextureSize LOGIN_DIALOG_TEXTURE{512, 1024};
constexpr TextureSize BACKGROUND_TEXTURE{512, 512};
constexpr TextureSize WALLPAPER_TEXTURE{1024, 1024};
constexpr TextureSize MINIMAP_TEXTURE{256, 256};

// A rectangle inside a texture, in pixels from its top left corner.
struct Source
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Equal cells, numbered row by row.
struct SourceGrid
{
    Source first;
    int columns = 0;
    Point step;

    constexpr Source operator[](int cell) const
    {
        // The remainder gives the column and the quotient the row. Item icon 31 is column 1, row 1
        // of 30 columns: x = 1 + 33 = 34, y = 1 + 29 = 30.
        return {first.x + step.x * (cell % columns), first.y + step.y * (cell / columns), first.width, first.height};
    }
};

// Cells touch each other here: 256 / 32 gives the 8 columns, and 128 / 32 leaves room for 4 rows.
constexpr SourceGrid CURSOR_CELLS{.first{0, 0, 32, 32}, .columns = 8, .step{32, 32}};
// The step is one pixel larger than the cell in both directions, which leaves a gap between
// neighbouring icons; the skill and status grids do the same.
constexpr SourceGrid ITEM_ICONS{.first{1, 1, 32, 28}, .columns = 30, .step{33, 29}};
constexpr SourceGrid SKILL_ICONS{.first{1, 1, 24, 24}, .columns = 10, .step{25, 25}};
constexpr SourceGrid STATUS_ICONS{.first{135, 1, 24, 24}, .columns = 4, .step{25, 25}};
// All markers lie in one row. The vertical step is 0, so cell 12 would show the first marker
// again.
constexpr SourceGrid MINIMAP_MARKERS{.first{360, 264, 5, 5}, .columns = 12, .step{8, 0}};

// At 10 columns this makes 20 rows; the last starts at y = 1 + 25 * 19 = 476 and ends at 500,
// inside the 512 of the texture.
constexpr int SKILL_ICON_COUNT = 200;
constexpr Point FIRST_STATUS_ICON{3, 3};
constexpr int STATUS_ICON_STEP = 27;
constexpr u32 CURSOR_SHADOW_ALPHA = 80;
constexpr Point CURSOR_SHADOW_OFFSET{4, 4};

// Sprites without a position are placed when they are drawn.
struct SpriteLayout
{
    // A reference to the global pointer itself, so that creating the sprite from the table also
    // sets the global.
    Sprite2D*& sprite;
    Source source;
    Point pos;
};

// Cut from the interface texture. The entries with a second pair have a fixed place on the screen;
// the others, such as the HP gauge, start at 0, 0.
constexpr SpriteLayout HUD_SPRITES[] = {
    {g_pMainBarSprite, {2, 164, 319, 134}, {481, 466}},
    {g_pHpGaugeSprite, {324, 218, 83, 10}},
    {g_pMpGaugeSprite, {324, 231, 83, 8}, {531, 540}},
    {g_pStGaugeSprite, {324, 242, 83, 8}, {531, 558}},
    {g_pExpGaugeSprite, {324, 253, 83, 8}, {531, 576}},
    {g_pStateButtonLitSprite, {324, 164, 30, 24}, {629, 509}},
    {g_pEquipButtonLitSprite, {357, 164, 30, 24}, {662, 509}},
    {g_pItemButtonLitSprite, {390, 164, 30, 24}, {695, 509}},
    {g_pSkillButtonLitSprite, {423, 164, 30, 24}, {728, 509}},
    {g_pPartyButtonLitSprite, {324, 191, 30, 24}, {629, 553}},
    {g_pOptionButtonLitSprite, {423, 191, 30, 24}, {728, 553}},
    {g_pChatBackSprite, {2, 2, 482, 134}, {0, 466}},
    {g_pChatMoreLinesSprite, {432, 218, 9, 9}, {464, 574}},
    {g_pChatFewerLinesSprite, {432, 230, 9, 9}, {464, 584}},
    {g_pChatRowBackSprite, {2, 148, 473, 13}},
    {g_pChatTopEdgeSprite, {2, 139, 473, 6}},
    {g_pChatScrollUpSprite, {410, 218, 11, 6}, {463, 498}},
    {g_pChatScrollDownSprite, {410, 227, 11, 6}, {463, 562}},
    {g_pChatTrackSprite, {410, 237, 5, 11}},
    {g_pChatThumbSprite, {424, 218, 5, 16}},
};

// Each bar is smaller than its frame: the loading bar sits 2 pixels inside on every side, and the
// 44 wide HP bars leave 3 pixels left and right of the 50 wide frame.
constexpr SpriteLayout MARK_SPRITES[] = {
    {g_pLoadingBarFrameSprite, {621, 177, 190, 19}, {306, 462}},
    {g_pLoadingBarSprite, {621, 199, 186, 15}, {308, 464}},
    {g_pMiniMapArrowSprite, {352, 264, 5, 13}},
    {g_pMiniMapPointSprite, {360, 272, 5, 5}},
    {g_pHpBarFrameSprite, {367, 271, 50, 8}},
    {g_pHpBarSpriteA, {370, 280, 44, 4}},
    {g_pHpBarSpriteB, {370, 285, 44, 4}},
    {g_pHpBarSpriteC, {370, 290, 44, 4}},
    {g_pHpBarSpriteD, {370, 295, 44, 4}},
    {g_pWorldMarkSprite, {457, 260, 18, 22}},
};

// Normal and pressed versions have equal sizes, so one can replace the other at the same position.
constexpr SpriteLayout SHARED_PANEL_SPRITES[] = {
    {g_pDialogBackSprite, {264, 474, 257, 170}},     {g_pListBackSprite, {264, 647, 257, 328}},
    {g_pCloseButtonSprite, {477, 229, 15, 15}},      {g_pScrollUpSprite, {324, 264, 11, 7}},
    {g_pScrollUpPressedSprite, {338, 264, 11, 7}},   {g_pScrollDownSprite, {324, 274, 11, 7}},
    {g_pScrollDownPressedSprite, {338, 274, 11, 7}}, {g_pScrollThumbSprite, {421, 237, 5, 23}},
    {g_pScrollTrackShortSprite, {561, 213, 5, 85}},  {g_pScrollTrackMidSprite, {553, 189, 5, 109}},
    {g_pScrollTrackLongSprite, {569, 56, 5, 242}},   {g_pSpinUpSprite, {324, 284, 7, 11}},
    {g_pSpinUpPressedSprite, {344, 284, 7, 11}},     {g_pSpinDownSprite, {334, 284, 7, 11}},
    {g_pSpinDownPressedSprite, {354, 284, 7, 11}},   {g_pButtonSpriteA, {577, 2, 41, 21}},
    {g_pOkButtonSprite, {577, 74, 41, 21}},          {g_pCancelButtonSprite, {577, 98, 41, 21}},
    {g_pTotalBoxSprite, {621, 257, 83, 37}},         {g_pListHeaderSprite, {707, 257, 77, 18}},
    {g_pChoiceBarSprite, {621, 217, 211, 17}},       {g_pRowBarSprite, {621, 237, 153, 17}},
};

// None of these has a position. A panel's frame and buttons are placed when that panel is drawn.
constexpr SpriteLayout PANEL_SPRITES[] = {
    {g_pShortCutBackSprite, {264, 978, 318, 40}},   {g_pStateBackSprite, {2, 301, 259, 172}},
    {g_pSkillTitleSprite, {495, 256, 45, 10}},      {g_pSkillHeaderSprite, {707, 278, 98, 18}},
    {g_pItemBackSprite, {2, 826, 259, 172}},        {g_pBagTab1Sprite, {487, 98, 75, 22}},
    {g_pBagTab2Sprite, {487, 123, 75, 22}},         {g_pBagTab3Sprite, {487, 148, 75, 22}},
    {g_pEquipBackSprite, {2, 476, 259, 172}},       {g_pEquipTitleSprite, {504, 186, 37, 10}},
    {g_pTradeBackSprite, {524, 301, 257, 328}},     {g_pBuyTitleSprite, {456, 173, 45, 10}},
    {g_pBuyTagSprite, {456, 199, 32, 12}},          {g_pSellTitleSprite, {456, 186, 45, 10}},
    {g_pSellTagSprite, {456, 214, 32, 12}},         {g_pShopTagSprite, {493, 199, 34, 12}},
    {g_pCompositeButtonSprite, {577, 184, 41, 21}}, {g_pCellMarkSprite, {443, 228, 32, 28}},
    {g_pStoreBackSprite, {264, 301, 257, 170}},     {g_pPlayerInfoBackSprite, {621, 2, 259, 172}},
    {g_pPartyBackSprite, {2, 651, 259, 172}},       {g_pFriendTabSprite, {883, 2, 16, 70}},
    {g_pPartyTabSprite, {902, 2, 16, 70}},          {g_pFriendTitleSprite, {495, 229, 45, 10}},
    {g_pPartyTitleSprite, {495, 242, 45, 10}},      {g_pPartyButtonSprite1, {487, 74, 41, 21}},
    {g_pPartyButtonSprite2, {531, 2, 41, 21}},      {g_pPartyButtonSprite3, {531, 26, 41, 21}},
    {g_pFriendButtonSprite1, {487, 2, 41, 21}},     {g_pFriendButtonSprite2, {487, 26, 41, 21}},
    {g_pFriendButtonSprite3, {487, 50, 41, 21}},    {g_pPartyFrameSprite, {577, 122, 35, 59}},
    {g_pPartyMarkSprite, {410, 252, 8, 7}},         {g_pFriendRowMarkSprite, {432, 271, 13, 13}},
    {g_pPartyRowMarkSprite, {418, 271, 13, 13}},    {g_pAmountBoxBackSprite, {784, 301, 153, 77}},
    {g_pGameOptionBackSprite, {784, 381, 153, 77}}, {g_pMenuBarSprite, {416, 286, 105, 12}},
    {g_pGuildBackSprite, {523, 631, 261, 332}},     {g_pGuildButtonSpriteA, {577, 208, 41, 21}},
    {g_pGuildButtonSpriteB, {577, 232, 41, 21}},    {g_pGuildButtonSpriteC, {577, 256, 41, 21}},
};

// The second three repeat the cuts of the first three, but as separate sprites, so changing one
// set does not disturb the other.
constexpr SpriteLayout IME_SPRITES[] = {
    {g_pImeLeftSprite, {1, 1, 3, 18}},        {g_pImeMiddleSprite, {6, 1, 12, 18}},
    {g_pImeRightSprite, {20, 1, 3, 18}},      {g_pImeCandLeftSprite, {1, 1, 3, 18}},
    {g_pImeCandMiddleSprite, {6, 1, 12, 18}}, {g_pImeCandRightSprite, {20, 1, 3, 18}},
};

// Cut from the login dialog texture, so these coordinates cannot be mixed with those of the
// interface tables above.
constexpr SpriteLayout FRONT_END_SPRITES[] = {
    {g_pLoginDialogSprite, {2, 2, 257, 187}, {271, 360}},
    {g_pKeepIdCheckSprite, {262, 2, 8, 7}, {329, 425}},
    {g_pFrontDialogSprite, {1, 191, 259, 172}, {270, 376}},
    {g_pFrontOkSprite, {368, 140, 54, 21}},
    {g_pFrontCancelSprite, {262, 207, 54, 21}},
    {g_pOkCancelSprite, {411, 26, 98, 21}, {408, 504}},
    {g_pServerListTitleSprite, {262, 166, 164, 38}, {317, 360}},
    {g_pServerRowDotSprite, {422, 2, 10, 10}},
    {g_pServerListTrackSprite, {368, 50, 5, 85}},
    {g_pServerListThumbSprite, {376, 50, 5, 23}},
    {g_pServerListUpSprite, {376, 76, 11, 7}},
    {g_pServerListDownSprite, {376, 86, 11, 7}},
    {g_pCharSelectDialogSprite, {2, 681, 422, 313}, {189, 144}},
    {g_pCharDeleteSprite, {429, 78, 45, 21}, {543, 390}},
    {g_pCharSlotFrameSprite, {262, 50, 103, 113}},
    {g_pCharCreateDialogSprite, {2, 365, 422, 313}, {189, 144}},
    {g_pMaleSignSprite, {428, 49, 18, 27}, {295, 314}},
    {g_pFemaleSignSprite, {447, 49, 18, 27}, {351, 314}},
    {g_pMinusPressedSprite, {449, 2, 7, 11}},
    {g_pPlusPressedSprite, {459, 2, 7, 11}},
    {g_pColourPressedSprite, {435, 2, 11, 7}, {326, 261}},
};

// The index is the race, and g_apRaceLabelSprite is filled in the same order. All five share one
// position, so they are meant to be shown one at a time.
constexpr std::array<Source, 5> RACE_LABELS{
    {{466, 49, 38, 13}, {420, 101, 38, 13}, {466, 63, 38, 13}, {420, 115, 38, 13}, {459, 101, 38, 13}}};
constexpr Point RACE_LABEL_POS{313, 206};

// The labels' rows in the texture, for jobs 1 to 6.
using JobRows = std::array<int, 6>;
// The order is by job, not by place in the texture: job 2 has the lowest row, 302. The lit table
// below puts the jobs in the same order, but with rows 18 apart for its taller labels.
constexpr JobRows JOB_LABEL_ROWS{230, 302, 244, 287, 273, 258};
constexpr JobRows LIT_JOB_LABEL_ROWS{230, 320, 248, 302, 284, 266};

// Owns the sprites and knows the global that points to each.
struct OwnedSprite
{
    // The address of the global pointer, kept so that DestroyUiSprites can reset it.
    Sprite2D** global;
    Sprite2D sprite;
};

// A deque, because adding at its end does not move the sprites already in it. The globals point
// straight at these elements, and a growing vector would leave them dangling.
std::deque<OwnedSprite> g_sprites;

void Cut(Sprite2D& sprite, TextureSize texture, const Source& source)
{
    // SetSource takes the size before the position, the reverse of the order in Source.
    sprite.SetSource(texture.width, texture.height, source.width, source.height, source.x, source.y);
}

// The default arguments make a sprite with an empty cut at 0, 0, for those that get their source
// later.
void Create(Sprite2D*& global, TextureSize texture = {}, const Source& source = {}, Point pos = {})
{
    // The pointer is taken from the element inside the deque, not from the temporary that it is
    // built from.
    global = &g_sprites.emplace_back(OwnedSprite{&global}).sprite;
    Cut(*global, texture, source);
    global->SetPos(pos.x, pos.y);
}

void Create(TextureSize texture, std::span<const SpriteLayout> layouts)
{
    for (const SpriteLayout& layout : layouts)
        Create(layout.sprite, texture, layout.source, layout.pos);
}

void CreateCursorSprites()
{
    // Each cell has two sprites in a row, the shadow first: entries 4 and 5 both show cell 2.
    for (int entry = 0; entry < std::ssize(g_apCursorSprite); ++entry)
        Create(g_apCursorSprite[entry], CURSOR_TEXTURE, CURSOR_CELLS[entry / 2]);
    // Visits the even entries only and turns them into the shadows.
    for (size_t shadow = 0; shadow < g_apCursorSprite.size(); shadow += 2)
    {
        g_apCursorSprite[shadow]->SetAlpha(CURSOR_SHADOW_ALPHA);
        g_apCursorSprite[shadow]->SetGray(0);
    }
}

void CreateIconSprites()
{
    for (int i = 0; i < std::ssize(g_apMiniMapMarkerSprite); ++i)
        Create(g_apMiniMapMarkerSprite[i], INTERFACE_TEXTURE, MINIMAP_MARKERS[i]);
    for (int i = 0; i < std::ssize(g_apStatusIconSprite); ++i)
    {
        // The icons form one row, 27 pixels apart: icon 2 stands at x = 3 + 54 = 57, y = 3.
        Create(g_apStatusIconSprite[i], EXT_EFFECT_TEXTURE, STATUS_ICONS[i],
               FIRST_STATUS_ICON + Point{STATUS_ICON_STEP * i, 0});
    }
    // Only the objects are made here; InitItemIconSprites gives them their cuts.
    for (Sprite2D*& icon : g_apItemIconSprite)
        Create(icon);
    // A single sprite for all skill icons, which SkillIconSprite cuts again at each call.
    Create(g_pDynamicIconSprite);
}

void CreateJobLabels(JobLabelSprites& labels, int x, const JobRows& rows, int width, int height)
{
    // Jobs count from 1, so entry 0 stands for no job. It gets a single pixel to keep the pointer
    // valid.
    Create(labels[0], LOGIN_DIALOG_TEXTURE, {0, 0, 1, 1});
    // Job 1 reads rows[0]. As JobRows has six rows, labels must not have more than seven entries.
    for (size_t job = 1; job < labels.size(); ++job)
        Create(labels[job], LOGIN_DIALOG_TEXTURE, {x, rows[job - 1], width, height});
}

void CreateFrontEndSprites()
{
    Create(g_pFullScreenBackSprite, BACKGROUND_TEXTURE, {0, 0, BACKGROUND_TEXTURE.width, BACKGROUND_TEXTURE.height});
    // The source is the whole 512 by 512 texture; this sets the drawn area to the size of the full
    // picture.
    g_pFullScreenBackSprite->SetRect(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
    Create(g_pFrontEndDynamicSprite);
    Create(LOGIN_DIALOG_TEXTURE, FRONT_END_SPRITES);
    for (size_t race = 0; race < RACE_LABELS.size(); ++race)
        Create(g_apRaceLabelSprite[race], LOGIN_DIALOG_TEXTURE, RACE_LABELS[race], RACE_LABEL_POS);
    // The first two sets share their rows and differ only in the column, 383 or 323. The lit set
    // has a column, rows and a larger size of its own.
    CreateJobLabels(g_apJobLabelSprite, 383, JOB_LABEL_ROWS, 59, 13);
    CreateJobLabels(g_apJobLabelDimSprite, 323, JOB_LABEL_ROWS, 59, 13);
    CreateJobLabels(g_apJobLabelLitSprite, 261, LIT_JOB_LABEL_ROWS, 61, 17);
}

} // namespace

// Every call adds to the owning container and points the globals at the new sprites, so
// DestroyUiSprites belongs between two calls.
void CreateUiSprites()
{
    Create(g_pNullSprite);
    Create(g_pLoadingBackSprite, WALLPAPER_TEXTURE, {0, 0, PICTURE_WIDTH, PICTURE_HEIGHT});
    Create(g_pMiniMapSprite, MINIMAP_TEXTURE, {0, 0, MINIMAP_TEXTURE.width, MINIMAP_TEXTURE.height});
    Create(g_pBalloonSprite, EXT_EFFECT_TEXTURE, {131, 102, 123, 75});
    Create(INTERFACE_TEXTURE, HUD_SPRITES);
    Create(INTERFACE_TEXTURE, MARK_SPRITES);
    Create(INTERFACE_TEXTURE, SHARED_PANEL_SPRITES);
    Create(INTERFACE_TEXTURE, PANEL_SPRITES);
    Create(IME_TEXTURE, IME_SPRITES);
    CreateCursorSprites();
    CreateIconSprites();
    CreateFrontEndSprites();
}

// Requires CreateUiSprites to have run, because it changes the existing sprites through their
// pointers.
void InitItemIconSprites()
{
    for (int icon = 0; icon < ITEM_ICON_COUNT; ++icon)
        Cut(*g_apItemIconSprite[icon], ITEM_TEXTURE, ITEM_ICONS[icon]);
}

void DestroyUiSprites()
{
    // The globals are reset first, while the entries that know them still exist. Without this they
    // would point at freed sprites; with it, ItemIconSprite returns null afterwards.
    for (const OwnedSprite& owned : g_sprites)
        *owned.global = nullptr;
    g_sprites.clear();
}

void LoadInterfaceTextures()
{
    // The permanent tag is the same for all three textures; only the name and pixel format differ.
    const auto load = [](std::string_view name, PixelFormat format)
    { return g_pTextureManager->Load(TexturePath(name), format, TEXTURE_TAG_PERMANENT); };
    g_iMouseTexture = load("Mouse", PixelFormat::A1R5G5B5);
    g_iSystemImeTexture = load("SystemIme", PixelFormat::A1R5G5B5);
    // This one gets 8 bits of alpha for gradual transparency; the one bit of the other two can
    // only show a pixel or hide it.
    g_iInterFaceTexture = load("InterFace", PixelFormat::A8R8G8B8);
}

Sprite2D* ItemIconSprite(int icon)
{
    return InTable(g_apItemIconSprite, icon) ? g_apItemIconSprite[icon] : nullptr;
}

// Returns the same sprite for every code, so it must be drawn before the next call cuts it again.
// Code 23 is column 3, row 2: x = 1 + 75 = 76, y = 1 + 50 = 51. Null for codes outside 0 to 199.
Sprite2D* SkillIconSprite(int skillCode)
{
    if (skillCode < 0 || skillCode >= SKILL_ICON_COUNT)
        return nullptr;
    Cut(*g_pDynamicIconSprite, SKILL_TEXTURE, SKILL_ICONS[skillCode]);
    return g_pDynamicIconSprite;
}

void DrawCursorCell(int cell, Point pos)
{
    // A cell outside the table draws nothing, which also keeps a negative number from becoming a
    // huge index in the next step.
    if (cell < 0 || cell >= CURSOR_CELL_COUNT)
        return;
    const size_t shadow = size_t{2} * cell;
    // The shadow goes first, 4 pixels right and down, so that the cursor itself covers it where
    // they overlap. Cell 3 draws entry 6, then entry 7.
    g_apCursorSprite[shadow]->DrawAt(pos + CURSOR_SHADOW_OFFSET);
    g_apCursorSprite[shadow + 1]->DrawAt(pos);
}

// Not inline, so that AddressSanitizer guards the ends of the table.
std::array<Sprite2D*, ITEM_ICON_COUNT> g_apItemIconSprite;
