// The frames, fields and buttons that the front end's dialogs and the game's panels are made of.
#pragma once

#include "sample/art/canvas.h"

namespace sample
{

constexpr Rgba WELL = NIGHT.Darker(0.45);
constexpr Lettering CAPTION{.size = 10, .colour = GOLD, .align = Align::Left};

enum Pointing
{
    UP,
    RIGHT,
    DOWN,
    LEFT,
};

// A sprite is drawn in the coordinates of the screen, where its hit rectangles and texts are known.
class Sprite
{
public:
    Sprite(Canvas& canvas, const Box& source, Xy shownAt = {})
        : m_cell(canvas.Inside(source)), m_screen(canvas.At(shownAt * -1))
    {
    }

private:
    Canvas::Scope m_cell;
    Canvas::Scope m_screen;
};

void Shade(Canvas& canvas, const Box& box, double radius, const Rgba& top, const Rgba& bottom);
void Window(Canvas& canvas, const Box& box);

// A sunken place for the client's own text.
void Well(Canvas& canvas, const Box& box);

void Plate(Canvas& canvas, const Box& box, std::string_view label, const Rgba& face, const Rgba& rim, const Rgba& ink);
void Button(Canvas& canvas, const Box& box, std::string_view label, const Rgba& face = STEEL);
void MainButton(Canvas& canvas, const Box& box, std::string_view label);
void Arrow(Canvas& canvas, const Box& box, Pointing pointing, const Rgba& colour = GOLD);

// Where a figure stands.
void Stage(Canvas& canvas, Xy feet);

} // namespace sample
