// The OpenGL driver's own cache of compiled shaders. Private to src/platform.
#pragma once

// Mesa maps a file of its cache into memory without reserving its blocks, and dies of a bus error when it then writes
// there on a full disk. To be called before the driver is loaded.
void DisableShaderCacheOnFullDisk();
