#pragma once

#include <filesystem>

namespace sample
{

// Texture\Effect with the particle frames and the digits, and Texture\ExtEffect with the marks on the ground, the
// status icons and the balloon.
void WriteEffectTextures(const std::filesystem::path& folder);

// The sprite set and the texture of every skill effect.
void WriteSkillEffects(const std::filesystem::path& folder);

} // namespace sample
