// Lines about the network that the chat log shows in debug mode only.
#pragma once

#include "common/options.h"
#include "ui/chat.h"

inline void AddDebugLine(std::string_view text)
{
    if (g_bDebugMode)
        AddChatLine(text, CHAT_COLOR_DEBUG);
}
