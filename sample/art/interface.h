#pragma once

#include "sample/art/canvas.h"

#include <filesystem>

namespace sample
{

// The interface atlas, the cursors and the input method's boxes.
void WriteInterface(const std::filesystem::path& folder);

// The share of the atlas that the panels take.
void DrawPanels(Canvas& atlas);

} // namespace sample
