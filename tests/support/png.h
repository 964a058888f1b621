#pragma once

#include "platform/types.h"

#include <string_view>
#include <vector>

// For a person to look at: writes an 800 x 600 picture to screenshots/NAME.png in the build folder.
void WritePng(std::string_view name, std::vector<u32> pixels);
