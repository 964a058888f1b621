// What the interface is drawing at each moment, so that a test can tell which part drew each quad of a frame and
// compare it with what would take a press there. Keeping it up costs a store at each part; nothing in the client reads
// it.
#pragma once

#include "ui/panel_manager.h"

#include <utility>

enum class DrawnLayer
{
    World, // the zone and what is drawn over it in its place: labels, names, bars
    Panel, // a panel, the main bar or the chat area
    MiniMap,
    StatusIcons,
    Shade,   // a panel's shadow: it darkens what lies beneath and takes nothing
    Overlay, // the notice, the input method's boxes, the cursor or what it carries
};

constexpr int NO_ENTRY = -1;

struct DrawnPart
{
    DrawnLayer layer = DrawnLayer::World;
    PanelId panel = CnltNone;
    // The row or cell of the panel's list, counted as the panel's hover value or selection counts it.
    int entry = NO_ENTRY;
};

inline DrawnPart g_DrawingPart;

// Counts the frames begun, so that the quads of one frame can be told from those of the next.
inline int g_nDrawnFrames = 0;

inline void BeginDrawnFrame()
{
    g_DrawingPart = {};
    ++g_nDrawnFrames;
}

inline void BeginDrawnPart(DrawnLayer layer, PanelId panel = CnltNone)
{
    g_DrawingPart = {.layer = layer, .panel = panel};
}

// Marks what is drawn in its lifetime as one entry of the panel being drawn. A grid drawn inside an entry counts its
// cells from that entry.
class DrawnEntry
{
public:
    explicit DrawnEntry(int entry) : m_before(std::exchange(g_DrawingPart.entry, entry)) {}
    DrawnEntry(const DrawnEntry&) = delete;
    DrawnEntry& operator=(const DrawnEntry&) = delete;
    ~DrawnEntry() { g_DrawingPart.entry = m_before; }

private:
    int m_before;
};

// Marks what is drawn in its lifetime as of another layer, as a shadow is.
class DrawnLayerScope
{
public:
    explicit DrawnLayerScope(DrawnLayer layer) : m_before(std::exchange(g_DrawingPart.layer, layer)) {}
    DrawnLayerScope(const DrawnLayerScope&) = delete;
    DrawnLayerScope& operator=(const DrawnLayerScope&) = delete;
    ~DrawnLayerScope() { g_DrawingPart.layer = m_before; }

private:
    DrawnLayer m_before;
};
