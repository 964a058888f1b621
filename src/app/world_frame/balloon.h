// The box behind a speech or a notice.
#pragma once

#include "platform/types.h"

#include <string_view>

struct TextBox
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// The box that a speech of that many bytes and lines fills above the point, moved to lie inside the picture.
TextBox SpeechBox(Point above, int bytes, int lines);

// What the balloon around the box covers on the screen, its margin included.
Rect BalloonRect(const TextBox& box);

// Draws the balloon with a margin around the box, and the text wrapped inside it.
void DrawBalloon(const TextBox& box, std::string_view text, u32 colour, int lineBytes, int maxLines);

// The nearest point that keeps the margin from the picture's edges.
Point KeptInPicture(Point point);
