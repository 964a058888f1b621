// The program's entry point and its fixed order of creation and release.
#pragma once

#include <string_view>

// Starts the client, handles messages until the window is destroyed and returns the exit status.
int WinMain(std::string_view commandLine);

// Everything that WinMain does before its message loop. A failure has already been shown and logged.
bool StartClient(std::string_view commandLine);

// Hands every waiting message to MainWndProc, without waiting for more. False once the client has ended.
bool PumpMessages();

// Stops the frames, releases everything and destroys the window. Does nothing unless the client is running.
void EndClient();
