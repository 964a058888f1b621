#pragma once

#include <filesystem>

namespace sample
{

// Writes every file of the sample game but IPData.ini, which names the stand-in server's port.
void WriteGame(const std::filesystem::path& folder);

} // namespace sample
