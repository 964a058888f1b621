/*
 * Draws the pieces of a panel and tests clicks against the same pieces. PanelPainter adds the
 * panel's origin to positions and passes them to functions that work in screen coordinates;
 * PanelClick goes the other way and makes the cursor relative to the panel. Both take the places
 * of scroll parts from ArrowPos, ThumbPos and DIALOG_SCROLL, so what is drawn is what is hit. They
 * meet in g_aPanelState: a click changes the scroll state there, and the next drawing shows it.
 */
#include "ui/widgets.h"

#include "app/audio/sounds.h"
#include "common/format.h"
#include "common/items.h"
#include "render/text_renderer.h"
#include "ui/drawn_part.h"
#include "ui/layouts.h"
#include "ui/mouse.h"
#include "ui/ui_sprites.h"

#include <algorithm>

namespace
{

constexpr int OPAQUE = 255;
constexpr int DIM_BRIGHTNESS = 175;
constexpr int BRIGHTNESS_STEP = 10;
constexpr int SHADOW_ALPHA = 80;
constexpr Point SHADOW_OFFSET{4, 4};
constexpr Point COUNT_OFFSET{12, 16};

// The arrow extends over 10 and the thumb over 4, so 3 to the left leaves 3 to the right and
// centres the arrow.
constexpr int ARROW_OVERHANG = 3;
constexpr Rect ARROW_RECT{0, 0, 10, 6};
constexpr Rect THUMB_RECT{0, 0, 4, 22};

constexpr ScrollBar DIALOG_SCROLL{.track = Track::Short, .x = 227, .trackY = 30, .thumbY = 30, .upY = 23, .downY = 115};

// Sprites are shared between panels and the HUD, so none is left tinted.
void DrawTinted(int texture, Sprite2D* sprite, Point at, int grey, int alpha)
{
    // An icon number outside its table arrives here as a null sprite. Leaving before the tint is
    // set means nothing has to be restored.
    if (!sprite || !BindTexture(texture))
        return;
    sprite->SetGray(grey);
    sprite->SetAlpha(alpha);
    sprite->DrawAt(at);
    sprite->SetGray(FULL_BRIGHTNESS);
    sprite->SetAlpha(OPAQUE);
}

Sprite2D* TrackSprite(Track track)
{
    if (track == Track::Short)
        return g_pScrollTrackShortSprite;
    return track == Track::Mid ? g_pScrollTrackMidSprite : g_pScrollTrackLongSprite;
}

Point ArrowPos(const ScrollBar& bar, ScrollArrow arrow)
{
    return {bar.x - ARROW_OVERHANG, arrow == ARROW_UP ? bar.upY : bar.downY};
}

// m_iThumb is the distance from the top position: with thumbY 30 and m_iThumb 12 the thumb stands
// at y 42.
Point ThumbPos(const ScrollBar& bar, const PanelState& panel)
{
    return {bar.x, bar.thumbY + panel.m_iThumb};
}

} // namespace

// Each construction steps the brightness once, so a panel needs one painter per frame. The clamp
// cuts the last step short: a dimmed panel at 180 goes to 175, not 170. m_panel refers to the same
// entry, so this painter already draws with the new value.
PanelPainter::PanelPainter(PanelId id, bool dimmed) : m_panel(g_aPanelState[id])
{
    BeginDrawnPart(DrawnLayer::Panel, id);
    int& brightness = g_aPanelState[id].m_iBrightness;
    brightness =
        std::clamp(brightness + (dimmed ? -BRIGHTNESS_STEP : BRIGHTNESS_STEP), DIM_BRIGHTNESS, FULL_BRIGHTNESS);
}

void PanelPainter::Frame(Sprite2D* background, Point at) const
{
    Shadow(background, at);
    Sprite(background, at);
}

// Draws the same sprite with grey 0 and a low alpha, shifted by SHADOW_OFFSET. The scope object
// lives until the function returns, so it covers just this draw.
void PanelPainter::Shadow(Sprite2D* background, Point at) const
{
    const DrawnLayerScope shade(DrawnLayer::Shade);
    DrawTinted(g_iInterFaceTexture, background, m_panel.Origin() + at + SHADOW_OFFSET, 0, SHADOW_ALPHA);
}

void PanelPainter::Sprite(Sprite2D* sprite, Point at) const
{
    DrawTinted(g_iInterFaceTexture, sprite, m_panel.Origin() + at, m_panel.m_iBrightness, OPAQUE);
}

void PanelPainter::Gauge(Sprite2D* sprite, Point at, float percent) const
{
    // DrawGauge resets the alpha but leaves the grey alone, so the panel's brightness has to be
    // set and undone around it.
    sprite->SetGray(m_panel.m_iBrightness);
    DrawGauge(sprite, m_panel.Origin() + at, percent);
    sprite->SetGray(FULL_BRIGHTNESS);
}

void PanelPainter::Scroll(const ScrollBar& bar) const
{
    const ScrollArrow pressed = m_panel.m_iArrowPressed;
    Sprite(TrackSprite(bar.track), {bar.x, bar.trackY});
    Sprite(g_pScrollThumbSprite, ThumbPos(bar, m_panel));
    Sprite(pressed == ARROW_UP ? g_pScrollUpPressedSprite : g_pScrollUpSprite, ArrowPos(bar, ARROW_UP));
    Sprite(pressed == ARROW_DOWN ? g_pScrollDownPressedSprite : g_pScrollDownSprite, ArrowPos(bar, ARROW_DOWN));
}

void PanelPainter::ItemIcon(int icon, Point at) const
{
    DrawItemIcon(icon, m_panel.Origin() + at, m_panel.m_iBrightness);
}

void PanelPainter::SkillIcon(int skillId, Point at) const
{
    DrawSkillIcon(skillId, m_panel.Origin() + at, m_panel.m_iBrightness);
}

void PanelPainter::ItemStack(const InventorySlot& item, Point at, std::string_view countFormat) const
{
    if (item.IsEmpty())
        return;
    ItemIcon(item.icon, at);
    Text(at + COUNT_OFFSET, Format<16>(countFormat, item.count));
}

void PanelPainter::Text(Point at, std::string_view text, u32 colour) const
{
    DrawInterfaceText(m_panel.Origin() + at, text, colour);
}

void PanelPainter::OutlinedText(Point at, std::string_view text) const
{
    const Point pos = m_panel.Origin() + at;
    g_pTextRenderer->DrawText(TEXT_STYLE_OUTLINE, pos.x, pos.y, OPAQUE, g_dwPanelTextColour, g_dwTextOutlineColour,
                              text);
}

void PanelPainter::CentredText(Point at, std::string_view text) const
{
    DrawCentredText(m_panel.Origin() + at, text);
}

void PanelPainter::DialogLines(std::string_view text, int lineCount) const
{
    if (lineCount > DIALOG_LINES)
        Scroll(DIALOG_SCROLL);

    const Point pos = m_panel.Origin() + DIALOG_TEXT;
    for (int row = 0; row < DIALOG_LINES && m_panel.m_iFirstRow + row < lineCount; ++row)
    {
        g_pTextRenderer->DrawTextLine(TEXT_STYLE_SHADOW, pos.x, pos.y + row * g_iTextCellHeight, OPAQUE, g_dwTextColour,
                                      g_dwTextOutlineColour, m_panel.m_iFirstRow + row, text);
    }
}

// The cursor is read once, here, so all tests of one object see the same point, even if the panel
// moves in between.
PanelClick::PanelClick(PanelId id) : m_id(id), m_cursor(CursorPos() - g_aPanelState[id].Origin()) {}

bool PanelClick::Button(const Rect& rect) const
{
    if (!In(rect))
        return false;
    PlayClickSound();
    return true;
}

bool PanelClick::CloseButton(const Rect& rect) const
{
    if (!Button(rect))
        return false;
    ClosePanel(m_id);
    return true;
}

bool PanelClick::Scroll(const ScrollBar& bar) const
{
    PanelState& panel = State();
    // The hit rectangle follows the thumb's present offset. Grabbing it is silent, while the
    // arrows below sound through Button.
    if (In(THUMB_RECT.MovedBy(ThumbPos(bar, panel))))
    {
        panel.m_bThumbDrag = true;
        GrabThumb(panel.m_iThumb);
        return true;
    }
    for (const ScrollArrow arrow : {ARROW_UP, ARROW_DOWN})
    {
        if (Button(ARROW_RECT.MovedBy(ArrowPos(bar, arrow))))
        {
            // At row 0 the up arrow passes -1, as the range is not checked here. The click counts
            // as handled whether or not the list moves.
            panel.ScrollToRow(panel.m_iFirstRow + (arrow == ARROW_UP ? -1 : 1));
            panel.m_iArrowPressed = arrow;
            return true;
        }
    }
    return false;
}

bool PanelClick::DialogLines(int lineCount) const
{
    // The painter draws the bar under the same condition; without it, a click on a short text
    // could hit a bar that is not there.
    return lineCount > DIALOG_LINES && Scroll(DIALOG_SCROLL);
}

void PlayClickSound()
{
    PlaySoundEffect(SOUND_CLICK);
}

void DrawInterfaceText(Point at, std::string_view text, u32 colour)
{
    g_pTextRenderer->DrawText(TEXT_STYLE_SHADOW, at.x, at.y, OPAQUE, colour, g_dwTextOutlineColour, text);
}

void DrawCentredText(Point at, std::string_view text)
{
    DrawInterfaceText({CentredTextX(at.x, text), at.y}, text);
}

void DrawGauge(Sprite2D* sprite, Point at, float percent, int alpha)
{
    BindTexture(g_iInterFaceTexture);
    sprite->SetPos(static_cast<float>(at.x), static_cast<float>(at.y));
    sprite->SetAlpha(alpha);
    // A percentage of 130 draws as 100, and a negative one as 0.
    sprite->DrawPercent(std::clamp(percent, 0.0f, 100.0f));
    sprite->SetAlpha(OPAQUE);
}

void DrawItemIcon(int icon, Point at, int grey, int alpha)
{
    DrawTinted(g_iItemTexture, ItemIconSprite(icon), at, grey, alpha);
}

void DrawSkillIcon(int skillId, Point at, int grey, int alpha)
{
    DrawTinted(g_iSkillTexture, SkillIconSprite(skillId), at, grey, alpha);
}
