#pragma once

// One frame of every actor's life: hits that land, movement, casts and facing. It fills the actors' draw list and
// the cast markers, and moves the camera's target to the own actor.
void UpdateActors();
