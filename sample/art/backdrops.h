// The pictures that fill the screen outside the world.
#pragma once

#include <filesystem>

namespace sample
{

// The maker's logo and the landscape behind the dialogs.
void WriteFrontEndBackdrops(const std::filesystem::path& folder);

// The six pictures of the loading screen.
void WriteWallpapers(const std::filesystem::path& folder);

} // namespace sample
