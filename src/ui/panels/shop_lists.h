// What the mouse needs of the three shop lists.
#pragma once

#include "ui/panel_manager.h"

// Steps the spinner that is held down in that panel once more. Any other panel is ignored.
void RepeatShopSpinner(PanelId panel, int step);

// Holds the quantities that a new list brings to what the spinners of its panel allow, and sums its basket.
void FitShopQuantities(PanelId panel);
