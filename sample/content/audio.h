#pragma once

#include <filesystem>

namespace sample
{

void WriteSounds(const std::filesystem::path& folder);

// For the front end and both zones.
void WriteMusic(const std::filesystem::path& folder);

} // namespace sample
