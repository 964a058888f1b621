// The one window, and what else the client asks of the desktop. Texts are Big5.
#pragma once

#include "platform/types.h"

#include <optional>
#include <string_view>

// Connects to the desktop. From here on SIGTERM and SIGINT arrive as a Close.
bool StartWindowSystem(bool fullScreen);

// Creates the window hidden: the size of the picture and centred, or in full screen covering the desktop.
bool OpenMainWindow(std::string_view title);

// Destroys the window and leaves the desktop. The device must be gone by then.
void CloseMainWindow();

void ShowMainWindow();
void BringWindowToFront();
void ShowSystemCursor(bool shown);

// Moves the system cursor onto a pixel of the picture; a MouseMove follows.
void WarpCursor(Point pos);

struct DesktopMode
{
    int width = 0;
    int height = 0;
    int colourBits = 0; // 24 for eight bits a channel, 16 for 5-6-5, 15 for 5-5-5
};

std::optional<DesktopMode> GetDesktopMode();

// Whether a top-level window of any program has exactly this title. Never for an empty title or without a display.
bool WindowTitleExists(std::string_view title);

enum class MessageBoxIcon
{
    None,
    Warning,
    Error,
};

// Prints the text on the error stream and, where there is a display, waits for its box to be dismissed.
void ShowMessageBox(std::string_view caption, std::string_view text, MessageBoxIcon icon);

// For a failure that comes before there are any message texts to show.
void PrintError(std::string_view utf8);

// Refuses everything but an http or https address, and fails where the desktop has no opener for it.
bool OpenWebPage(std::string_view address);
