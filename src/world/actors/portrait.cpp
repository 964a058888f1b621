/*
 * Draws a still figure straight to the screen from the same sprite sets and textures that the
 * world's actors use. A player is built as a temporary Actor and passed through the layer code of
 * figure.h; a monster takes the first frame of its standing sequence. Both end in DrawLayer(),
 * which draws one quad at once, so the order of the calls decides what covers what.
 */
#include "world/actors/portrait.h"

#include "render/render_device.h"
#include "render/texture_manager.h"
#include "world/actors/figure.h"

namespace
{

// In the element's rest pose: its steps, scale, rotation and opacity do not apply.
void DrawLayer(const SpriteEvalParams& layer, Point origin, u32 colour)
{
    // This check must come first: it covers the null element and texture, and the size that
    // SourceUv() divides by.
    if (!layer.Shows())
        return;

    const Vec2 offset{layer.m_fOffsetX + static_cast<float>(origin.x), layer.m_fOffsetY + static_cast<float>(origin.y)};
    ScreenQuad quad;
    for (int corner = 0; corner < CORNER_COUNT; ++corner)
        quad[corner].pos = layer.m_pElement->m_afCorner[corner] + offset;
    SetQuadUv(quad, SourceUv(*layer.m_pElement, *layer.m_pTexture, {layer.m_fOffsetU, layer.m_fOffsetV}));
    SetQuadColour(quad, colour);
    BindTexture(layer.m_pTexture->slot);
    g_pDevice->DrawQuad(quad);
}

} // namespace

void DrawPlayerPortrait(const PlayerLook& look, Point origin, u32 colour)
{
    // Fields not named here keep the defaults of Actor, which therefore settle the pose, the
    // direction and the frame of the portrait.
    const Actor model{.m_iKind = ACTOR_KIND_PLAYER,
                      .m_iHead = look.head,
                      .m_iHeadVariant = look.headVariant,
                      .m_iBody = look.body,
                      .m_iHelmet = look.helmet};
    for (const LayerSource source : PlayerLayerOrder(look.helmet, PlayerView(model)))
        DrawLayer(PlayerLayer(model, source), origin, colour);
}

void DrawMonsterPortrait(int row, Point origin, u32 colour)
{
    // The texture table is indexed without a check of its own; that line is reached only when the
    // row has led to a loaded element.
    for (int layer = 0; layer < ACTOR_LAYER_COUNT; ++layer)
        if (const SpriteElement* element = MonsterSequence(row, layer, ACTION_STAND, 0).Frame(0))
            DrawLayer({element, &g_aiMonsterTexture[row]}, origin, colour);
}
