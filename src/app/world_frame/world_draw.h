#pragma once

enum NameTagMode
{
    NAME_TAGS_OFF,
    NAME_TAGS_BARS,
    NAME_TAGS_ALL, // bars, names and item labels
    NAME_TAG_MODE_COUNT,
};

inline int g_iNameTagMode = NAME_TAGS_OFF;

struct Actor;
struct Point;

// The actor whose HP bar, cast bar or shop sign is drawn on top at that point, or none. These lie over every figure and
// dropped item, so a press there is on that actor.
const Actor* ActorWithMarkAt(Point point);

// Draws the world and the interface when the screen is the world or its logout fade; presents in any case.
void RenderWorldFrame();

// Passes the whole zone and the interface through the device once, unpresented, so that the first real frame does
// not stall. Leaves the camera high above the zone.
void PrerenderWorldFrame();
