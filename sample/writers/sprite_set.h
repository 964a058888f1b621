// Sprite-set files (.cd1 to .cd9): an index of cells and the keyframes that they name.
#pragma once

#include "sample/writers/bytes.h"

namespace sample
{

// The number of cells goes by the kind of set. A sequence is a row of 20 cells.
constexpr int SEQUENCE_CELLS = 20;
constexpr int PLAYER_CELLS = 4800;
constexpr int HELMET_CELLS = 1600;
constexpr int NPC_CELLS = 10240;
constexpr int EFFECT_CELLS = 160;
constexpr int EMOTION_CELLS = 1920;
constexpr int MONSTER_CELLS = 19200;

enum KeyframeFlag
{
    KEY_MAIN = 0x02,
    KEY_CORNERS = 0x04,
    KEY_SCALE = 0x08,
    KEY_ROTATE = 0x10,
    KEY_ALPHA = 0x20,
    KEY_IMPACT = 0x40,
    KEY_ADDITIVE = 0x80,
};

struct SpritePoint
{
    float x = 0;
    float y = 0;
};

// A right edge left of the left one mirrors the picture.
struct SpriteBox
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Pixels from the figure's origin, y down; steps are per tick. Scale, angle, alpha and the corner steps only act
// with their flags.
struct Keyframe
{
    SpriteBox source; // texture pixels
    SpriteBox place;  // the client adds a pixel on the right and at the bottom
    int duration = 1; // ticks
    int flags = 0;
    SpritePoint pivot;
    SpritePoint pivotStep;
    SpritePoint anchor;
    SpriteBox placeStep;
    float scale = 1;
    float scaleStep = 0;
    float alpha = 255;
    float alphaStep = 0;
    float angle = 0; // degrees, clockwise on screen
    float angleStep = 0;
};

class SpriteSetWriter
{
public:
    explicit SpriteSetWriter(int cellCount) : m_cells(cellCount, -1) {}

    void Put(int cell, const Keyframe& keyframe);

    // Into consecutive cells.
    void PutSequence(int firstCell, const std::vector<Keyframe>& keyframes);

    Bytes File() const;

private:
    std::vector<int> m_cells;
    std::vector<Keyframe> m_keyframes;
};

} // namespace sample
