// The sprite sets and their textures, loaded on first need. Every loader ignores an index outside its table and
// returns at once for what is already loaded.
#pragma once

#include "ui/ui_sprites.h"
#include "world/actors/sprite_element.h"
#include "world/actors/sprite_names.h"

constexpr int EFFECT_SLOT_COUNT = 21;
constexpr int EFFECT_TRACK_COUNT = 8;

extern std::array<SpriteIndex, BODY_MODEL_COUNT> g_apBodySpriteIndex;
extern std::array<SpriteTexture, BODY_MODEL_COUNT> g_aiBodyTexture;

extern std::array<SpriteIndex, HEAD_MODEL_COUNT> g_apHeadSpriteIndex;
extern std::array<SpriteTexture, HEAD_MODEL_COUNT> g_aiHeadTexture;
extern std::array<SpriteIndex, HEAD_MODEL_COUNT> g_apHeadExtraSpriteIndex;
extern std::array<SpriteTexture, HEAD_MODEL_COUNT> g_aiHeadExtraTexture;

// The sets go by body model, the textures by weapon kind - 1.
extern std::array<SpriteIndex, BODY_MODEL_COUNT> g_apWeaponSpriteIndex;
extern std::array<SpriteTexture, g_aszWeaponTexture.size()> g_aiWeaponTexture;

extern std::array<SpriteIndex, MONSTER_ROW_COUNT> g_apMonsterSpriteIndex;
extern std::array<SpriteTexture, MONSTER_ROW_COUNT> g_aiMonsterTexture;

// By effect slot, from 1. The cell of a track's frame is track * SEQUENCE_FRAMES + frame.
extern std::array<SpriteIndex, EFFECT_SLOT_COUNT> g_apEffectSpriteIndex;
extern std::array<SpriteTexture, EFFECT_SLOT_COUNT> g_aiEffectTexture;

inline SpriteIndex g_pHelmetSpriteIndex;
inline SpriteTexture g_iHelmetTexture;
inline SpriteIndex g_pNpcSpriteIndex;
inline SpriteTexture g_iNpcTexture;
inline SpriteIndex g_pEmotionSpriteIndex;
inline SpriteTexture g_iEmotionTexture;

// An arrow in flight, by view sector, on the bow's texture.
inline std::array<SpriteElement, 4> g_aProjectileFrames;

void LoadBodySprites(int body);
void LoadHeadSprites(int head);
void LoadWeaponSprites(int body);
void LoadHelmetSprites();
void LoadMonsterSprites(int row);

// The row is one of g_aEffectDefs: a skill's id.
void LoadEffectSprites(int row);

// The effect, skill and item textures, the weapon textures, the projectile frames, the NPCs and the emotions.
void LoadCommonSpriteAssets();

// Their textures carry the zone's tag: call this wherever that tag is freed.
void FreeMonsterSprites();

// Forgets every set and texture slot, for when the texture manager goes.
void FreeSpriteSets();
