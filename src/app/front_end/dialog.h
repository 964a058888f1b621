// What the front end's dialogs have in common.
#pragma once

#include "app/flow/flow.h"
#include "app/front_end/buttons.h"

// Whether the cursor is in the rectangle; if so, the click sounds.
bool ClickIn(const Rect& rect);

// As ClickIn, and records the button for the release.
bool PressButton(const Rect& rect, FrontButton button);

// The pair of buttons at the foot of the box.
bool PressOkOrCancel();

// Goes to a message or wait box that shows that message text.
void ShowBox(ClientPhase phase, ClientScreen screen, int messageText);

// Goes to the wait that asks for the character list anew.
void WaitForCharacterList(int messageText);

void ReturnToLoginDialog();
