// Setting the device, the camera and the textures up for the logo, the front end and the loading screens.
#pragma once

#include "platform/device.h"

#include <string_view>

void SetUpLogoScene();

void SetUpFrontEndScene();

void SetUpLoadingStates();

// Returns the slot of Texture\<name>, which lasts until the screen's textures are freed.
int LoadScreenTexture(std::string_view name, PixelFormat format = PixelFormat::A8R8G8B8);
void FreeScreenTextures();

// The screen's and the zone's textures, and the particles.
void ClearScene();

// The eye at the origin, looking along +y.
void ResetCamera();

// Counts the front end's frame cycle.
void AdvanceMenuCycle();

void UpdateMenuParticles();
