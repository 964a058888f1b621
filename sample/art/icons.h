#pragma once

#include "sample/art/motifs.h"

#include <filesystem>

namespace sample
{

// Texture\Item and Texture\Skill, with an icon for every entry of the catalogue.
void WriteItemIcons(const std::filesystem::path& folder);
void WriteSkillIcons(const std::filesystem::path& folder);

// A motif on a framed tile of its own colour.
void DrawBadge(Canvas& canvas, const Box& box, Motif motif, const Rgba& colour);

} // namespace sample
