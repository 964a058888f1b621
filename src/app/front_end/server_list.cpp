#include "app/front_end/server_list.h"

#include "app/front_end/dialog.h"
#include "app/front_end/screens.h"
#include "common/format.h"
#include "common/message_text.h"
#include "net/connection.h"
#include "net/login.h"
#include "platform/maths.h"
#include "ui/mouse.h"

namespace
{
constexpr int TEXT_CONNECTING_TO = 130;
constexpr int TEXT_CANNOT_CONNECT = 131;

constexpr Rect FIRST_ROW{294, 404, 488, 414};
constexpr Rect THUMB{497, 407, 501, 429};
constexpr Rect UP_ARROW{494, 400, 504, 406};
constexpr Rect DOWN_ARROW{494, 492, 504, 498};

int MaxFirstRow()
{
    return std::max(ListedServers() - SERVER_LIST_ROWS, 0);
}

float RowsPerPixel()
{
    return static_cast<float>(MaxFirstRow()) * (1.0f / g_iServerListTrackLength);
}

void Connect()
{
    if (!ConnectGameServer())
        return ShowBox(PHASE_LOGIN, SCREEN_LOGIN_MESSAGE, TEXT_CANNOT_CONNECT);
    g_szMessageBoxText = Format(MessageText(TEXT_CONNECTING_TO), ChosenServer().name);
    g_iReplyStatus = REPLY_NONE;
    g_iClientScreen = SCREEN_SERVER_CONNECT;
}
} // namespace

int ListedServers()
{
    return std::clamp(g_nServerRecords, 0, MAX_SERVER_RECORDS);
}

void ResetServerListView()
{
    g_iServerListFirstRow = 0;
    g_iServerListThumbOffset = 0;
    g_bServerListThumbDrag = false;
}

void ScrollServerList(int rows)
{
    if (MaxFirstRow() == 0)
        return;
    g_iServerListFirstRow = std::clamp(g_iServerListFirstRow + rows, 0, MaxFirstRow());
    g_iServerListThumbOffset = Truncate(static_cast<float>(g_iServerListFirstRow) / RowsPerPixel());
}

void ScrollServerListTo(int number)
{
    if (number < g_iServerListFirstRow)
        ScrollServerList(number - g_iServerListFirstRow);
    else if (const int lastRow = g_iServerListFirstRow + SERVER_LIST_ROWS - 1; number > lastRow)
        ScrollServerList(number - lastRow);
}

void MoveServerListThumb(int pixels)
{
    g_iServerListThumbOffset = std::clamp(g_iServerListThumbOffset + pixels, 0, g_iServerListTrackLength);
    g_iServerListFirstRow = g_iServerListThumbOffset == g_iServerListTrackLength
                                ? MaxFirstRow()
                                : Truncate(static_cast<float>(g_iServerListThumbOffset) * RowsPerPixel());
}

void OnServerListMouseDown()
{
    if (PressOkOrCancel())
        return;
    for (int row = 0; row < SERVER_LIST_ROWS; ++row)
    {
        const int number = g_iServerListFirstRow + row;
        if (number < ListedServers() && ClickIn(FIRST_ROW.MovedBy({0, row * SERVER_ROW_HEIGHT})))
            g_iServerNumber = number;
    }

    if (THUMB.MovedBy({0, g_iServerListThumbOffset}).Contains(CursorPos()))
    {
        g_bServerListThumbDrag = true;
        g_bCursorWarped = false;
    }
    else if (ClickIn(UP_ARROW))
    {
        ScrollServerList(-1);
    }
    else if (ClickIn(DOWN_ARROW))
    {
        ScrollServerList(1);
    }
}

void OnServerListMouseUp()
{
    g_bServerListThumbDrag = false;
    if (g_iPressedButton == FRONT_BUTTON_OK)
        Connect();
    else if (g_iPressedButton == FRONT_BUTTON_CANCEL)
        ReturnToLoginDialog();
    else
        RenderFrontEndScreen();
}
