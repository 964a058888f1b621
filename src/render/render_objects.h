// Creation and release of the rendering singletons.
#pragma once

// Needs the device and the fonts. A texture that fails to load only leaves its place empty.
void CreateRenderObjects();

// May run on a partly built state, and must run before the device goes.
void DestroyRenderObjects();
