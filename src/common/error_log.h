// The one place where failures are recorded. A log that cannot be written is ignored.
#pragma once

#include <string_view>

// Starts the log afresh with its header line, followed by what the platform layer found wrong before.
void ResetErrorLog(std::string_view path);

void WriteErrorLog(std::string_view text);
