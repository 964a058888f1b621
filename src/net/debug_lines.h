// Lines about the network that the chat log shows in debug mode only.
#pragma once

#include "common/format.h"
#include "common/options.h"
#include "ui/chat.h"

inline void AddDebugLine(std::string_view text)
{
    if (g_bDebugMode)
        AddChatLine(text, CHAT_COLOR_DEBUG);
}

// Formats the line in debug mode only: a stream of junk asks for one at every few bytes.
template <typename... Arguments>
void AddDebugFormat(std::string_view format, const Arguments&... arguments)
{
    if (g_bDebugMode)
        AddChatLine(Format(format, arguments...), CHAT_COLOR_DEBUG);
}
