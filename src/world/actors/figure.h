// Where the layers of a figure find their frames, and in which order a player's layers are drawn.
#pragma once

#include "world/actors/actor.h"
#include "world/actors/sprite_sets.h"

// The animation layers of a player. The helmet has none: it rides on the body's frame.
enum PlayerTrack
{
    TRACK_BODY,
    TRACK_HEAD,
    TRACK_HEAD_EXTRA,
    TRACK_WEAPON,
    PLAYER_TRACK_COUNT,
};

// One row of frames; empty without a set.
struct Sequence
{
    const SpriteIndex* set = nullptr;
    int firstCell = 0;

    bool IsLoaded() const { return set && set->IsLoaded(); }

    const SpriteElement* Frame(int frame) const
    {
        return set && frame < SEQUENCE_FRAMES ? set->Element(firstCell + frame) : nullptr;
    }
};

// The direction is a sector of 8 for a player who stands, walks or keeps a shop, else a sector of 4.
Sequence LayerSequence(const Actor& actor, int layer, int action, int direction);
Sequence MonsterSequence(int row, int layer, int action, int direction);

// For the actor's present action and direction.
Sequence LayerSequence(const Actor& actor, int layer);
Sequence EmotionSequence(const Actor& actor, int part);

// The texture of an NPC or a monster; null for a monster row outside the table.
const SpriteTexture* CreatureTexture(const Actor& actor);

// Which of the eight views a player shows; the four-sector actions use the odd ones.
int PlayerView(const Actor& actor);

// Nothing but LAYER_NONE for a helmet that has no order.
LayerOrder PlayerLayerOrder(int helmet, int view);

// Null when there is none, or the model lies outside its table.
const SpriteTexture* PlayerLayerTexture(const Actor& player, LayerSource source);

// One layer of a player, ready to be evaluated. It has no element when it is not part of the present pose.
SpriteEvalParams PlayerLayer(const Actor& player, LayerSource source);
