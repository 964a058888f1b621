/*
 * Writes the body textures and sprite sets of players, and a weapon set for each body that can be
 * armed. Weapon textures are drawn first, because the weapon sets refer to the places of their
 * pictures. An Animator fills a body's sheet while its sequences are put into the set, so both are
 * saved after that. Fairies are written on a second thread, with sheets and file names of their
 * own.
 */
#include "sample/art/figures/animator.h"
#include "sample/art/figures/figures.h"
#include "sample/art/figures/wardrobe.h"
#include "sample/art/figures/weapons.h"
#include "sample/catalogue.h"

#include <future>

namespace sample::figures
{
namespace
{

// Weapon kind minus one is the index, so the order has to match the kinds from DAGGER to CROSSBOW.
constexpr std::array WEAPON_TEXTURES{"WeaponDagger", "WeaponSword",        "Weapon2Sword",
                                     "WeaponAxe",    "WeaponHammer",       "WeaponWand",
                                     "WeaponBow",    "WeaponMachineSword", "WeaponMachineBow"};

// The same on every weapon's texture, so that one set serves them all.
struct WeaponPictures
{
    Keyframe held;
    std::array<Keyframe, 4> arrows; // by view sector
};

// Reserves the same rectangles in the same order whatever the kind, and this is what lets one set
// fit all the textures. A rectangle that depended on the kind would break that.
WeaponPictures WriteWeaponTexture(const std::filesystem::path& folder, int kind)
{
    Sheet sheet(256, 128);
    WeaponPictures pictures{sheet.Reserve(WEAPON_BOUNDS)};
    {
        // The block ends this transform before the arrows set theirs.
        const auto cell = sheet.canvas.At(Sheet::Origin(pictures.held));
        DrawWeapon(sheet.canvas, kind);
    }
    for (int sector = 0; Keyframe & arrow : pictures.arrows)
    {
        arrow = sheet.Reserve({-18, -18, 36, 36});
        // Sectors 0 to 3 turn the arrow by 45, -45, -135 and -225 degrees. The cell is reserved
        // even for kinds that leave it empty, to keep the layout equal.
        const auto cell = sheet.canvas.At(Sheet::Origin(arrow), (1 - 2 * sector++) * TURN / 8);
        if (kind == BOW)
            DrawArrow(sheet.canvas);
    }
    sheet.Save(folder, WEAPON_TEXTURES[kind - 1], TxbKind::TrueColour);
    return pictures;
}

Keyframe HeldWeapon(Keyframe key, const Outfit& outfit, const Step& step, int view)
{
    // The hand is found in the drawn view, and InView converts the finished key to the requested
    // one.
    const Xy hand = Project(RightHand(outfit, step.pose), DrawnView(view));
    key.place = Moved(key.place, hand);
    key.pivot = PointOf(hand);
    key.flags = KEY_ROTATE;
    // The angle has to be set before Timed, which subtracts the fall from it: a weapon angle of 30
    // in drawn view 1 with a fall of 90 gives 40 - 90 = -50. The flags are likewise set first, as
    // Timed adds to them.
    key.angle = float(step.pose.weaponAngle + (DrawnView(view) == 1 ? 10 : -10));
    return InView(Timed(key, step), view);
}

Bytes WeaponSet(const Outfit& outfit, const WeaponPictures& pictures)
{
    SpriteSetWriter set(PLAYER_CELLS);
    ForEachPlayerSequence(
        [&](int cell, int action, int view)
        {
            // Views 2 and 3 both give sector 1. Actions that match neither branch get no weapon
            // cells.
            if (action == STAND)
                set.Put(cell, pictures.arrows[view / 2]);
            else if (action >= CAST)
                for (const Step& step : StepsOf(action))
                    set.Put(cell++, HeldWeapon(pictures.held, outfit, step, view));
        });
    return set.File();
}

void WriteBody(const std::filesystem::path& folder, const std::string& name, const Outfit& outfit,
               const Animator::Model& model)
{
    Sheet sheet(512, 512);
    // The animator keeps a reference to the sheet and the joint one to the outfit, so both have to
    // outlive it.
    Animator animator(sheet, model, [&](const Pose& pose) { return Neck(outfit, pose); });
    SpriteSetWriter set(PLAYER_CELLS);
    ForEachPlayerSequence([&](int cell, int action, int view)
                          { set.PutSequence(cell, animator.Sequence(action, view)); });
    sheet.Save(folder, "Body" + name);
    Save(folder / "Data" / ("Body" + name + ".cd1"), set.File());
}

void WriteArmedBody(const std::filesystem::path& folder, const std::string& name, const Outfit& outfit,
                    const WeaponPictures& weapons)
{
    WriteBody(folder, name, outfit, [&](const Pose& pose) { return Body(outfit, pose); });
    Save(folder / "Data" / ("Weapon" + name + ".cd3"), WeaponSet(outfit, weapons));
}

// Fairies have neither a head model nor weapons: their bodies are whole figures.
void WriteFairies(const std::filesystem::path& folder)
{
    for (int number = 1; const Rgba& dress : {ROSE, SKY, SUN, LEAF, VIOLET})
    {
        const Person fairy{{Garb::Skirt, dress, WHITE, SKIN, 0.8, 0.8, true},
                           {Hair::Short, dress.Mixed(VIOLET, 0.25), SKIN, true}};
        const auto model = [&](const Pose& pose) { return WholeFigure(fairy, pose); };
        WriteBody(folder, "FairyFemale" + std::to_string(number++), fairy.outfit, model);
    }
}

} // namespace

void WriteBodies(const std::filesystem::path& folder)
{
    // The thread gets its own copy of the folder.
    std::future<void> fairies = std::async(std::launch::async, WriteFairies, folder);
    WeaponPictures weapons;
    for (int kind = DAGGER; kind <= CROSSBOW; ++kind)
        weapons = WriteWeaponTexture(folder, kind);

    for (int job = 1; const Outfit& outfit : JOB_OUTFITS)
    {
        WriteArmedBody(folder, "Male" + std::to_string(job), outfit, weapons);
        // The number goes up here, after both bodies of a job have used it, so Male1 and Female1
        // belong together.
        WriteArmedBody(folder, "Female" + std::to_string(job++), WomansOutfit(outfit), weapons);
    }
    WriteArmedBody(folder, "DwarfMale1", {Garb::Armour, AZURE, BRONZE, SKIN, 0.75, 1.25}, weapons);
    WriteArmedBody(folder, "OrcMale1", {Garb::Armour, EARTH, RUBY, ORC_SKIN, 1.08, 1.3}, weapons);
    WriteArmedBody(folder, "OrcFemale1", {Garb::Skirt, EARTH, FLAME, ORC_SKIN, 1.04, 1}, weapons);
    // Waits for the second thread and rethrows an exception from it, which would otherwise go
    // unnoticed.
    fairies.get();
}

} // namespace sample::figures
