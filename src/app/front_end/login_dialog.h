// The dialog that asks for the account and its password.
#pragma once

// Empties both fields, or fills in the remembered account, and lets the player type.
void PrepareLoginFields();

// Forgets the password and shows the dialog again.
void StartLoginAnew();

void OnLoginDialogMouseDown();
void OnLoginDialogMouseUp();
