/*
 * Writes the townsfolk into one shared texture and set, and the monsters into textures of their
 * own. Both kinds are drawn in four views, the odd ones, so quarters 0 to 3 stand for views 1, 3,
 * 5 and 7. Animators draw on the sheet as sequences are requested, which is why the sheet is saved
 * last.
 */
#include "sample/art/figures/animator.h"
#include "sample/art/figures/beasts.h"
#include "sample/art/figures/figures.h"
#include "sample/art/figures/wardrobe.h"
#include "sample/catalogue.h"

namespace sample::figures
{
namespace
{

constexpr int QUARTER_COUNT = 4;
constexpr int MONSTER_LAYER_COUNT = 8;

// The type picks the place in the set, so the order of the entries has no effect on it.
constexpr std::pair<NpcType, Person> TOWNSFOLK[] = {
    {GUIDE, {WomansOutfit({Garb::Skirt, ROSE, CREAM}), {Hair::Long, HAIR_COLOURS[1]}}},
    {MERCHANT, {{Garb::Apron, GOLD, RUBY, SKIN, 0.95, 1.3}, {Hair::Short, HAIR_COLOURS[2]}, Hat::Feathered}},
    {BANKER, {{Garb::Robe, STEEL, GOLD}, {Hair::Beard, HAIR_COLOURS[4]}}},
    {GATEKEEPER, {{Garb::Armour, AZURE, AZURE, SKIN, 1.05, 1.15}, {Hair::Short, HAIR_COLOURS[3]}, Hat::Horned}},
};

void WriteTownsfolk(const std::filesystem::path& folder)
{
    Sheet sheet(512, 256);
    SpriteSetWriter set(NPC_CELLS);
    for (const auto& npc : TOWNSFOLK)
    {
        const auto model = [&](const Pose& pose) { return WholeFigure(npc.second, pose); };
        // A new animator is needed for each person: it recognises pictures by pose and view alone,
        // and a shared one would hand out the first person's drawings for the others.
        Animator animator(sheet, model, [](const Pose&) { return Xyz{}; });
        for (int quarter = 0; quarter < QUARTER_COUNT; ++quarter)
            set.PutSequence((npc.first * QUARTER_COUNT + quarter) * SEQUENCE_CELLS,
                            animator.Sequence(STAND, 2 * quarter + 1));
    }
    sheet.Save(folder, "NPC");
    Save(folder / "Data/Npc.cd5", set.File());
}

// Everything is in the first layer. A monster topples about a point at that height.
void WriteMonster(const std::filesystem::path& folder, const std::string& texture, const std::string& setName,
                  double middle, const Animator::Model& model)
{
    Sheet sheet(512, 256);
    Animator animator(sheet, model, [=](const Pose&) { return Xyz{0, middle, 0}; });
    SpriteSetWriter set(MONSTER_CELLS);
    for (const int action : {STAND, WALK, HURT, DIE, CAST, SKILL, THROW, STANCE, ATTACK})
        for (int quarter = 0; quarter < QUARTER_COUNT; ++quarter)
            set.PutSequence((action * MONSTER_LAYER_COUNT * QUARTER_COUNT + quarter) * SEQUENCE_CELLS,
                            animator.Sequence(action == STANCE ? STAND : action, 2 * quarter + 1));
    sheet.Save(folder, texture, TxbKind::TrueColour);
    Save(folder / "Data" / (setName + ".cd9"), set.File());
}

} // namespace

void WriteCreatures(const std::filesystem::path& folder)
{
    WriteTownsfolk(folder);
    WriteMonster(folder, "M_Pheasant", "M_Pheasant", 24, Pheasant);
    WriteMonster(folder, "M_Rabbit", "M_Rabbit", 20, Rabbit);
    WriteMonster(folder, "M_GoblinThrower", "M_GoblinThrower", 32, Goblin);
    WriteMonster(folder, "M_GreenSlime", "M_Slime", 14,
                 [](const Pose& pose) { return Slime(pose, LEAF.Lighter(0.2)); });
    // Both slimes use the set name M_Slime. Their poses and shapes are equal and the colour alone
    // differs, so it is the texture that tells them apart.
    WriteMonster(folder, "M_BlueSlime", "M_Slime", 14,
                 [](const Pose& pose) { return Slime(pose, AZURE.Lighter(0.2)); });
}

} // namespace sample::figures
