#pragma once

// Turns every actor's state into the quads of this frame, and frees the slots of those that have faded out.
// Needs this frame's camera.
void BuildActorSprites();
