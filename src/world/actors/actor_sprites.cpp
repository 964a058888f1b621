/*
 * Turns the state of each actor slot into world-space quads, colours and visibility flags, all
 * stored back in the actor. BuildActorSprites sends live actors to FigureBuilder, which evaluates
 * sprite elements in the billboard's frame, measures them there and only then moves them into the
 * world. Slots in use but no longer live keep their last quads and are merely recoloured with
 * falling alpha until they are freed. The main layer and centre found here are read again in later
 * frames, by the animation and the sparks.
 */
#include "world/actors/actor_sprites.h"

#include "common/client_state.h"
#include "world/actors/cast_markers.h"
#include "world/actors/figure.h"
#include "world/actors/tint.h"
#include "world/camera_modes.h"
#include "world/zone/atmosphere.h"

namespace
{

constexpr u32 RGB_MASK = 0x00FFFFFF;
constexpr int AFTERIMAGE_PERIOD = 3;

constexpr u32 AURA_COLOUR = 0x7FCCCCFF;
constexpr float AURA_DEPTH = 3.5f;
constexpr float AURA_SCALE = 1.5f;

constexpr float EMOTION_OFFSET_Y = -100;

// In the billboard's frame; the head anchor is then lifted straight up.
constexpr Vec3 HEAD_ANCHOR{2.5f, 0, 6.5f};
constexpr Vec3 HEAD_ANCHOR_LIFT{0, 0, 0.5f};
constexpr Vec3 FOOT_ANCHOR{2.5f, 0, -1};

// The old alpha is replaced, not multiplied: 0x7FCCCCFF is first masked to 0x00CCCCFF and then
// takes the packed opacity as its alpha.
u32 WithOpacity(u32 colour, float opacity)
{
    return PackColour({.a = opacity}) | (colour & RGB_MASK);
}

// Builds the quads of one live actor for this frame.
class FigureBuilder
{
public:
    FigureBuilder(Actor& actor, const Tint& tint)
        : m_actor(actor), m_tint(tint), m_colour(tint.Pack()), m_toWorld(g_mBillboard * Translation(actor.m_vPos))
    {
    }

    void Build()
    {
        // BuildPart and BuildAura only set these flags, so without the reset a part that does not
        // show this frame would keep last frame's flag and its stale quad.
        m_actor.m_abPartVisible = {};
        m_actor.m_abPartAdditive = {};
        m_actor.m_bAuraVisible = false;
        if (m_actor.m_iKind == ACTOR_KIND_PLAYER)
            BuildPlayer();
        else
            BuildCreature(m_actor.m_iKind == ACTOR_KIND_NPC ? 1 : ACTOR_LAYER_COUNT);
        BuildEmotion();
        m_actor.m_vHeadAnchor = TransformCoord(HEAD_ANCHOR, m_toWorld) + HEAD_ANCHOR_LIFT;
        m_actor.m_vFootAnchor = TransformCoord(FOOT_ANCHOR, m_toWorld);
    }

private:
    void BuildPlayer()
    {
        m_actor.m_aiLayerOrder = PlayerLayerOrder(m_actor.m_iHelmet, PlayerView(m_actor));
        // The fallback when the body does not show; otherwise BuildPart stores the body's place in
        // the draw order, not its LayerSource.
        m_actor.m_iMainLayer = 0;
        for (int part = 0; part < std::ssize(m_actor.m_aiLayerOrder); ++part)
        {
            const LayerSource source = m_actor.m_aiLayerOrder[part];
            const auto reach = BuildPart(part, PlayerLayer(m_actor, source), source == LAYER_BODY);
            if (reach && source == LAYER_BODY)
                BuildShadow(*reach);
        }
    }

    void BuildCreature(int layerCount)
    {
        float widest = 0;
        for (int part = 0; part < layerCount; ++part)
        {
            const SpriteElement* element = LayerSequence(m_actor, part).Frame(m_actor.m_afLayerFrame[part]);
            if (!element)
                continue;
            const SpriteEvalParams layer{.m_pElement = element,
                                         .m_pTexture = CreatureTexture(m_actor),
                                         .m_iTicks = Truncate(m_actor.m_afLayerTicks[part])};
            // Part 0 is main even without the flag, so a creature whose first layer shows has a
            // centre. A flagged part after it takes over, because BuildPart overwrites the centre
            // and main layer each time; the last one wins.
            const bool main = part == 0 || element->Has(SPRITE_FLAG_MAIN);
            widest = std::max(widest, BuildPart(part, layer, main).value_or(0));
        }
        BuildShadow(widest);
    }

    // Returns how far the part reaches to either side of the actor; nothing when it does not show.
    std::optional<float> BuildPart(int part, SpriteEvalParams layer, bool main)
    {
        SpriteQuad& quad = m_actor.m_aPartQuads[part];
        layer.m_iLayer = part;
        const auto opacity = EvalSpriteElement(layer, quad);
        if (!opacity)
            return std::nullopt;

        // Measured before TransformQuad, while y is still the sideways distance from the actor;
        // world coordinates would mix in its position.
        float reach = 0;
        for (const SpriteVertex& vertex : quad)
            reach = std::max(reach, std::abs(vertex.pos.y));
        if (main && m_actor.m_wStatus & ACTOR_STATUS_AURA && m_actor.m_iKind != ACTOR_KIND_NPC)
            BuildAura(quad);

        TransformQuad(quad, m_toWorld);
        SetQuadColour(quad, *opacity < 1 ? m_tint.Pack(*opacity) : m_colour);
        m_actor.m_abPartVisible[part] = true;
        m_actor.m_abPartAdditive[part] = layer.m_pElement->Has(SPRITE_FLAG_ADDITIVE);
        if (main)
        {
            m_actor.m_vCentre = (quad[0].pos + quad[1].pos + quad[2].pos + quad[3].pos) * 0.25f;
            m_actor.m_iMainLayer = part;
        }
        return reach;
    }

    // The part is still in the billboard's frame.
    void BuildAura(const SpriteQuad& part)
    {
        // The aura is centred on the actor even if the part is not: corners at y -1 and 3 give 4 *
        // 0.5 * 1.5 = 3, so it spans -3 to 3. Heights scale from the actor's own z, so 4 becomes
        // 6.
        const float halfWidth = (part[TOP_RIGHT].pos.y - part[TOP_LEFT].pos.y) * 0.5f * AURA_SCALE;
        for (const Corner corner : {TOP_RIGHT, TOP_LEFT, BOTTOM_RIGHT, BOTTOM_LEFT})
        {
            const bool right = corner == TOP_RIGHT || corner == BOTTOM_RIGHT;
            const float height = part[corner].pos.z * AURA_SCALE;
            m_actor.m_aAuraQuad[corner].pos = {AURA_DEPTH, right ? halfWidth : -halfWidth, height};
        }
        TransformQuad(m_actor.m_aAuraQuad, m_toWorld);
        SetQuadColour(m_actor.m_aAuraQuad, AURA_COLOUR);
        m_actor.m_bAuraVisible = true;
    }

    // A wider shadow floats higher, to stay clear of uneven ground.
    void BuildShadow(float reach)
    {
        // A reach of 0, as when no creature layer shows, counts as 1: lifted by 0.1 and 1.5 in
        // size. A reach of 3 gives 0.3 and 3.5.
        const float size = reach > 0 ? reach : 1;
        PlaceFlatQuad(m_actor.m_aShadowQuad, m_actor.m_vPos + Vec3{0, 0, 0.1f * size}, size + 0.5f);
        // The shadow quad takes only the alpha of the tint, with RGB forced to white; the full
        // colour is kept aside as the base from which FadeOut recolours the parts.
        SetQuadColour(m_actor.m_aShadowQuad, m_colour | RGB_MASK);
        m_actor.m_dwShadowColour = m_colour;
    }

    void BuildEmotion()
    {
        m_actor.m_abEmotionVisible = {};
        for (int part = 0; m_actor.m_iEmotion > 0 && part < EMOTION_PART_COUNT; ++part)
        {
            const SpriteEvalParams params{.m_pElement =
                                              EmotionSequence(m_actor, part).Frame(m_actor.m_aiEmotionFrame[part]),
                                          .m_pTexture = &g_iEmotionTexture,
                                          .m_iLayer = part,
                                          .m_iTicks = m_actor.m_aiEmotionTicks[part],
                                          .m_fOffsetY = EMOTION_OFFSET_Y};
            SpriteQuad& quad = m_actor.m_aEmotionQuads[part];
            if (const auto opacity = EvalSpriteElement(params, quad))
            {
                TransformQuad(quad, m_toWorld);
                SetQuadColour(quad, WithOpacity(OPAQUE_WHITE, *opacity));
                m_actor.m_abEmotionVisible[part] = true;
            }
        }
    }

    Actor& m_actor;
    const Tint m_tint;
    const u32 m_colour;
    const Mat4 m_toWorld;
};

void BuildLiveActor(Actor& actor)
{
    const Tint tint = AdvanceTint(actor);
    if (actor.m_wEffects & ACTOR_FX_AFTERIMAGE && g_iFrameCycle % AFTERIMAGE_PERIOD == 0)
        CloneActor(actor);
    // Build has not run yet, so the centre is the one from the actor's previous build.
    if (actor.m_wEffects & ACTOR_FX_SPARKS)
        SpawnFallingSparks(actor.m_vCentre, 1);

    FigureBuilder(actor, tint).Build();
    if (actor.m_iSpeechFrames > 0)
        --actor.m_iSpeechFrames;
}

// The quads keep the pose of the last live frame.
void FadeOut(Actor& actor)
{
    // Tested before the subtraction, so alpha stays above zero for as long as the slot is held.
    if (actor.m_fAlpha <= FADE_STEP)
    {
        // A server may retire even the own actor; whoever takes the slot next is someone else.
        if (IsOwnActor(actor))
            g_wOwnSlot = NO_SLOT;
        FreeActor(actor);
        return;
    }
    actor.m_fAlpha -= FADE_STEP;
    for (SpriteQuad& quad : actor.m_aPartQuads)
        SetQuadColour(quad, WithOpacity(actor.m_dwShadowColour, actor.m_fAlpha));
}

} // namespace

void BuildActorSprites()
{
    BuildCastMarkerQuads();
    for (Actor& actor : ActorSlots())
    {
        if (actor.m_bLive)
            BuildLiveActor(actor);
        else if (actor.m_bInUse)
            FadeOut(actor);
    }
}
