// Paths of the game folder, in the form that platform/files.h takes.
#pragma once

#include "common/fixed_text.h"

using GamePath = FixedText<512>;

// The folder that the program was started in.
constexpr std::string_view g_szBaseDir = ".";

// Every texture path ends in this extension, which picks the image reader.
inline FixedText<8> g_szTextureExt = "txb";

inline bool TexturesAreTga()
{
    return g_szTextureExt.View().starts_with("tga");
}
