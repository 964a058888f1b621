/*
 * Paints the six job portraits side by side on one canvas and saves it as a single texture. Each
 * portrait is layered from back to front: glow, shadow, name plate, figure, weapon and finally the
 * fingers.
 */
#include "sample/art/figures/figures.h"
#include "sample/art/figures/wardrobe.h"
#include "sample/art/figures/weapons.h"
#include "sample/catalogue.h"

namespace sample::figures
{
namespace
{

// Six steps come to 1023.6, just inside the canvas width of 1024; the last portrait starts at 853
// and ends at 1023.
constexpr double PORTRAIT_STEP = 170.6;
constexpr Box PORTRAIT{0, 0, 170, 384};

// The creation dialog covers the right fifth of a portrait.
constexpr Xy FEET{70, 300};
constexpr double SCALE = 2.1;
// Half of an eighth of a turn, so the figure looks 22.5 degrees to the right of the screen.
constexpr double VIEW = 0.5;

struct Job
{
    const char* name;
    Person person;
    ItemId weapon;
};

constexpr Job JOBS[] = {
    {"Atelier", {WomansOutfit(JOB_OUTFITS[0]), {Hair::Buns, HAIR_COLOURS[2]}}, GEAR_SWORD},
    {"Hunter", {JOB_OUTFITS[1], {Hair::Short, HAIR_COLOURS[1]}, Hat::Feathered}, BOW},
    {"Warrior", {JOB_OUTFITS[2], {Hair::Short, HAIR_COLOURS[0]}, Hat::Horned}, SWORD},
    {"Magician", {WomansOutfit(JOB_OUTFITS[3]), {Hair::Long, HAIR_COLOURS[4]}, Hat::Pointed}, WAND},
    {"Priest", {WomansOutfit(JOB_OUTFITS[4]), {Hair::Long, HAIR_COLOURS[1]}}, WAND},
    {"Worker", {JOB_OUTFITS[5], {Hair::Spiky, HAIR_COLOURS[3]}}, HAMMER},
};

void DrawPortrait(Canvas& canvas, const Job& job)
{
    constexpr Pose PRESENTING{.rightHand{24, -16, 7}, .leftHand{-15, -20, 4}};
    canvas.Glow(FEET - Xy{0, 95}, 70, job.person.outfit.cloth.Lighter(0.4).WithAlpha(0.7));
    canvas.Ellipse(FEET + Xy{0, 2}, 46, 12).Fill(INK.WithAlpha(0.4));
    canvas.Rectangle({FEET.x - 52, FEET.y + 24, 104, 26}, 13).Inked(SLATE);
    canvas.Text(FEET + Xy{0, 37}, job.name, {.size = 16, .colour = GOLD, .serif = true, .maxWidth = 90});

    const auto figure = canvas.At(FEET, 0, {SCALE, SCALE});
    WholeFigure(job.person, PRESENTING).Draw(canvas, VIEW);
    // Project answers in the puppet's own pixels, so the hand has to be placed while the scale and
    // origin of the figure are in force. The factor of -1 mirrors the weapon.
    const auto hand = canvas.At(Project(RightHand(job.person.outfit, PRESENTING), VIEW), 0, {-1, 1});
    DrawWeapon(canvas, job.weapon);
    // Drawn after the weapon, so that the hand closes over the grip.
    canvas.Circle({}, 3).Inked(SKIN, 0.7);
}

} // namespace

void WriteJobPortraits(const std::filesystem::path& folder)
{
    Canvas canvas(1024, 512);
    for (int column = 0; const Job& job : JOBS)
    {
        const auto portrait = canvas.Inside({column++ * PORTRAIT_STEP, 0, PORTRAIT.width, PORTRAIT.height});
        DrawPortrait(canvas, job);
    }
    Save(folder / "Texture/AllClass.txb", Txb(canvas.Pixels()));
}

} // namespace sample::figures
