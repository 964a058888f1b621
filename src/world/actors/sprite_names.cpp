/*
 * Maps model numbers to the base names of sprite textures and sprite sets, through constant tables
 * that Find() searches. A row can carry a second name, whose meaning depends on the table: a
 * weapon set for a body, a head extra for a head, a set with another name for a monster. A model
 * that has no row gives an empty name, and so does a second name that is absent, except that
 * MonsterSetName() then falls back to the first. The views point to string literals and stay valid
 * for the whole run.
 */
#include "world/actors/sprite_names.h"

#include <span>

namespace
{

// One row of any of the tables. Rows name their model explicitly, so gaps in the numbering cost
// nothing and the order of the rows is free.
struct ModelFiles
{
    // 0 is a real model among the heads and monsters, and also the value in an empty result. Tell
    // a missing row by its empty name, not by this number.
    int model = 0;
    std::string_view name;
    std::string_view second{};
};

// The body, then its weapon set.
constexpr ModelFiles BODIES[]{
    {1, "BodyMale1", "WeaponMale1"},
    {2, "BodyMale2", "WeaponMale2"},
    {3, "BodyMale3", "WeaponMale3"},
    {4, "BodyMale4", "WeaponMale4"},
    {5, "BodyMale5", "WeaponMale5"},
    {6, "BodyMale6", "WeaponMale6"},
    {7, "BodyFemale1", "WeaponFemale1"},
    {8, "BodyFemale2", "WeaponFemale2"},
    {9, "BodyFemale3", "WeaponFemale3"},
    {10, "BodyFemale4", "WeaponFemale4"},
    {11, "BodyFemale5", "WeaponFemale5"},
    {12, "BodyFemale6", "WeaponFemale6"},
    {13, "BodyFairyFemale1"},
    {14, "BodyFairyFemale2"},
    {15, "BodyFairyFemale3"},
    {16, "BodyFairyFemale4"},
    {17, "BodyFairyFemale5"},
    {18, "BodyDwarfMale1", "WeaponDwarfMale1"},
    {19, "BodyDwarfMale1", "WeaponDwarfMale1"},
    {20, "BodyOrcMale1", "WeaponOrcMale1"},
    {21, "BodyOrcMale1", "WeaponOrcMale1"},
    {22, "BodyOrcFemale1", "WeaponOrcFemale1"},
    {23, "BodyOrcFemale1", "WeaponOrcFemale1"},
};

// The head, then its head extra.
constexpr ModelFiles HEADS[]{
    {0, "HeadMale1"},
    {1, "HeadMale2"},
    {2, "HeadMale3"},
    {10, "HeadFemale1"},
    {11, "HeadFemale2", "TailFemale2"},
    {12, "HeadFemale3"},
    {40, "HeadDwarfMale1"},
    {80, "HeadOrcMale1"},
    {90, "HeadOrcFemale1"},
};

// No row has a second name here: the set of a weapon goes with the body, and this table gives only
// the texture.
constexpr ModelFiles WEAPONS[]{
    {1, "WeaponDagger"}, {2, "WeaponSword"}, {3, "Weapon2Sword"},       {4, "WeaponAxe"},        {5, "WeaponHammer"},
    {6, "WeaponWand"},   {7, "WeaponBow"},   {8, "WeaponMachineSword"}, {9, "WeaponMachineBow"},
};

// The texture, then the set where it has another name.
constexpr ModelFiles MONSTERS[]{
    {0, "M_Pheasant"},
    {1, "M_GrayPheasant", "M_Pheasant"},
    {2, "M_PheasantKing"},
    {3, "M_GoldPheasant", "M_Pheasant"},
    {5, "M_Rabbit"},
    {6, "M_SavageRabbit"},
    {7, "M_RedRabbit", "M_Rabbit"},
    {8, "M_RabbitKing"},
    {9, "M_RogueRabbit"},
    {15, "M_Vixen"},
    {16, "M_Fox"},
    {17, "M_Fox"},
    {18, "M_GrayFox", "M_Fox"},
    {19, "M_WhiteFox"},
    {30, "M_Bear"},
    {31, "M_Bear"},
    {32, "M_BearKing"},
    {33, "M_BearKing"},
    {40, "M_HarpyEgg"},
    {41, "M_HarpyBaby"},
    {42, "M_HarpyBaby2"},
    {44, "M_HarpyKing"},
    {55, "M_Dragon"},
    {56, "M_PoisonDragon", "M_Dragon"},
    {57, "M_IceDragon"},
    {58, "M_DragonKing"},
    {60, "M_Boar"},
    {61, "M_WatermelonBoar", "M_Boar"},
    {62, "M_CoffeeBoar", "M_Boar"},
    {64, "M_BoarKing"},
    {65, "M_OrangeRabbit", "M_Rabbit"},
    {100, "M_Goblin"},
    {101, "M_GoblinBrave"},
    {102, "M_GoblinLeader"},
    {104, "M_GoldGoblin", "M_Goblin"},
    {105, "M_GoblinThrower"},
    {106, "M_GoblinAxe"},
    {107, "M_GoblinAxeHero"},
    {108, "M_GoblinChieftain"},
    {109, "M_GoblinMage"},
    {115, "M_RobberFemale"},
    {116, "M_RobberFemaleDark", "M_RobberFemale"},
    {117, "M_RobberFemaleBlue", "M_RobberFemale"},
    {120, "M_Orc"},
    {121, "M_YellowOrc", "M_Orc"},
    {122, "M_OrcHero"},
    {130, "M_Troll"},
    {131, "M_Ogre"},
    {140, "M_PurpleGoblin", "M_Goblin"},
    {141, "M_DarkHuman"},
    {142, "M_DarkOrc"},
    {143, "M_DarkFairy"},
    {144, "M_DarkDwarf"},
    {199, "M_OrcLord"},
    {200, "M_YellowSlime", "M_Slime"},
    {201, "M_GreenSlime", "M_Slime"},
    {202, "M_BlueSlime", "M_Slime"},
    {203, "M_BlueSlime", "M_Slime"},
    {204, "M_KingSlime"},
    {205, "M_Shauyogi"},
    {206, "M_ShauyogiRed", "M_Shauyogi"},
    {207, "M_NiShauyogi"},
    {208, "M_NiShauyogiRed", "M_NiShauyogi"},
    {210, "M_AngelSlime"},
    {211, "M_DarkSlime"},
    {213, "M_GrandSlime"},
    {214, "M_SlimeLaLa"},
    {215, "M_StoneGolem", "M_Golem"},
    {216, "M_HardGolem"},
    {217, "M_GoldenGolem"},
    {218, "M_ArcGolem"},
    {219, "M_MetalGolem", "M_Golem"},
    {220, "M_Crab"},
    {221, "M_SojournCrab"},
    {225, "M_ArcWillow"},
    {229, "M_ArcWillowKing"},
    {230, "M_WindElement_A"},
    {231, "M_WindElement_B"},
    {232, "M_WindElement_C", "M_WindElement_B"},
    {233, "M_WindElement_King"},
    {235, "M_Choka"},
    {236, "M_FlameChoka"},
    {237, "M_IceChoka"},
    {238, "M_EvilChoka"},
    {239, "M_SantaChoka", "M_IceChoka"},
    {240, "M_Crystal1"},
    {241, "M_Crystal2"},
    {242, "M_Crystal3"},
    {243, "M_Crystal4"},
    {299, "M_WaterSprite"},
    {305, "M_BlackZombie", "M_Zombie"},
    {306, "M_GreenZombie", "M_Zombie"},
    {307, "M_Zombie_A"},
    {308, "M_Zombie_B"},
    {309, "M_Zombie_C"},
    {310, "M_Ghost_A"},
    {311, "M_Ghost_B", "M_Ghost_A"},
    {312, "M_Ghost_C", "M_Ghost_A"},
    {313, "M_Ghost_C", "M_Ghost_D"},
    {315, "M_Skeleton_A", "M_Skeleton"},
    {316, "M_Skeleton_B", "M_Skeleton"},
    {317, "M_Skeleton_C", "M_Skeleton"},
    {318, "M_Skeleton_D", "M_Skeleton"},
    {325, "M_TriFiend"},
    {326, "M_BallFiend"},
    {327, "M_ElfishFiend"},
    {329, "M_KingFiend"},
    {330, "M_Nightmare"},
    {335, "M_Demon1"},
    {336, "M_Demon2"},
    {337, "M_Demon3"},
    {399, "M_Ifreit"},
};

// A linear search that returns the first match, so a second row with the same number would never
// be found. The row is returned by value, which lets a miss come back as an empty row rather than
// a null pointer.
ModelFiles Find(std::span<const ModelFiles> table, int model)
{
    for (const ModelFiles& files : table)
        if (files.model == model)
            return files;
    return {};
}

} // namespace

// Two bodies may share a name: 18 and 19 both give "BodyDwarfMale1".
std::string_view BodySpriteName(int body)
{
    return Find(BODIES, body).name;
}

std::string_view HeadSpriteName(int head)
{
    return Find(HEADS, head).name;
}

// Empty for every head but 11, the only row with a second name.
std::string_view HeadExtraSpriteName(int head)
{
    return Find(HEADS, head).second;
}

// Takes the body, not the weapon, since the frames of a weapon follow the body that holds it.
// Bodies 13 to 17 have no weapon set and give an empty name.
std::string_view WeaponSetName(int body)
{
    return Find(BODIES, body).second;
}

// Weapons run from 1 to 9; 0, for an unarmed player, has no row and gives an empty name.
std::string_view WeaponTextureName(int weapon)
{
    return Find(WEAPONS, weapon).name;
}

// Names the texture only. Rows that differ just in colour have textures of their own but can share
// a set, so use MonsterSetName() for the frames.
std::string_view MonsterTextureName(int row)
{
    return Find(MONSTERS, row).name;
}

std::string_view MonsterSetName(int row)
{
    const ModelFiles files = Find(MONSTERS, row);
    // Row 1 shows the texture "M_GrayPheasant" with the set "M_Pheasant", while row 0 has no
    // second name and uses "M_Pheasant" for both. For an unknown row both names are empty, and so
    // is the result.
    return files.second.empty() ? files.name : files.second;
}
