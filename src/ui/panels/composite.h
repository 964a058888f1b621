// Combining items.
#pragma once

#include <string_view>

// Opens the panel at its first step, for the item in that inventory row and with no material chosen.
void BeginComposite(int itemSlot, int value);

// A material whose slot has taken another item, or has emptied, is chosen no more.
void ForgetMaterial(int slot);

// Opens the report on the two texts joined.
void ShowCompositeReport(int icon, std::string_view text, std::string_view moreText);
