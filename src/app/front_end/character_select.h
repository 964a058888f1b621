// Choosing one of the account's characters to play or to delete, or an empty slot to fill.
#pragma once

// From one slot's picture to the next.
constexpr int CHARACTER_SLOT_STEP = 109;

void OnCharSelectMouseDown();
void OnCharSelectMouseUp();
void OnCharSelectDoubleClick();
void OnDeleteConfirmMouseUp();
