// Two rules of the interface that compare what a frame drew with what the mouse meets there: a press reaches the panel,
// and the row or cell, that is drawn on top where it lands; and the hover and the cursor's look name what is drawn
// under the cursor. What is drawn comes from the device, quad by quad, with the part of the interface that drew it.
#pragma once

#include "ui/drawn_part.h"

#include <optional>
#include <vector>

// From now on the screen quads of the latest frame are kept, each with the part that drew it. The visit and the checks
// after a whole client's frames begin with it, so that they watch every frame after their first use.
void WatchDrawnParts();

// What the latest frame drew on top at that point. Shadows and overlays (the cursor, the notice, the input method's
// boxes) are seen through: they take no press, and what lies beneath them does.
DrawnPart DrawnAt(Point at);

// The bounds of everything of that panel's entries that the latest frame drew, entry by entry.
struct DrawnEntryBox
{
    int entry;
    Rect bounds;
    Rect first; // what the entry drew first: a cell's icon, a row's mark or first letter
};
std::vector<DrawnEntryBox> DrawnEntries(PanelId panel);

// Drawn is pressed, without a press: at each open panel's corners and centre, at those of the main bar, the chat area,
// the minimap and the status icons, and at the cursor, the panel that a press would reach is the one drawn on top.
void CheckPressesReachWhatIsDrawn();

// Drawn is pressed, with presses: over every entry that the panel drew, its hover value or the selection that a press
// makes names that entry; and a list whose press selects takes none where it drew none. Draws the panel again after
// each press, which may change it. For the panel on top of a frame just drawn.
void CheckPressesReachEntries(PanelId panel);

// The hover is what is under the cursor: after a frame, the hovered panel is the one drawn under the cursor, and the
// cursor names a thing in the world only where the world is drawn.
void CheckHoverUnderCursor();

// The same for a panel just opened on top and drawn alone: where it is drawn under the cursor and nothing of the
// interface lies over it there, it is hovered.
void CheckHoverOnTopPanel(PanelId panel);

// Both, after the frames of a whole client, when it is in the world; presses only at the cursor's place.
void CheckDrawnRules();
