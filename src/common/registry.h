// The client's own keys among the user's settings.
#pragma once

#include "platform/registry.h"

// Holds the options, the login settings and the panel layout.
inline RegistryKey OpenGameKey()
{
    return RegistryKey({"Software", "Vorn", "Orvane"});
}

inline RegistryKey OpenCharacterKey(std::string_view server, std::string_view character)
{
    return RegistryKey({"Software", "Vorn", "Orvane", server, character});
}
