/*
 * Draws the minimap, the status icons and the input method's boxes, and tells whether a point lies
 * on one of them or on the notice box. Drawing and hit tests share the same helpers for place and
 * visibility, so a change to one of these moves both together. Text widths are counted in bytes,
 * one interface cell for each. The drawing functions rely on the texture bound last, so the order
 * of binds and draws matters.
 */
#include "ui/hud.h"

#include "app/input/ime.h"
#include "app/input/text_input.h"
#include "app/world_frame/balloon.h"
#include "common/angles.h"
#include "common/options.h"
#include "common/party.h"
#include "platform/input_method.h"
#include "render/fonts.h"
#include "render/render_device.h"
#include "ui/chat.h"
#include "ui/drawn_part.h"
#include "ui/panel_manager.h"
#include "ui/ui_sprites.h"
#include "ui/widgets.h"
#include "world/actors/actor.h"
#include "world/camera_modes.h"
#include "world/zone/zone.h"

#include <algorithm>

namespace
{

constexpr float MARKER_HALF_SIZE = 2;
constexpr int STATUS_BACKING_ALPHA = 175;

constexpr float IME_CAP_WIDTH = 3;
constexpr float IME_BOX_HEIGHT = 18;
constexpr Point IME_TEXT_INSET{3, 3};
constexpr Point IME_CANDIDATE_OFFSET{0, 29};

// By the input method's attribute of a character.
constexpr std::array<u32, 4> IME_COLOURS{0x40FFFF, 0xFFFFFF, 0x40FFFF, 0xFF4040};

// Needs the interface texture bound by DrawMiniMap. The list ends at the first empty name, so
// members must fill it from the front. The own character is left out because the arrow stands for
// it.
void DrawPartyMarkers()
{
    for (int i = 0; i < MAX_PARTY_MEMBERS && !g_Party.members[i].name.Empty(); ++i)
    {
        const PartyMapPoint& point = g_Party.mapPoints[i];
        if (point.shown && g_Party.members[i].actorId != g_wOwnId)
            g_apMiniMapMarkerSprite[i]->DrawAt(point.x - MARKER_HALF_SIZE, point.y - MARKER_HALF_SIZE);
    }
}

// The dark backing keeps the glowing icon readable over bright ground.
void DrawStatusIcon(Sprite2D& icon)
{
    icon.SetGray(0);
    icon.SetAlpha(STATUS_BACKING_ALPHA);
    icon.Draw();
    // The sprite keeps its gray and alpha between draws, so both are set again before the glowing
    // pass.
    icon.SetGray(FULL_BRIGHTNESS);
    icon.SetAlpha(255);
    icon.DrawAdditive();
}

constexpr Point STATE_LINE_IME_BOX{158, 103};

// The state panel may have been moved, even towards or beyond an edge of the picture: its box keeps its place on the
// panel as far as the picture leaves room for the box and the candidates below it, so that the end of the composition,
// where its cursor is, stays in sight.
Point StateLineImeBoxPos()
{
    const Point at = g_aPanelState[CnltState].Origin() + STATE_LINE_IME_BOX;
    // Both boxes start at the same x, so the longer text decides the width. A box that is not open
    // counts as 0 bytes.
    const int bytes = std::max(g_bImeComposing ? g_szImeComposition.Length() : 0,
                               g_bImeCandidatesOpen ? g_szImeCandidatePage.Length() : 0);
    const int width = 2 * static_cast<int>(IME_CAP_WIDTH) + bytes * g_iUiCellWidth;
    // The candidate box starts 29 below the composition box and is 18 high, so 47 pixels must fit.
    const int height = IME_CANDIDATE_OFFSET.y + static_cast<int>(IME_BOX_HEIGHT);
    // The inner maximum keeps the upper bound from falling below 0, which std::clamp does not
    // allow. A text wider than the picture therefore starts at its left edge.
    return {std::clamp(at.x, 0, std::max(0, PICTURE_WIDTH - width)), std::clamp(at.y, 0, PICTURE_HEIGHT - height)};
}

Point ImeBoxPos()
{
    switch (g_iActiveTextInput)
    {
    case TEXT_INPUT_ACCOUNT:
    case TEXT_INPUT_PASSWORD: return {33, 523};
    case TEXT_INPUT_CHAR_NAME: return {206, 396};
    case TEXT_INPUT_STATE_FIELD: return StateLineImeBoxPos();
    default: return {21, 407};
    }
}

void DrawImeBox(Point at, int textBytes, Sprite2D& left, Sprite2D& middle, Sprite2D& right)
{
    // The left cap takes the first 3 pixels, the middle is stretched to the width of the text, and
    // the right cap follows it.
    const float x = static_cast<float>(at.x) + IME_CAP_WIDTH;
    const float y = static_cast<float>(at.y);
    const float width = static_cast<float>(textBytes * g_iUiCellWidth);

    g_pDevice->state.stage[0].UsePointFilter();
    g_pDevice->state.depthTest = false;
    BindTexture(g_iSystemImeTexture);
    left.DrawAt(at);
    middle.SetRect(x, y, width, IME_BOX_HEIGHT);
    middle.Draw();
    right.DrawAt(x + width, y);
}

// What DrawImeBox covers: the text and a cap on each side of it.
Rect ImeBoxRect(Point at, int textBytes)
{
    const int width = 2 * static_cast<int>(IME_CAP_WIDTH) + textBytes * g_iUiCellWidth;
    // Right and bottom are the last pixels covered, hence the - 1: an empty text at 21, 407 gives
    // a box that ends at 26, 424.
    return {at.x, at.y, at.x + width - 1, at.y + static_cast<int>(IME_BOX_HEIGHT) - 1};
}

bool IsStatusIconAt(Point point)
{
    const Actor* own = OwnActor();
    for (size_t bit = 0; own && bit < g_apStatusIconSprite.size(); ++bit)
    {
        // Bit n of the status belongs to sprite n. The shift binds tighter than the & and the &
        // tighter than the &&, so no brackets are needed. DrawStatusEffectIcons makes the same
        // test.
        if (own->m_wStatus >> bit & 1 && g_apStatusIconSprite[bit]->Covered().Contains(point))
            return true;
    }
    return false;
}

bool IsNoticeAt(Point point)
{
    return g_nNoticeTicks > 0 &&
           BalloonRect({g_fNoticeLeft, g_fNoticeTop, g_fNoticeRight, g_fNoticeBottom}).Contains(point);
}

bool IsComposing()
{
    return g_bImeComposing && !g_szImeComposition.Empty();
}

bool IsChoosingCandidate()
{
    return g_bImeCandidatesOpen && !g_szImeCandidatePage.Empty();
}

bool IsImeBoxAt(Point point)
{
    const Point box = ImeBoxPos();
    return (IsComposing() && ImeBoxRect(box, g_szImeComposition.Length()).Contains(point)) ||
           (IsChoosingCandidate() &&
            ImeBoxRect(box + IME_CANDIDATE_OFFSET, g_szImeCandidatePage.Length()).Contains(point));
}

// Draws one character at a time because each may have its own colour. The offset counts bytes, so
// a character of two bytes moves the next one by two cells.
void DrawComposedCharacters(Point at)
{
    const std::string_view text = g_szImeComposition;
    for (size_t offset = 0; offset < text.size(); offset += CharacterSizeAt(text, offset))
    {
        // The attribute is read at the character's first byte. As a signed value 0xFF is -1 and
        // becomes 0, while 5 becomes 3, so the index stays inside the colour table.
        const int attribute =
            std::clamp<int>(static_cast<i8>(g_abyImeCompositionAttr[offset]), 0, IME_COLOURS.size() - 1);
        DrawInterfaceText(at + Point{static_cast<int>(offset) * g_iUiCellWidth, 0},
                          text.substr(offset, CharacterSizeAt(text, offset)), IME_COLOURS[attribute]);
    }
}

} // namespace

void DrawMiniMap()
{
    g_pDevice->state.alphaBlend = true;
    if (BindTexture(g_iMiniMapTexture))
        g_pMiniMapSprite->Draw();

    // The points, the party markers and the arrow all draw from this texture. They appear even
    // when the map's own texture could not be bound.
    BindTexture(g_iInterFaceTexture);
    for (const ZonePoint& point : ZonePoints())
        g_pMiniMapPointSprite->DrawAt(point.miniMapPos.x, point.miniMapPos.y);
    if (g_Party.inParty)
        DrawPartyMarkers();

    // The arrow marks the camera's target, not a position read from the own actor, and comes last
    // so that it lies over the other marks.
    const Vec2 own = MiniMapPosition(g_vCameraTarget.x, g_vCameraTarget.y);
    g_pMiniMapArrowSprite->DrawRotated(WrapAngle(-(g_fOwnHeading + PI / 2)), own.x, own.y);
}

void DrawStatusEffectIcons()
{
    const Actor* own = OwnActor();
    if (!own || own->m_wStatus == 0)
        return;

    BeginDrawnPart(DrawnLayer::StatusIcons);
    BindTexture(g_iExtEffectTexture);
    for (size_t bit = 0; bit < g_apStatusIconSprite.size(); ++bit)
    {
        if (own->m_wStatus >> bit & 1)
            DrawStatusIcon(*g_apStatusIconSprite[bit]);
    }
    // The interface texture is bound again so that later drawing does not pick up the effect
    // texture.
    BindTexture(g_iInterFaceTexture);
}

void DrawImeComposition()
{
    const Point box = ImeBoxPos();
    // The system's window is placed even while nothing is composed. An empty text still gives a
    // rectangle of two caps, 6 pixels wide.
    PlaceInputMethodWindow(ImeBoxRect(box, g_szImeComposition.Length()));
    if (IsComposing())
    {
        DrawImeBox(box, g_szImeComposition.Length(), *g_pImeLeftSprite, *g_pImeMiddleSprite, *g_pImeRightSprite);
        DrawComposedCharacters(box + IME_TEXT_INSET);
    }
    if (IsChoosingCandidate())
    {
        const Point at = box + IME_CANDIDATE_OFFSET;
        DrawImeBox(at, g_szImeCandidatePage.Length(), *g_pImeCandLeftSprite, *g_pImeCandMiddleSprite,
                   *g_pImeCandRightSprite);
        DrawInterfaceText(at + IME_TEXT_INSET, g_szImeCandidatePage, IME_COLOURS[0]);
    }
}

bool IsHudOverPanelsAt(Point point)
{
    return IsStatusIconAt(point) || IsNoticeAt(point) || IsImeBoxAt(point);
}

bool IsMiniMapAt(Point point)
{
    // The texture is tested too, as DrawMiniMap shows no map without one.
    return g_iRaidaMapMode > 0 && g_iMiniMapTexture != NO_TEXTURE && g_pMiniMapSprite->Covered().Contains(point);
}
