// Which files a model is drawn from. Every name is empty for a model that has none.
#pragma once

#include "world/actors/sparse_table.h"

#include <string_view>

// Each count is one past the highest usable number. The same constants size the arrays of loaded
// sets and textures, so a name and what is loaded from it share one index.
constexpr int BODY_MODEL_COUNT = 32;
constexpr int HEAD_MODEL_COUNT = 100;
constexpr int MONSTER_ROW_COUNT = 400;

// A body's texture has the name of its set.
inline constexpr auto g_aszBodySpriteSet = SparseTable<std::string_view, BODY_MODEL_COUNT>({
    {1, "BodyMale1"},         {2, "BodyMale2"},         {3, "BodyMale3"},         {4, "BodyMale4"},
    {5, "BodyMale5"},         {6, "BodyMale6"},         {7, "BodyFemale1"},       {8, "BodyFemale2"},
    {9, "BodyFemale3"},       {10, "BodyFemale4"},      {11, "BodyFemale5"},      {12, "BodyFemale6"},
    {13, "BodyFairyFemale1"}, {14, "BodyFairyFemale2"}, {15, "BodyFairyFemale3"}, {16, "BodyFairyFemale4"},
    {17, "BodyFairyFemale5"}, {18, "BodyDwarfMale1"},   {19, "BodyDwarfMale1"},   {20, "BodyOrcMale1"},
    {21, "BodyOrcMale1"},     {22, "BodyOrcFemale1"},   {23, "BodyOrcFemale1"},
});

// How a body holds its weapons goes by body model; what they look like goes by weapon kind - 1.
inline constexpr auto g_aszWeaponSpriteSet = SparseTable<std::string_view, BODY_MODEL_COUNT>({
    {1, "WeaponMale1"},
    {2, "WeaponMale2"},
    {3, "WeaponMale3"},
    {4, "WeaponMale4"},
    {5, "WeaponMale5"},
    {6, "WeaponMale6"},
    {7, "WeaponFemale1"},
    {8, "WeaponFemale2"},
    {9, "WeaponFemale3"},
    {10, "WeaponFemale4"},
    {11, "WeaponFemale5"},
    {12, "WeaponFemale6"},
    {18, "WeaponDwarfMale1"},
    {19, "WeaponDwarfMale1"},
    {20, "WeaponOrcMale1"},
    {21, "WeaponOrcMale1"},
    {22, "WeaponOrcFemale1"},
    {23, "WeaponOrcFemale1"},
});

// The length of this array also sizes g_aiWeaponTexture, and LoadCommonSpriteAssets pairs the two
// by index. Moving a name therefore changes the picture of a weapon kind.
inline constexpr std::array<std::string_view, 9> g_aszWeaponTexture{
    "WeaponDagger", "WeaponSword", "Weapon2Sword",       "WeaponAxe",        "WeaponHammer",
    "WeaponWand",   "WeaponBow",   "WeaponMachineSword", "WeaponMachineBow",
};

// The numbers have gaps: head 3, for example, has an empty name, and LoadHeadSprites then loads
// nothing for it.
inline constexpr auto g_aszHeadSpriteSet = SparseTable<std::string_view, HEAD_MODEL_COUNT>({
    {0, "HeadMale1"},
    {1, "HeadMale2"},
    {2, "HeadMale3"},
    {10, "HeadFemale1"},
    {11, "HeadFemale2"},
    {12, "HeadFemale3"},
    {40, "HeadDwarfMale1"},
    {80, "HeadOrcMale1"},
    {90, "HeadOrcFemale1"},
});
// A reference rather than a second table, so a head's texture and set names cannot drift apart.
inline constexpr const auto& g_aszHeadTexture = g_aszHeadSpriteSet;

// Head 11 alone has a second sprite.
inline constexpr auto g_aszHeadExtraSpriteSet = SparseTable<std::string_view, HEAD_MODEL_COUNT>({{11, "TailFemale2"}});
inline constexpr const auto& g_aszHeadExtraTexture = g_aszHeadExtraSpriteSet;

struct MonsterDef
{
    std::string_view texture;
    // With one name given, the set takes the texture's name; with two, several textures can share
    // one set. This relies on texture being declared first, since members are initialised in order
    // of declaration.
    std::string_view set = texture;
};

extern const std::array<MonsterDef, MONSTER_ROW_COUNT> g_aMonsterDefs;
