// The sprite sets and their textures, loaded on first need. Every loader ignores an index outside its table and
// returns at once for what is already loaded.
#pragma once

#include "ui/ui_sprites.h"
#include "world/actors/sprite_element.h"

struct SpriteSheet
{
    SpriteSet set;
    SpriteTexture texture;
};

constexpr int BODY_MODEL_COUNT = 32;
constexpr int HEAD_MODEL_COUNT = 100;
constexpr int MONSTER_ROW_COUNT = 400;
constexpr int EFFECT_SLOT_COUNT = 21;
constexpr int EFFECT_TRACK_COUNT = 8;

inline std::array<SpriteSheet, BODY_MODEL_COUNT> g_aBodySprites;
inline std::array<SpriteSheet, HEAD_MODEL_COUNT> g_aHeadSprites;
inline std::array<SpriteSheet, HEAD_MODEL_COUNT> g_aHeadExtraSprites;
inline std::array<SpriteSheet, MONSTER_ROW_COUNT> g_aMonsterSprites;
inline SpriteSheet g_HelmetSprites;
inline SpriteSheet g_NpcSprites;
inline SpriteSheet g_EmotionSprites;

// By effect slot, from 1. The cell of a track's frame is track * SEQUENCE_FRAMES + frame.
inline std::array<SpriteSheet, EFFECT_SLOT_COUNT> g_aEffectSprites;

// How a body holds its weapons goes by body model; what they look like goes by weapon kind - 1.
inline std::array<SpriteSet, BODY_MODEL_COUNT> g_aWeaponSprites;
inline std::array<SpriteTexture, 9> g_aiWeaponTexture;

// An arrow in flight, by view sector, on the bow's texture.
inline std::array<SpriteElement, 4> g_aProjectileFrames;

void LoadBodySprites(int body);
void LoadHeadSprites(int head);
void LoadWeaponSprites(int body);
void LoadHelmetSprites();
void LoadMonsterSprites(int row);

// Takes the slot and the name of a skill's row of the effect table.
void LoadEffectSprites(int slot, std::string_view name);

// The effect, skill and item textures, the weapon textures, the projectile frames, the NPCs and the emotions.
void LoadCommonSpriteAssets();

// Their textures carry the zone's tag: call this wherever that tag is freed.
void FreeMonsterSprites();

// Forgets every set and texture slot, for when the texture manager goes.
void FreeSpriteSets();
