// Work that needs a fresh process: this program starts itself again, in the current game folder, with an errand's name.
#pragma once

#include <string_view>

// From before the process is created until the rasteriser has finished the first frame of the logo.
double TimeStartToLogoMs();

// The resident memory of a process that has only cleared and shown an OpenGL window.
double MeasureEmptyWindowMegabytes();

// Done elsewhere so that the generator's memory does not count as the client's.
void MakeVillageFullSize();

// In the started process. Returns only when the argument names no errand.
void RunErrand(std::string_view argument);
