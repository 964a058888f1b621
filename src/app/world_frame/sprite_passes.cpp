/*
 * Draws the flat quads of the world over the finished scenery, from marks on the ground up to
 * damage numbers. The quads are already built, and the draw lists give the order for actors, items
 * and effects. The passes share the device's state and its bound texture, and several rely on what
 * an earlier one left, so moving or dropping a pass changes those after it.
 */
#include "app/world_frame/passes.h"
#include "render/damage_numbers.h"
#include "render/draw_lists.h"
#include "render/particle_system.h"
#include "render/render_device.h"
#include "ui/ui_sprites.h"
#include "ui/world_clicks.h"
#include "world/actors/cast_markers.h"
#include "world/actors/figure.h"
#include "world/effects/projectiles.h"
#include "world/effects/skill_effects.h"
#include "world/ground_items.h"

namespace
{

constexpr u8 FIGURE_ALPHA_REFERENCE = 16;

// Additive blending keeps the background in full and adds the sprite to it; otherwise the
// background fades by the sprite's alpha. At alpha 0.25 the background counts 1 in the first case
// and 0.75 in the second.
void UseAdditiveBlend(bool additive)
{
    g_pDevice->state.SetBlend(Blend::SrcAlpha, additive ? Blend::One : Blend::InvSrcAlpha);
}

// For a player the part is a position in the drawing order, which m_aiLayerOrder turns into a
// layer. Any other actor has one texture for all its parts.
const SpriteTexture* PartTexture(const Actor& actor, int part)
{
    if (actor.m_iKind == ACTOR_KIND_PLAYER)
        return PlayerLayerTexture(actor, actor.m_aiLayerOrder[part]);
    return CreatureTexture(actor);
}

void DrawParts(const Actor& actor)
{
    for (int part = 0; part < ACTOR_LAYER_COUNT; ++part)
    {
        const SpriteTexture* texture = actor.m_abPartVisible[part] ? PartTexture(actor, part) : nullptr;
        // Without this skip the quad would be drawn with whatever texture was bound before.
        if (!texture || !BindTexture(texture->slot))
            continue;
        UseAdditiveBlend(actor.m_iKind == ACTOR_KIND_PLAYER && actor.m_abPartAdditive[part]);
        g_pDevice->DrawQuad(actor.m_aPartQuads[part]);
    }
}

// Neither fog nor anything in front hides it.
void DrawAura(const Actor& actor)
{
    RenderState& state = g_pDevice->state;
    UseAdditiveBlend(false);
    BindTexture(g_iExtEffectTexture);
    state.fog = false;
    state.depthTest = false;
    g_pDevice->DrawQuad(actor.m_aAuraQuad);
    // Put back at once, because the next figure in the list is drawn with these states.
    state.depthTest = true;
    state.fog = IsFogAllowed();
}

} // namespace

void DrawGroundMarks()
{
    RenderState& state = g_pDevice->state;
    state.stage[0].Combine(StageOp::Modulate, StageOp::Texture);
    state.stage[1].Combine(StageOp::Disable, StageOp::Disable);
    state.alphaBlend = true;
    state.lighting = false;
    BindTexture(g_iExtEffectTexture);
    // The mark shows where a press would walk: nowhere while a dialogue holds the world or the own character may not
    // act.
    if (g_iPickKind == PICK_NONE && g_bGroundPicked && MayActOnWorld())
        g_pDevice->DrawQuad(g_aGroundCursorQuad);

    // Ground and objects no longer hide the markers from here on; DrawShadows switches the test
    // back on. The markers use the texture bound above.
    state.depthTest = false;
    for (const CastMarker& marker : CastMarkers())
    {
        if (marker.m_iColour == MARKER_COLOUR_DARK)
            state.SetBlend(Blend::SrcAlphaSat, Blend::InvSrcAlpha);
        else
            UseAdditiveBlend(true);
        g_pDevice->DrawQuad(marker.m_aQuad);
    }
}

void DrawShadows()
{
    RenderState& state = g_pDevice->state;
    // No texture is bound in this pass: the shadows use the one that DrawGroundMarks bound.
    state.stage[0].alphaOp = StageOp::Modulate;
    state.depthTest = true;
    // Shadows lie flat on the ground and may overlap, so they leave no depth that could hide one
    // another or the figures' feet.
    state.depthWrite = false;
    state.fog = IsFogAllowed();
    UseAdditiveBlend(false);
    for (const DrawSortEntry& entry : g_aActorDrawList)
        if (const Actor& actor = g_pActorTable[entry.index]; actor.m_bLive)
            g_pDevice->DrawQuad(actor.m_aShadowQuad);
}

void DrawFigures()
{
    RenderState& state = g_pDevice->state;
    state.cull = Cull::None;
    state.depthWrite = true;
    // Figures write depth, so pixels that fail the alpha test must drop out, or the clear rim of a
    // sprite would hide what is drawn behind it later.
    state.alphaTest = g_bAlphaTestGreaterEqual;
    state.alphaReference = FIGURE_ALPHA_REFERENCE;
    for (const DrawSortEntry& entry : g_aActorDrawList)
    {
        const Actor& actor = g_pActorTable[entry.index];
        DrawParts(actor);
        if (actor.m_bAuraVisible)
            DrawAura(actor);
    }
    // The last part drawn may have been additive, and DrawGroundItems sets no blend of its own.
    UseAdditiveBlend(false);
}

void DrawGroundItems()
{
    BindTexture(g_iItemTexture);
    for (const DrawSortEntry& entry : g_aGroundItemDrawList)
        g_pDevice->DrawQuad(g_pGroundItemTable[entry.index].m_aQuad);
}

void DrawProjectiles()
{
    for (const Projectile& projectile : g_aProjectiles)
    {
        // A projectile whose delay is still running is active but not yet to be seen.
        if (!projectile.m_bActive || projectile.m_iDelay > 0)
            continue;
        BindTexture(projectile.m_bSpin ? g_iItemTexture : g_aiWeaponTexture[WEAPON_BOW - 1].slot);
        g_pDevice->DrawQuad(projectile.m_aQuad);
    }
}

void DrawSkillEffects()
{
    RenderState& state = g_pDevice->state;
    state.stage[0].Combine(StageOp::Texture, StageOp::Texture);
    // Fog would mix its own colour into the effect, and additive blending would then brighten the
    // whole quad with it.
    state.fog = false;
    state.depthTest = false;
    UseAdditiveBlend(true);
    for (const DrawSortEntry& entry : g_aEffectDrawList)
    {
        const SkillEffect& effect = g_aSkillEffects[entry.index];
        const SpriteTexture* texture = EntryAt(g_aiEffectTexture, effect.m_iEffectSlot);
        if (!texture || !BindTexture(texture->slot))
            continue;
        for (size_t track = 0; track < effect.m_aVertex.size(); ++track)
            if (effect.m_abTrackVisible[track])
                g_pDevice->DrawQuad(effect.m_aVertex[track]);
    }
}

void DrawParticlesAndNumbers()
{
    g_pParticleSystem->Draw();
    // Only the numbers need this set here, so that they stay readable over anything in front of
    // them.
    g_pDevice->state.depthTest = false;
    BindTexture(g_iEffectTexture);
    g_pDamageNumbers->Draw();
}
