// The pieces that panels are made of. Every position and rectangle is relative to the panel's top-left corner.
#pragma once

#include "render/text_colours.h"
#include "ui/panel_manager.h"

#include <optional>
#include <string_view>

class Sprite2D;
struct InventorySlot;

// Equal cells, numbered row by row from 0. A list is a grid of one column.
struct CellGrid
{
    int x = 0;
    int y = 0;
    int columns = 1;
    int rows = 1;
    int stepX = 0;
    int stepY = 0;
    int width = 0;
    int height = 0;

    constexpr int Count() const { return columns * rows; }
    constexpr Point Corner(int cell) const { return {x + cell % columns * stepX, y + cell / columns * stepY}; }

    // The first cell that holds the point.
    constexpr std::optional<int> CellAt(Point point) const
    {
        for (int cell = 0; cell < Count(); ++cell)
        {
            if (Rect{0, 0, width - 1, height - 1}.Contains(point - Corner(cell)))
                return cell;
        }
        return std::nullopt;
    }
};

enum class Track
{
    Short,
    Mid,
    Long,
};

// The y values are those of the images' top edges; the arrows stand three pixels left of the track.
struct ScrollBar
{
    Track track = Track::Short;
    int x = 0;
    int trackY = 0;
    int thumbY = 0; // with the list at its top
    int upY = 0;
    int downY = 0;
};

// The hit rectangle of a standard button (OK, Cancel and their like) that is drawn at that point.
constexpr Rect ButtonRect(Point at)
{
    return Rect{0, 0, 40, 20}.MovedBy(at);
}

// Draws one panel in one frame, with the panel's brightness. Every call binds the texture that it needs.
class PanelPainter
{
public:
    // Takes this frame's step towards dim or bright.
    PanelPainter(PanelId id, bool dimmed);

    const PanelState& State() const { return m_panel; }

    // A background over its shadow. A panel of two backgrounds draws both shadows and then both sprites.
    void Frame(Sprite2D* background, Point at = {}) const;
    void Shadow(Sprite2D* background, Point at = {}) const;

    void Sprite(Sprite2D* sprite, Point at) const;
    void Gauge(Sprite2D* sprite, Point at, float percent) const;
    void Scroll(const ScrollBar& bar) const;

    // A number outside the icons draws nothing.
    void ItemIcon(int icon, Point at) const;
    void SkillIcon(int skillId, Point at) const;

    // The icon with its count in that format; nothing for an empty slot.
    void ItemStack(const InventorySlot& item, Point at, std::string_view countFormat) const;

    void Text(Point at, std::string_view text, u32 colour = g_dwPanelTextColour) const;
    void OutlinedText(Point at, std::string_view text) const;
    void CentredText(Point at, std::string_view text) const;

    // The lines of a text that a dialog scrolls, with the scroll bar when they do not all fit.
    void DialogLines(std::string_view text, int lineCount) const;

private:
    const PanelState& m_panel;
};

// Tests one click against the parts of a panel. Every test that returns true has acted on the click.
class PanelClick
{
public:
    explicit PanelClick(PanelId id);

    PanelState& State() const { return g_aPanelState[m_id]; }

    // These two only look.
    bool In(const Rect& rect) const { return rect.Contains(m_cursor); }

    // The second press of a double click, which a button that acts once per press leaves alone (IsSecondPress).
    bool SecondPress() const { return IsSecondPress(); }
    std::optional<int> CellIn(const CellGrid& grid) const { return grid.CellAt(m_cursor); }

    // Plays the click sound.
    bool Button(const Rect& rect) const;

    // Plays the click sound and closes the panel.
    bool CloseButton(const Rect& rect) const;

    // Grabs the thumb, or scrolls a row by an arrow.
    bool Scroll(const ScrollBar& bar) const;

    // The counterpart of PanelPainter::DialogLines.
    bool DialogLines(int lineCount) const;

private:
    PanelId m_id;
    Point m_cursor;
};

void PlayClickSound();

// Shadowed text at a place on the screen.
void DrawInterfaceText(Point at, std::string_view text, u32 colour = g_dwPanelTextColour);
void DrawCentredText(Point at, std::string_view text);

// At a place on the screen; never longer than at 100 percent.
void DrawGauge(Sprite2D* sprite, Point at, float percent, int alpha = 255);

// At a place on the screen. A number outside the icons draws nothing.
void DrawItemIcon(int icon, Point at, int grey, int alpha = 255);
void DrawSkillIcon(int skillId, Point at, int grey, int alpha = 255);
