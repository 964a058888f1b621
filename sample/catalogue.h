// What the sample game holds. The data writers and the stand-in server both read it. Texts are UTF-8.
#pragma once

#include <array>
#include <string_view>

namespace sample
{

constexpr std::string_view ACCOUNT = "guest";
constexpr std::string_view PASSWORD = "guest";

// An item's icon number is its id.
enum ItemId
{
    // An entry without a number counts on from the one before, so a new name put among these
    // shifts each later id as far as TEA, and the icon numbers with it. DAGGER at 1 leads to
    // HELMET at 10 and TEA at 25.
    DAGGER = 1, // 1..9: the weapons, in the order of the weapon kinds
    SWORD,
    GREATSWORD,
    AXE,
    HAMMER,
    WAND,
    BOW,
    GEAR_SWORD,
    CROSSBOW,
    HELMET,
    CLOAK,
    ARMOUR,
    SHIELD,
    GLOVES,
    BOOTS,
    RING,
    AMULET,
    ARROWS,
    BOMB,
    MORTAR,
    HERB,
    ORE,
    GEM,
    FEATHER,
    TEA,
    // The count restarts here: apples are 158, and BLUE_POTION follows RED_POTION as 164. Ids
    // therefore have gaps and can't serve as positions in ITEMS, where the apple stands at index
    // 25.
    APPLE = 158,
    RED_POTION = 163,
    BLUE_POTION,
};

struct Item
{
    ItemId id;
    // The nine weapons run from 10 to 18, which is the id plus 9. Helmet to arrows run from 20 to
    // 28, the id plus 10. Herb, ore, gem and feather share 30.
    int type;
    int grade;
    int price;
    // It is written between tabs in Item.ctn, so it can hold neither a tab nor a line break.
    std::string_view name; // one word of at most 11 bytes
    // Line breaks are allowed, because the record in ItemDesc.cat ends with '#'. A '#' within the
    // text would look like that end.
    std::string_view description;
};

// Nothing checks that an id occurs once: a second row with the same id would give the item tables
// a second record for it.
constexpr auto ITEMS = std::to_array<Item>({
    {DAGGER, 10, 0, 120, "Dagger", "Light and quick."},
    {SWORD, 11, 0, 400, "Sword", "A plain, honest blade."},
    {GREATSWORD, 12, 1, 950, "Greatsword", "It takes both hands."},
    {AXE, 13, 0, 380, "Axe", "For timber and for trouble."},
    {HAMMER, 14, 0, 360, "Hammer", "Every foe looks like a nail."},
    {WAND, 15, 2, 700, "Wand", "It shows while you cast."},
    {BOW, 16, 0, 520, "Bow", "Wield it and your attacks fly."},
    {GEAR_SWORD, 17, 3, 2400, "GearSword", "Wind it up before each battle."},
    {CROSSBOW, 18, 4, 2600, "Crossbow", "A bow with a mind of its own."},
    {HELMET, 20, 0, 300, "Helmet", "Keeps the rain off, too."},
    {CLOAK, 21, 0, 180, "Cloak", "Warm wool from the hills."},
    {ARMOUR, 22, 1, 1100, "Armour", "Polished every morning."},
    {SHIELD, 23, 0, 340, "Shield", "Oak, bound with iron."},
    {GLOVES, 24, 0, 90, "Gloves", "Soft leather."},
    {BOOTS, 25, 0, 140, "Boots", "Made for walking."},
    {RING, 26, 2, 1500, "Ring", "It fits either hand."},
    {AMULET, 27, 3, 1800, "Amulet", "It hums when a storm is near."},
    {ARROWS, 28, 0, 2, "Arrows", "The whole stack is equipped at once."},
    {BOMB, 3, 1, 60, "Bomb", "Double-click it, then click a\nmonster to throw it."},
    {MORTAR, 4, 0, 250, "Mortar", "Double-click it to combine items."},
    {HERB, 30, 0, 8, "Herb", "It smells of summer."},
    {ORE, 30, 0, 25, "Ore", "Heavy, with a promising glint."},
    {GEM, 30, 4, 900, "Gem",
     "Found in the river bed\nby a ferryman's daughter,\nsold to a pedlar,\nlost at dice,\nswallowed by a "
     "pheasant,\nfound again at supper,\nset in a crown,\nprised out by a goblin,\nand now, for a while,\nyours."},
    {FEATHER, 30, 0, 5, "Feather", "From a proud pheasant."},
    {TEA, 2, 3, 30, "烏龍茶", "一杯熱茶，恢復體力。"},
    {APPLE, 1, 0, 4, "Apple", "Crisp and sweet."},
    {RED_POTION, 2, 0, 20, "RedPotion", "Restores HP."},
    {BLUE_POTION, 2, 0, 35, "BluePotion", "Restores MP."},
});

// A skill's flag bits on the wire.
enum SkillUse
{
    // WriteSkillTables compares the whole value with this one, so a skill goes without costs only
    // if PASSIVE is its sole flag.
    PASSIVE = 0x01,
    INSTANT = 0x02,
    ON_MONSTER = 0x04,
    ON_PLAYER = 0x08,
    ON_SELF = 0x10,
    ON_ITEM = 0x20,
    // It is combined with a target flag and doesn't replace it: FireBolt's ON_MONSTER |
    // LEVEL_CHOICE is 0x44.
    LEVEL_CHOICE = 0x40,
    ON_GROUND = 0x200,
};

struct Skill
{
    // It is also the record's position in Skill.dat, which has room for 128, so it must lie
    // between 0 and 127. Ids below 18 have their costs stored as ST, the others as MP.
    int id;
    // SkillUse flags joined with |. The result of that is an int, hence the type.
    int use;
    int castColour;
    std::string_view name; // one word
    std::string_view description;
};

// The rows needn't be sorted. Skill.ctn and SkillDesc.cat follow this order, while Skill.dat goes
// by the id.
constexpr auto SKILLS = std::to_array<Skill>({
    {46, ON_MONSTER | LEVEL_CHOICE, 3, "FireBolt", "One burning missile for each level."},
    {42, ON_GROUND | LEVEL_CHOICE, 2, "IceRain", "Icicles fall over a circle."},
    {55, ON_MONSTER, 4, "ChainBolt", "Lightning leaps from foe to foe."},
    {20, ON_SELF | ON_PLAYER, 8, "Heal", "Mends wounds."},
    {47, INSTANT, 3, "FireStorm", "Flames whirl around you."},
    {50, ON_GROUND | LEVEL_CHOICE, 9, "Meteors", "Stars fall over a circle."},
    {18, ON_MONSTER, 5, "HolyLight", "A pillar of light."},
    {41, ON_MONSTER | LEVEL_CHOICE, 2, "IceBolt", "One shard of ice for each level."},
    {43, ON_MONSTER, 7, "FrostGlow", "A cold light closes in."},
    {44, ON_MONSTER, 2, "IceShock", "Ice bursts from the ground."},
    {45, INSTANT, 2, "IceStorm", "Hail whirls around you."},
    {48, ON_GROUND, 3, "Explode", "Blasts scatter over the ground."},
    {49, ON_MONSTER, 3, "FlameStrike", "A row of flames runs at the foe."},
    {51, ON_MONSTER, 4, "ThunderBall", "A ball of lightning."},
    {52, INSTANT, 4, "ThunderDust", "Sparks whirl around you."},
    {53, ON_MONSTER, 4, "ThunderShock", "A jolt from above."},
    {54, ON_MONSTER, 1, "ThunderWrath", "The sky loses its temper."},
    {56, ON_MONSTER, 8, "PoisonStick", "A venomous thorn."},
    {57, ON_GROUND, 8, "PoisonCloud", "A cloud settles on the ground."},
    {58, ON_MONSTER, 6, "Curse", "An ill wish."},
    {59, ON_MONSTER, 10, "MindBlast", "A very loud thought."},
    {60, INSTANT, 6, "DemonWrath", "Shadows whirl around you."},
    {63, ON_PLAYER, 5, "Revive", "Calls back a fallen friend."},
    {5, ON_MONSTER, 0, "Bash", "A heavy blow, with no magic in it."},
    {6, ON_ITEM, 0, "鑑定", "Use it on an item in your bag."},
    {7, PASSIVE, 0, "Toughness", "Always at work."},
});

// The value is the monster's row in the client's table of monsters.
enum MonsterRow
{
    // Each row is given outright, since the client's table fixes it and counting on from a
    // neighbour would name another monster.
    PHEASANT = 0,
    RABBIT = 5,
    GOBLIN_THROWER = 105,
    GREEN_SLIME = 201,
    BLUE_SLIME = 202,
};

// The value is the NPC's block in the NPC sprite set.
enum NpcType
{
    GUIDE = 0,
    MERCHANT = 1,
    BANKER = 2,
    GATEKEEPER = 3,
};

// Helmet types 1 up to this have pictures.
constexpr int HELMET_COUNT = 3;

// Emotions 1 up to this have pictures; the keyboard reaches them all.
constexpr int EMOTION_COUNT = 12;

} // namespace sample
