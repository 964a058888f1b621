// Private to src/platform.
#pragma once

#include "platform/messages.h"

#include <vector>

union SDL_Event;

// Appends the messages that the event stands for; most events stand for none.
void TranslateEvent(const SDL_Event& event, std::vector<WindowMessage>& messages);
