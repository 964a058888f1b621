// What the patcher leaves for the client.
#pragma once

#include <string_view>

// Puts a new patcher program in place once the old one's window has gone. False when it gave up waiting.
bool FinishPatcherHandover();

// Fills the client version. False when the file is missing or too short.
bool ReadPatchVersion(std::string_view path);
