/*
 * Draws one badge per skill into a single sheet, where the skill's number alone decides the place.
 * The table of motifs and colours is checked against the skill catalogue at compile time.
 */
#include "sample/art/icons.h"

#include "sample/catalogue.h"

#include <algorithm>

namespace sample
{
namespace
{

struct SkillIcon
{
    int skill;
    Motif motif;
    Rgba colour;
};

constexpr SkillIcon SKILL_ICONS[] = {
    {5, motif::Burst, STONE},       {6, motif::Eye, TEAL},         {7, motif::Shield, GOLD},
    {18, motif::Beam, SUN},         {20, motif::Cross, LEAF},      {41, motif::Comet, SKY},
    {42, motif::Icicle, SKY},       {43, motif::Snowflake, SKY},   {44, motif::Crystals, SKY},
    {45, motif::Swirl, SKY},        {46, motif::Comet, FLAME},     {47, motif::Swirl, FLAME},
    {48, motif::Burst, FLAME},      {49, motif::Flame, FLAME},     {50, motif::Fireball, RUBY},
    {51, motif::ChargedOrb, SUN},   {52, motif::Swirl, SUN},       {53, motif::Lightning, SUN},
    {54, motif::Lightning, VIOLET}, {55, motif::Lightning, AZURE}, {56, motif::Drop, LEAF},
    {57, motif::Smoke, LEAF},       {58, motif::Skull, VIOLET},    {59, motif::Swirl, ROSE},
    {60, motif::Skull, RUBY},       {63, motif::Heart, ROSE},
};

constexpr bool HasIcon(const Skill& skill)
{
    // Exactly one, so the assertion below catches a skill with no icon as well as one listed
    // twice. An icon whose number is not in SKILLS goes unnoticed.
    return std::ranges::count(SKILL_ICONS, skill.id, &SkillIcon::skill) == 1;
}
static_assert(std::ranges::all_of(SKILLS, HasIcon));

} // namespace

void DrawBadge(Canvas& canvas, const Box& box, Motif motif, const Rgba& colour)
{
    canvas.Rectangle(box, 3).Fill(colour.Darker(0.35));
    // Covering all but the outer pixel leaves the lighter fill beneath as a border.
    canvas.Rectangle(box.Inset(1), 2)
        .FillLinear({0, box.y}, {0, box.y + box.height}, {{0, colour.Darker(0.65)}, {1, colour.Darker(0.88)}});
    DrawMotif(canvas, motif, box.Inset(2), colour);
}

void WriteSkillIcons(const std::filesystem::path& folder)
{
    Canvas canvas(256, 512);
    for (const auto& [skill, picture, colour] : SKILL_ICONS)
    {
        const int column = skill % 10;
        const int row = skill / 10;
        // Badges of 24 stand 25 apart, leaving a gap of one pixel. Skill 58 is in column 8 of row
        // 5, at (201, 126). The sheet has room for numbers up to 199.
        DrawBadge(canvas, {1.0 + 25 * column, 1.0 + 25 * row, 24, 24}, picture, colour);
    }
    Save(folder / "Texture/Skill.txb", Txb(canvas.Pixels(), TxbKind::HighColour));
}

} // namespace sample
