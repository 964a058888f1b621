// The scrolling list of game servers.
#pragma once

#include "platform/types.h"

constexpr int SERVER_LIST_ROWS = 6;
constexpr int SERVER_ROW_HEIGHT = 16;

// How far the thumb travels.
constexpr int g_iServerListTrackLength = 62;

inline int g_iServerListFirstRow = 0;
inline int g_iServerListThumbOffset = 0;
inline bool g_bServerListThumbDrag = false;

// The servers that the list shows and that a click may choose.
int ListedServers();

// Back to the top of a list that has just arrived.
void ResetServerListView();

// Both keep the first row and the thumb together and within their limits.
void ScrollServerList(int rows);
void MoveServerListThumb(int pixels);

// Scrolls as little as shows the row of that server.
void ScrollServerListTo(int number);

void OnServerListMouseDown();
void OnServerListMouseUp();
