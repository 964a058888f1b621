// The two zones of the sample game.
#pragma once

#include <filesystem>

namespace sample
{

// The start point lies in the middle of an open, walkable, level clearing with water and fires in sight.
struct ZoneStart
{
    int number = 0;
    int x = 0;
    int y = 0;
};

constexpr int CLEARING_RADIUS = 25;

// A lakeside village with torches at its gate, and a temple's meadow with a pond and a camp fire.
constexpr ZoneStart VILLAGE_ZONE{.number = 23, .x = 204, .y = 125};
constexpr ZoneStart MEADOW_ZONE{.number = 29, .x = 534, .y = 509};

// Both zones, their textures, and the textures of water and swamp.
void WriteZones(const std::filesystem::path& folder);

// Replaces the village's geometry file in a game folder by one of the same landscape that fills the 8 MB allowed.
void WriteFullSizeVillage(const std::filesystem::path& folder);

} // namespace sample
