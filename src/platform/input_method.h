// What the desktop's input method reports while the user composes text. Texts are Big5.
#pragma once

#include "platform/types.h"

#include <optional>
#include <string>
#include <vector>

// The attribute of each byte of a composition.
enum ImeAttribute : u8
{
    IME_ATTRIBUTE_INPUT,
    IME_ATTRIBUTE_TARGET, // the part that is being converted
};

struct ImeReport
{
    std::string text; // the composition or the result
    std::vector<u8> attributes;
    int cursor = 0; // bytes of the composition before its cursor

    std::vector<std::string> candidates;
    int pageStart = 0;
    int pageSize = 0; // 0 when the input method names none
};

// Asks the input method to show its own windows beside this box of the picture, the one that the composition is drawn
// in, so that they cover none of it. The input method keeps them on the screen.
void PlaceInputMethodWindow(const Rect& box);

// What the input method was last given to stand beside, in window pixels. Nothing before the first request.
std::optional<Rect> InputMethodArea();
