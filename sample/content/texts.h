#pragma once

#include <filesystem>

namespace sample
{

// Patch.ver, the message texts, and the item, skill and NPC tables.
void WriteTexts(const std::filesystem::path& folder);

} // namespace sample
