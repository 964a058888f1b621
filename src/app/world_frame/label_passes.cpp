/*
 * Draws the flat signs over the world: labels, speech, emotions, bars, shop signs and the target
 * mark. Each position comes from a world point turned into screen pixels, mostly with a fixed
 * offset added, while emotions use quads kept by the actor. The passes over many actors walk
 * g_aActorDrawList and take each one through ShownActorAt. ActorWithMarkAt repeats the tests and
 * offsets of DrawActorBars, so that a click finds a bar or sign where it was drawn.
 */
#include "app/world_frame/balloon.h"
#include "app/world_frame/passes.h"
#include "app/world_frame/world_draw.h"
#include "common/format.h"
#include "common/items.h"
#include "common/own_values.h"
#include "net/requests.h"
#include "render/camera.h"
#include "render/draw_lists.h"
#include "render/render_device.h"
#include "render/text_renderer.h"
#include "ui/ui_sprites.h"
#include "world/actors/actor.h"
#include "world/actors/sprite_sets.h"
#include "world/ground_items.h"

namespace
{

constexpr u32 PLAYER_NAME_COLOUR = 0x19FF7E;
constexpr u32 NPC_NAME_COLOUR = 0xFF9084;
constexpr u32 MONSTER_NAME_COLOUR = 0x8484FF;
constexpr u32 TITLE_COLOUR = 0x3290FF;
constexpr u32 GUILD_COLOUR = 0xFFFF37;
constexpr std::array<u32, 4> SIDE_COLOURS{0x32FFFF, 0x32FFFF, 0x3232FF, 0xFF3232};

// From the point on the screen that each one follows.
constexpr Point ITEM_LABEL_OFFSET{0, 24};
// Screen y grows downwards, so a negative y lifts a sign above its point.
constexpr Point ITEM_HOVER_OFFSET{0, -48};
constexpr Point NAME_TAG_OFFSET{0, 22};
constexpr Point SPEECH_OFFSET{0, -10};
constexpr Point BAR_FRAME_OFFSET{-25, 0};
constexpr Point BAR_FILL_OFFSET{-22, 2};
constexpr Point SHOP_SIGN_OFFSET{-9, 0};
constexpr Point TARGET_MARK_OFFSET{-16, -48};

constexpr int NAME_TAG_ROW_HEIGHT = 15;
constexpr int CURSOR_CELL_TARGET_MARK = 2;

Point OnScreen(const Vec3& point)
{
    // Drawing and hit tests both convert through here, so they round to the same pixel.
    const Vec2 pos = g_pCamera->WorldToScreen(point);
    return {Truncate(pos.x), Truncate(pos.y)};
}

void DrawLabel(Point centre, u32 colour, std::string_view text)
{
    // Only x is centred; y is passed on as it is.
    g_pTextRenderer->DrawText(TEXT_STYLE_OUTLINE, CentredTextX(centre.x, text), centre.y, 255, colour,
                              g_dwTextOutlineColour, text);
}

void DrawItemLabel(const GroundItem& item, Point offset)
{
    const GroundItemData& data = item.m_abItem;
    // A name "Apple" with a count of 3 reads "Applex3".
    DrawLabel(OnScreen(item.m_vLabelPos) + offset, GradeColour(data.grade),
              Format<32>("%sx%d", data.name.View(), int{data.count}));
}

void DrawNameTag(const Actor& actor)
{
    // Moved into the picture first, so that the tag of an actor near the edge stays readable.
    const Point anchor = KeptInPicture(OnScreen(actor.m_vFootAnchor) + NAME_TAG_OFFSET);
    // Rows are 15 pixels apart, counted from the bottom of the text. With a cell height of 12, row
    // 0 starts 12 above the anchor and row 1 starts 3 below it.
    const auto row = [&](int number) { return anchor + Point{0, number * NAME_TAG_ROW_HEIGHT - g_iTextCellHeight}; };
    if (actor.m_iKind != ACTOR_KIND_PLAYER)
        return DrawLabel(row(0), actor.m_iKind == ACTOR_KIND_NPC ? NPC_NAME_COLOUR : MONSTER_NAME_COLOUR,
                         actor.m_szName);

    DrawLabel(row(0), PLAYER_NAME_COLOUR, actor.m_szName);
    DrawLabel(row(1), TITLE_COLOUR, actor.m_szTitle);
    // Each line has its fixed row, so without a group row 2 stays blank and the guild does not
    // move up. A side outside the colour table takes the first colour.
    if (actor.m_iGroupId < NO_GUILD)
        DrawLabel(row(2), SIDE_COLOURS[InTable(SIDE_COLOURS, actor.m_iSide) ? actor.m_iSide : 0], actor.m_szGroupName);
    if (actor.m_iGuildId < NO_GUILD)
        DrawLabel(row(3), GUILD_COLOUR, actor.m_szGuildName);
}

void DrawSpeech(const Actor& actor)
{
    const Point above = KeptInPicture(OnScreen(actor.m_vHeadAnchor) + SPEECH_OFFSET);
    DrawBalloon(SpeechBox(above, actor.m_szSpeech.Length(), actor.m_nSpeechLines), actor.m_szSpeech, g_dwTextColour,
                SPEECH_LINE_BYTES, MAX_SPEECH_LINES);
}

void DrawBar(const Vec3& anchor, Sprite2D& fill, float percent)
{
    // Binds no texture itself: DrawActorBars does that once for all bars. The fill goes over the
    // frame, 3 pixels right of its corner and 2 below.
    const Point pos = OnScreen(anchor);
    const Point fillPos = pos + BAR_FILL_OFFSET;
    g_pHpBarFrameSprite->DrawAt(pos + BAR_FRAME_OFFSET);
    fill.SetPos(static_cast<float>(fillPos.x), static_cast<float>(fillPos.y));
    fill.DrawPercent(percent);
}

void DrawHpBar(const Actor& actor)
{
    Sprite2D* fill = actor.m_iKind == ACTOR_KIND_MONSTER ? g_pHpBarSpriteC
                     : IsOwnActor(actor)                 ? g_pHpBarSpriteA
                                                         : g_pHpBarSpriteB;
    // HP at or above the maximum gives a full bar without a division, which also covers both being
    // 0.
    DrawBar(actor.m_vFootAnchor, *fill,
            actor.m_iHp >= actor.m_iHpMax ? 100 : GaugePercent(actor.m_iHp, actor.m_iHpMax));
}

// Names, bubbles, bars, signs and markers belong to an actor in view. A record that fades out, whether the actor has
// left or it is an afterimage, is only its figure: it keeps the name, title and shop flag of the record it was, but
// shows none.
const Actor* ShownActorAt(int slot)
{
    const Actor* actor = ActorAt(slot);
    return actor && actor->m_bLive ? actor : nullptr;
}

bool ShowsHpBar(const Actor& actor)
{
    // With name tags off, the bars still appear while the action target is a monster, and then for
    // every marked actor, not just for that target.
    const bool shown = g_iNameTagMode != NAME_TAGS_OFF || g_iActionTargetKind == PICK_MONSTER;
    return shown && actor.m_bMarkedByMe && actor.m_iKind != ACTOR_KIND_NPC;
}

bool ShowsCastBar(const Actor& actor)
{
    // Both limits are strict, so a total of 0 never passes and GaugePercent is given a positive
    // total.
    return actor.m_fCastElapsed > 0 && actor.m_fCastElapsed < actor.m_fCastTotal;
}

Rect SpriteAt(const Sprite2D& sprite, Point at)
{
    // The right and bottom edges belong to the rectangle, so a sprite 50 pixels wide covers 0 to
    // 49.
    return Rect{0, 0, Truncate(sprite.Width()) - 1, Truncate(sprite.Height()) - 1}.MovedBy(at);
}

// The bars and the shop sign over the actor.
bool IsMarkAt(const Actor& actor, Point point)
{
    const auto barAt = [&](const Vec3& anchor)
    { return SpriteAt(*g_pHpBarFrameSprite, OnScreen(anchor) + BAR_FRAME_OFFSET).Contains(point); };
    // Must keep the same conditions and offsets as DrawActorBars, or a mark would answer away from
    // where it is seen.
    return (ShowsHpBar(actor) && barAt(actor.m_vFootAnchor)) || (ShowsCastBar(actor) && barAt(actor.m_vHeadAnchor)) ||
           (actor.m_bShopOpen &&
            SpriteAt(*g_pWorldMarkSprite, OnScreen(actor.m_vHeadAnchor) + SHOP_SIGN_OFFSET).Contains(point));
}

const Vec3* ActionTargetPoint()
{
    // The same slot number can fit both a ground item and an actor, so the kind decides which of
    // them is meant.
    if (const GroundItem* item = GroundItemAt(g_iActionTargetSlot); item && g_iActionTargetKind == PICK_GROUND_ITEM)
        return &item->m_vLabelPos;
    const Actor* actor = ShownActorAt(g_iActionTargetSlot);
    return actor && g_iActionTargetKind == PICK_MONSTER ? &actor->m_vHeadAnchor : nullptr;
}

} // namespace

void BeginScreenDrawing()
{
    RenderState& state = g_pDevice->state;
    state.stage[0].Combine(StageOp::Modulate, StageOp::Modulate);
    state.stage[0].mipmaps = false;
    state.SetBlend(Blend::SrcAlpha, Blend::InvSrcAlpha);
    state.alphaBlend = true;
    // Without the depth test, the order of drawing alone decides what lies on top.
    state.depthTest = false;
    state.lighting = false;
}

void DrawItemLabels()
{
    if (g_iNameTagMode != NAME_TAGS_ALL)
        return;
    for (const DrawSortEntry& entry : g_aGroundItemDrawList)
        if (const GroundItem* item = GroundItemAt(entry.index))
            DrawItemLabel(*item, ITEM_LABEL_OFFSET);
}

void DrawActorTexts()
{
    for (const DrawSortEntry& entry : g_aActorDrawList)
    {
        const Actor* shown = ShownActorAt(entry.index);
        if (!shown)
            continue;
        const Actor& actor = *shown;
        // A dead monster loses its name tag, but a speech that is still running is shown.
        const bool deadMonster = actor.m_iKind == ACTOR_KIND_MONSTER && actor.m_bDead;
        if (g_iNameTagMode == NAME_TAGS_ALL && !deadMonster)
            DrawNameTag(actor);
        if (actor.m_iSpeechFrames > 0)
            DrawSpeech(actor);
    }
}

void DrawEmotions()
{
    BindTexture(g_iEmotionTexture.slot);
    for (const DrawSortEntry& entry : g_aActorDrawList)
    {
        const Actor* actor = ShownActorAt(entry.index);
        // The actor is tested in the loop condition, so a slot without a shown actor simply runs
        // no rounds.
        for (int part = 0; actor && actor->m_iEmotion > 0 && part < EMOTION_PART_COUNT; ++part)
            if (actor->m_abEmotionVisible[part])
                g_pDevice->DrawQuad(actor->m_aEmotionQuads[part]);
    }
}

void DrawHoverName()
{
    // Does not depend on the name tag mode. As with the action target, the index alone does not
    // tell an item from an actor, so the kind is checked too.
    if (const GroundItem* item = GroundItemAt(g_iPickIndex); item && g_iPickKind == PICK_GROUND_ITEM)
        DrawItemLabel(*item, ITEM_HOVER_OFFSET);
    const bool overActor = g_iPickKind == PICK_MONSTER || g_iPickKind == PICK_PLAYER || g_iPickKind == PICK_NPC;
    if (const Actor* actor = ShownActorAt(g_iPickIndex); actor && overActor)
        DrawLabel(OnScreen(actor->m_vHeadAnchor), g_dwPanelTextColour, actor->m_szName);
}

void DrawActorBars()
{
    // Filter and texture are set once, ahead of the loop, for the bars and signs of all actors.
    g_pDevice->state.stage[0].UsePointFilter();
    BindTexture(g_iInterFaceTexture);
    for (const DrawSortEntry& entry : g_aActorDrawList)
    {
        const Actor* shown = ShownActorAt(entry.index);
        if (!shown)
            continue;
        const Actor& actor = *shown;
        if (ShowsHpBar(actor))
            DrawHpBar(actor);
        // The cast bar sits at the head and the HP bar at the feet, so both can show at once.
        if (ShowsCastBar(actor))
            DrawBar(actor.m_vHeadAnchor, *g_pHpBarSpriteD, GaugePercent(actor.m_fCastElapsed, actor.m_fCastTotal));
        if (actor.m_bShopOpen)
            g_pWorldMarkSprite->DrawAt(OnScreen(actor.m_vHeadAnchor) + SHOP_SIGN_OFFSET);
    }
}

const Actor* ActorWithMarkAt(Point point)
{
    // Drawn far to near, so the last one that holds the point lies on top.
    const Actor* top = nullptr;
    for (const DrawSortEntry& entry : g_aActorDrawList)
    {
        if (const Actor* actor = ShownActorAt(entry.index); actor && IsMarkAt(*actor, point))
            top = actor;
    }
    return top;
}

void DrawActionTarget()
{
    // Null once the target's item is gone or its actor is no longer shown; then no mark is drawn.
    if (const Vec3* point = ActionTargetPoint())
    {
        BindTexture(g_iMouseTexture);
        // A cell takes two places in the array, so cell 2 has 4 and 5, and 2 * 2 + 1 picks the
        // second.
        g_apCursorSprite[2 * CURSOR_CELL_TARGET_MARK + 1]->DrawAt(OnScreen(*point) + TARGET_MARK_OFFSET);
    }
}
