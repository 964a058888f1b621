// The textures (Char/) and sprite sets (Data/) of everything that walks the world.
#pragma once

#include <filesystem>

namespace sample::figures
{

// Every body that can be created, with the way it holds its weapons.
void WriteBodies(const std::filesystem::path& folder);

// With their hair colours, the ponytail and the helmets.
void WriteHeads(const std::filesystem::path& folder);

// The townsfolk and the monsters.
void WriteCreatures(const std::filesystem::path& folder);

void WriteEmotions(const std::filesystem::path& folder);

// Texture/AllClass: the six jobs of the creation screen.
void WriteJobPortraits(const std::filesystem::path& folder);

} // namespace sample::figures
