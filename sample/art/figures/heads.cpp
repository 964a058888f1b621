/*
 * Draws the heads, the ponytail and the helmets, and saves with each texture a sprite set whose
 * cells point into it. DrawVariants fills a sheet one hair colour after the other and hands the
 * keyframes of the last colour to HeadSet, which spreads them over the player's actions and views.
 * The helmets take no hair colour, so WriteHelmets lays out their cells itself.
 */
#include "sample/art/figures/animator.h"
#include "sample/art/figures/figures.h"
#include "sample/art/figures/wardrobe.h"
#include "sample/catalogue.h"

namespace sample::figures
{
namespace
{

// The client knows where each head's five hair colours lie: in a column of rows of this height, and from the first
// that does not fit on in a second column.
struct HeadModel
{
    const char* name;
    Face face;
    double rowHeight = 0;
    // A variant past this count moves to the second column: with 3, variants 3 and 4 take its rows
    // 0 and 1. The default of 5 keeps all the colours in one column.
    int firstColumnRows = 5;
    double columnWidth = 512;
};

constexpr HeadModel HEADS[] = {
    {"HeadMale1", {Hair::Short}, 97},
    {"HeadMale2", {Hair::Spiky}, 127, 4, 247},
    {"HeadMale3", {Hair::Crest}, 160, 3, 256},
    {"HeadFemale1", {Hair::Long}, 106, 4, 252},
    {"HeadFemale2", {Hair::Short}, 96},
    {"HeadFemale3", {Hair::Buns}, 138, 3, 253},
    {"HeadDwarfMale1", {Hair::Beard}, 90},
    {"HeadOrcMale1", {Hair::Crest, {}, ORC_SKIN, true}, 95},
    {"HeadOrcFemale1", {Hair::Long, {}, ORC_SKIN, true}, 68},
};
constexpr HeadModel PONYTAIL{"TailFemale2", {}, 191, 5, 256};

// The one view of the four-sector actions that shows the face.
constexpr int FACE_VIEW = 1;

// The views are indexed by DrawnView, so the mirrored ones need no entry of their own.
struct HeadPictures
{
    std::array<Keyframe, BACK_VIEW + 1> views;
    Keyframe wincing;
};

// For HeadMale2, with four rows of 127 in the first column, variant 4 gives column 1 and row 0,
// which is the area {247, 0, 247, 127}.
Box VariantArea(const HeadModel& model, int variant)
{
    const int column = variant / model.firstColumnRows;
    const int row = variant % model.firstColumnRows;
    return {column * model.columnWidth, row * model.rowHeight, model.columnWidth, model.rowHeight};
}

Bytes HeadSet(const HeadPictures& pictures)
{
    SpriteSetWriter set(PLAYER_CELLS);
    ForEachPlayerSequence(
        [&](int cell, int action, int view)
        {
            // DrawnView makes this true for view 7 as well as view 1, since 7 is drawn as the
            // mirror image of 1.
            const bool winces = (action == HURT || action == DIE) && DrawnView(view) == FACE_VIEW;
            for (const Step& step : StepsOf(action))
                set.Put(cell++, InView(Timed(winces ? pictures.wincing : pictures.views[DrawnView(view)], step), view));
        });
    return set.File();
}

// The set names the pictures of variant 0, which is therefore drawn last.
Bytes DrawVariants(Sheet& sheet, const HeadModel& model, Puppet (*build)(const Face&))
{
    HeadPictures pictures;
    for (int variant = std::ssize(HAIR_COLOURS) - 1; variant >= 0; --variant)
    {
        Face face = model.face;
        face.hairColour = HAIR_COLOURS[variant];
        sheet.MoveTo(VariantArea(model, variant));
        for (int view = 0; view <= BACK_VIEW; ++view)
            pictures.views[view] = sheet.Add(build(face), view);
        // Set only after the open-eyed views are drawn; the next variant starts from a fresh copy
        // of the model's face, with the eyes open again. The ponytail's builder reads nothing but
        // the hair colour, so its sixth picture equals its view 1.
        face.eyesShut = true;
        pictures.wincing = sheet.Add(build(face), FACE_VIEW);
    }
    return HeadSet(pictures);
}

void WriteHelmets(const std::filesystem::path& folder)
{
    Sheet sheet(512, 256);
    SpriteSetWriter set(HELMET_CELLS);
    for (int cell = 0; cell < HELMET_COUNT * VIEW_COUNT; ++cell)
    {
        const int view = cell % VIEW_COUNT;
        // The 1 skips Hat::None. Cell 10, for example, is view 2 of Hat::Pointed and fills entries
        // 20 and 21: upright, then as the last step of DIE leaves it.
        const Keyframe key = sheet.Add(Headgear(Hat(1 + cell / VIEW_COUNT)), DrawnView(view));
        set.Put(2 * cell, InView(key, view));
        set.Put(2 * cell + 1, InView(Timed(key, StepsOf(DIE).back()), view));
    }
    sheet.Save(folder, "Helmet");
    Save(folder / "Data/Helmet.cd4", set.File());
}

} // namespace

void WriteHeads(const std::filesystem::path& folder)
{
    for (const HeadModel& model : HEADS)
    {
        Sheet sheet(512, 512);
        // Drawing fills the sheet as a side effect, so the texture can be saved only after this
        // line.
        Save(folder / "Data" / (std::string(model.name) + ".cd2"), DrawVariants(sheet, model, Head));
        sheet.Save(folder, model.name);
    }

    Sheet tails(256, 1024);
    const auto ponytail = [](const Face& face) { return Ponytail(face.hairColour); };
    Save(folder / "Data/TailFemale2.cd8", DrawVariants(tails, PONYTAIL, ponytail));
    tails.Save(folder, PONYTAIL.name);
    WriteHelmets(folder);
}

} // namespace sample::figures
