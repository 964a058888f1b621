// What the mouse needs of the three shop lists.
#pragma once

#include "ui/panel_manager.h"

// Steps the spinner that is held down in that panel once more. Any other panel is ignored.
void RepeatShopSpinner(PanelId panel, int step);
