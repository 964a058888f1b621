#include "app/input/keyboard.h"

#include "app/audio/sounds.h"
#include "app/front_end/buttons.h"
#include "app/front_end/server_list.h"
#include "app/input/text_input.h"
#include "app/quit.h"
#include "app/world_frame/world_draw.h"
#include "common/client_state.h"
#include "common/format.h"
#include "common/lookup.h"
#include "common/options.h"
#include "net/login.h"
#include "net/requests.h"
#include "render/screenshot.h"
#include "ui/chat.h"
#include "ui/drag_drop.h"
#include "ui/mouse.h"
#include "ui/panel_manager.h"
#include "ui/panels/invitations.h"
#include "ui/short_cuts.h"
#include "ui/ui_sprites.h"
#include "world/camera_modes.h"

#include <utility>

namespace
{

constexpr int NO_ROW = -1;

// Emotion n is Ctrl with the n-th of these.
constexpr std::array EMOTION_KEYS{KeyOf('1'), KeyOf('2'), KeyOf('3'), KeyOf('4'), KeyOf('5'), KeyOf('6'),
                                  KeyOf('7'), KeyOf('8'), KeyOf('9'), KeyOf('0'), Key::Minus, Key::Plus};

std::array<bool, 256> g_abyKeyLatch{};

int g_iChatHistoryIndex = NO_ROW;
int g_iWhisperNameIndex = NO_ROW;

// What the recall brought back. Enter finds its row by these, for a whisper received or a line sent since then moves
// the rows.
decltype(g_aszChatHistory)::value_type g_recalledLine;
decltype(g_aszWhisperName)::value_type g_recalledName;

// True once per press, however often the held key repeats.
bool Latch(Key key)
{
    return !std::exchange(g_abyKeyLatch[static_cast<u8>(key)], true);
}

// The next (1) or previous (-1) of that many rows, round and round. From NO_ROW it is the first or the last.
int StepRow(int row, int step, int rows)
{
    if (step > 0)
        return row + 1 < rows ? row + 1 : 0;
    return row > 0 ? row - 1 : std::max(rows - 1, 0);
}

template <typename List>
int RowHolding(const List& list, std::string_view text)
{
    const auto row = std::ranges::find_if(list, [&](const auto& held) { return held == text; });
    return text.empty() || row == list.end() ? NO_ROW : static_cast<int>(row - list.begin());
}

// Before the line is sent, so that the line sent goes in front of the recalled row.
void SendChatLine()
{
    PromoteWhisperName(RowHolding(g_aszWhisperName, g_recalledName));
    PromoteChatHistory(RowHolding(g_aszChatHistory, g_recalledLine));
    ResetChatRecall();
    const TextInputText line = GetTextInput(TEXT_INPUT_CHAT);
    if (!line.Empty())
        SubmitChatLine(line);
    ClearTextInput(g_iActiveTextInput);
}

// An earlier line with Ctrl, else a whisper name. The step is 1 toward older rows.
void RecallIntoChatLine(int step)
{
    if (g_iActiveTextInput != TEXT_INPUT_CHAT)
        return;

    TextInputText text;
    if (g_bCtrlDown)
    {
        g_iChatHistoryIndex = StepRow(g_iChatHistoryIndex, step, std::ssize(g_aszChatHistory));
        g_recalledLine = g_aszChatHistory[g_iChatHistoryIndex];
        text = g_recalledLine;
    }
    else
    {
        g_iWhisperNameIndex = StepRow(g_iWhisperNameIndex, step, std::ssize(g_aszWhisperName));
        g_recalledName = g_aszWhisperName[g_iWhisperNameIndex];
        if (!g_recalledName.Empty())
            text = Format("/%s ", g_recalledName);
    }
    if (text.Empty())
    {
        g_iChatHistoryIndex = NO_ROW;
        g_recalledLine.Clear();
    }
    SetTextInput(TEXT_INPUT_CHAT, text);
}

void OnEnterInWorld()
{
    switch (g_iActiveTextInput)
    {
    case TEXT_INPUT_CHAT: SendChatLine(); break;
    case TEXT_INPUT_STATE_FIELD: SendSetTitle(); break;
    case TEXT_INPUT_AMOUNT: ConfirmDragAmount(); break;
    default: break;
    }
}

PanelId PanelOfKey(Key key)
{
    switch (static_cast<char>(key))
    {
    case 'E': return CnltEQ;
    case 'F': return CnltShortCut;
    case 'G': return CnltGuildInfo;
    case 'I': return CnltItem;
    case 'K': return CnltSkill;
    case 'P': return CnltPartyInfo;
    case 'S': return CnltState;
    default: return NO_PANEL;
    }
}

void TogglePanelByKey(PanelId panel)
{
    if (panel == CnltState && IsPanelOpen(panel) && g_iActiveTextInput == TEXT_INPUT_STATE_FIELD)
        SendSetTitle();
    if (panel == CnltItem)
        ToggleItemPanel();
    else
        TogglePanel(panel);
    PlaySoundEffect(SOUND_CLICK);
}

void CycleMiniMapMode()
{
    g_iRaidaMapMode = StepRow(g_iRaidaMapMode, 1, MINI_MAP_MODE_COUNT);
    g_pMiniMapSprite->SetAlpha(MiniMapAlpha());
    LookUpHover();
}

void OnControlKeyInWorld(Key key)
{
    if (const auto emotion = std::ranges::find(EMOTION_KEYS, key); emotion != EMOTION_KEYS.end())
        SendEmotion(1 + static_cast<int>(emotion - EMOTION_KEYS.begin()));
    else if (const PanelId panel = PanelOfKey(key); panel != NO_PANEL)
        TogglePanelByKey(panel);
    else if (key == KeyOf('M'))
        CycleMiniMapMode();
    else if (key == KeyOf('R'))
        ResetPanelPositions();
}

void OnSinglePressKeyInWorld(Key key)
{
    const int shortCut = static_cast<int>(key) - static_cast<int>(Key::F1);
    if (InTable(g_aShortCut, shortCut))
    {
        if (!(key == Key::F9 && g_bDebugMode) && Latch(key))
            UseShortCutSlot(shortCut);
    }
    else if (key == Key::Insert && Latch(key))
    {
        SendInsertKeyRequest();
    }
    else if (key == Key::Escape && Latch(key))
    {
        DeclineOpenInvitations();
        CloseAllPanels();
    }
    else if (g_bCtrlDown && Latch(key))
    {
        OnControlKeyInWorld(key);
    }
}

void OnKeyInWorld(Key key)
{
    switch (key)
    {
    case Key::PageUp: ZoomCameraOut(); break;
    case Key::PageDown: ZoomCameraIn(); break;
    case Key::Tab: g_iNameTagMode = StepRow(g_iNameTagMode, 1, NAME_TAG_MODE_COUNT); break;
    case Key::Enter: OnEnterInWorld(); break;
    case Key::Up: RecallIntoChatLine(1); break;
    case Key::Down: RecallIntoChatLine(-1); break;
    default: OnSinglePressKeyInWorld(key); break;
    }
}

void OnKeyInFrontEnd(Key key)
{
    if (key == Key::Enter)
    {
        OnFrontEndEnterKey();
    }
    else if (g_iClientScreen == SCREEN_LOGIN && key == Key::Tab)
    {
        SelectTextInput(g_iActiveTextInput == TEXT_INPUT_ACCOUNT ? TEXT_INPUT_PASSWORD : TEXT_INPUT_ACCOUNT);
    }
    else if (g_iClientScreen == SCREEN_SERVER_LIST && (key == Key::Up || key == Key::Down))
    {
        // Only a listed server may be chosen, and the list follows, so that Enter never connects to one out of view.
        g_iServerNumber = StepRow(g_iServerNumber, key == Key::Down ? 1 : -1, ListedServers());
        ScrollServerListTo(g_iServerNumber);
        PlaySoundEffect(SOUND_CLICK);
    }
    else if (g_iClientScreen == SCREEN_CHAR_SELECT && (key == Key::Left || key == Key::Right))
    {
        g_iCharacterNumber = StepRow(g_iCharacterNumber, key == Key::Right ? 1 : -1, CHARACTER_SLOT_COUNT);
    }
}

} // namespace

void OnKeyDown(Key key)
{
    switch (key)
    {
    case Key::Shift: g_bShiftDown = true; break;
    case Key::Control: g_bCtrlDown = true; break;
    case Key::F12: RequestQuit(); break;
    case Key::Backspace:
        if (g_bTextInputEnabled)
            BackspaceTextInput(g_iActiveTextInput);
        break;
    case Key::F11:
        if (Latch(key))
            SaveScreenshotPcx();
        break;
    default:
        if (g_iClientScreen == SCREEN_IN_WORLD)
            OnKeyInWorld(key);
        else
            OnKeyInFrontEnd(key);
        break;
    }
}

void OnKeyUp(Key key)
{
    if (key == Key::Shift)
        g_bShiftDown = false;
    if (key == Key::Control)
        g_bCtrlDown = false;
    g_abyKeyLatch[static_cast<u8>(key)] = false;
}

void ResetKeyStates()
{
    g_abyKeyLatch = {};
}

void ResetModifierKeys()
{
    g_bShiftDown = g_bCtrlDown = false;
}

void ResetChatRecall()
{
    g_iChatHistoryIndex = g_iWhisperNameIndex = NO_ROW;
    g_recalledLine.Clear();
    g_recalledName.Clear();
}
