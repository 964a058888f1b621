// The one source of everything that only has to look random.
#pragma once

#include "platform/types.h"

void InitR250(u32 seed);

// Uniform in [0, n) for n from 1 to 65535; 0 for any other n.
int RandomBelow(int n);
