// The chat log with its scrolling view, received chat, the notice box, the chat commands and the recall lists.
#pragma once

#include "common/fixed_text.h"

#include <array>
#include <string_view>

enum ChatColour
{
    CHAT_COLOR_NORMAL = 0,
    CHAT_COLOR_WHISPER = 1,
    CHAT_COLOR_CHANNEL_2 = 2,
    CHAT_COLOR_CHANNEL_3 = 3,
    CHAT_COLOR_NOTICE = 4,
    CHAT_COLOR_SYSTEM = 5,
    CHAT_COLOR_CHANNEL_8 = 6,
    CHAT_COLOR_DEBUG = 7,
};

struct ChatLine
{
    FixedText<72> text;
    u32 colour = 0;
};

constexpr int MIN_CHAT_ROWS = 5;
constexpr int MAX_CHAT_ROWS = 15;
constexpr int CHAT_ROW_HEIGHT = 13;

inline int g_nChatLines = 0;
inline int g_nChatVisibleRows = MIN_CHAT_ROWS;
inline int g_iChatThumb = 0; // pixels up from the bottom of the track
inline bool g_bChatThumbDrag = false;

// Appends the text, cut into lines. The oldest line goes when the log is full.
void AddChatLine(std::string_view text, int colourIndex);

// Appends a message text as an answer of the client.
void AddSystemMessage(int messageNumber);

// Age 0 is the newest line; it must be below g_nChatLines.
const ChatLine& ChatLineByAge(int age);

// The view is the boundary below the newest line shown.
int CountChatLinesAboveView();
int CountChatLinesBelowView();

// By one line; they stop at the oldest and at the newest.
void ScrollChatUp();
void ScrollChatDown();

// After the thumb was moved, which is held to its travel.
void SetChatViewFromThumb();

// The count is held to its limits.
void SetChatVisibleRows(int rows);

void ResetChatLog();

// Delivers received chat by its channel: as a speech bubble, a log line or the notice.
void ShowChatMessage(int channel, u16 actorId, std::string_view senderName, std::string_view text);

constexpr int NOTICE_LINE_BYTES = 60;
constexpr int NOTICE_MAX_LINES = 5;

inline FixedText<256> g_szNoticeText;
inline int g_nNoticeTicks = 0; // frames left to show
inline float g_fNoticeLeft = 0;
inline float g_fNoticeRight = 0;
inline float g_fNoticeTop = 0;
inline float g_fNoticeBottom = 0;

// Runs a command, or sends the line to the server.
void SubmitChatLine(std::string_view text);
void PrintChatHelp();
void PrintPlayerLocation();
void SaveChatLog();

// Both lists keep the most recent row first; unused rows are empty.
inline std::array<FixedText<15>, 20> g_aszWhisperName;
inline std::array<FixedText<256>, 10> g_aszChatHistory;

void AddWhisperName(std::string_view name);
void AddChatHistory(std::string_view text);

// A row outside the list is ignored.
void PromoteWhisperName(int row);
void PromoteChatHistory(int row);
