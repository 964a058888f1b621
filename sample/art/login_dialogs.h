#pragma once

#include <filesystem>

namespace sample
{

// The one texture that holds every dialog, button and label of the screens outside the world.
void WriteLoginDialogs(const std::filesystem::path& folder);

} // namespace sample
