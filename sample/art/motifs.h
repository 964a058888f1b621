// The small pictures that particles, skill effects and icons are made of. Each fills the square from -1 to 1.
#pragma once

#include "sample/art/canvas.h"

namespace sample
{

using Motif = void (*)(Canvas& canvas, const Rgba& colour);

// Stretches the motif over the box.
void DrawMotif(Canvas& canvas, Motif motif, const Box& box, const Rgba& colour);

namespace motif
{
void Glow(Canvas&, const Rgba&);
void Twinkle(Canvas&, const Rgba&);
void Burst(Canvas&, const Rgba&);
void Ring(Canvas&, const Rgba&);
void Sigil(Canvas&, const Rgba&);
void Swirl(Canvas&, const Rgba&);
void Smoke(Canvas&, const Rgba&);
void Flame(Canvas&, const Rgba&);
void Fireball(Canvas&, const Rgba&);
void Comet(Canvas&, const Rgba&);
void Snowflake(Canvas&, const Rgba&);
void Icicle(Canvas&, const Rgba&); // point down
void Crystals(Canvas&, const Rgba&);
void Lightning(Canvas&, const Rgba&);
void ChargedOrb(Canvas&, const Rgba&);
void Beam(Canvas&, const Rgba&);
void Drop(Canvas&, const Rgba&);
void Petal(Canvas&, const Rgba&);
void Cross(Canvas&, const Rgba&);
void Heart(Canvas&, const Rgba&);
void Skull(Canvas&, const Rgba&);
void Eye(Canvas&, const Rgba&);
void Shield(Canvas&, const Rgba&);
void Bubble(Canvas&, const Rgba&);
} // namespace motif

// A jagged, glowing line; the sway and the width are in the canvas's current units.
void DrawZigzag(Canvas& canvas, Xy from, Xy to, double sway, double width, const Rgba& colour, Dice& dice);

// The point at that angle and distance from the origin.
Xy Polar(double radians, double distance);

} // namespace sample
