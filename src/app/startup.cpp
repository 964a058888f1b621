/*
 * Brings the client up in one fixed order and takes it down again. WinMain runs StartClient, where
 * a step that returns false stops the start, and then alternates between emptying the message
 * queue and waiting for the next message. g_bAppStarted ties the two halves together: it is set as
 * the last act of starting, PumpMessages loops on it and EndClient clears it, so the message that
 * ends the client also ends the loop.
 */
#include "app/startup.h"

#include "app/audio/music.h"
#include "app/audio/sounds.h"
#include "app/config.h"
#include "app/flow/flow.h"
#include "app/frame_timer.h"
#include "app/input/ime.h"
#include "app/input/keyboard.h"
#include "app/input/text_input.h"
#include "app/patcher.h"
#include "app/tables/tables.h"
#include "app/window_proc.h"
#include "common/error_log.h"
#include "common/format.h"
#include "common/message_text.h"
#include "common/options.h"
#include "common/paths.h"
#include "net/connection.h"
#include "platform/window.h"
#include "render/fonts.h"
#include "render/render_device.h"
#include "render/render_objects.h"
#include "render/render_states.h"
#include "ui/mouse.h"
#include "ui/panel_manager.h"
#include "ui/ui_sprites.h"
#include "world/actors/actor.h"
#include "world/actors/sprite_sets.h"
#include "world/camera_modes.h"
#include "world/zone/zone.h"

#include <cstdlib>

namespace
{

enum StartupText
{
    TEXT_SHUT_DOWN = 2,
    TEXT_ALREADY_RUNNING = 3,
    TEXT_NO_WINDOW_SYSTEM = 4,
    TEXT_NO_WINDOW = 5,
    TEXT_NO_FONT = 6,
    TEXT_WRONG_START = 7,
    TEXT_NO_VERSION = 8,
    TEXT_WINDOW_FAILED = 9,
    TEXT_NO_SOCKETS = 10,
    TEXT_NO_LOCAL_ADDRESS = 11,
    TEXT_SOUND_OFF = 12,
    TEXT_NO_MIXER = 13,
    TEXT_DEVICE_FAILED = 14,
};

// The message text for each RenderInitError but RENDER_ERROR_NONE.
constexpr std::array RENDER_ERROR_TEXTS{0, 16, 15, 17, 18, 19, 20, 21, 22};

// While this is false, PumpMessages hands out no message and EndClient releases nothing.
bool g_bAppStarted = false;

// Put back at exit; 0 when it could not be read.
int g_iSavedVolume = 0;

// Both return false, so that a failing step can end with them.
bool Show(int text, MessageBoxIcon icon)
{
    ShowMessageBox(g_szCaption, MessageText(text), icon);
    return false;
}

bool ShowAndLog(int text, MessageBoxIcon icon)
{
    WriteErrorLog(MessageText(text));
    return Show(text, icon);
}

bool AcceptCommandLine(std::string_view commandLine)
{
    // The whole command line has to match. "/debugmode" turns debug mode on, "/patchover" starts
    // without it, and anything else, an empty line included, shows the warning and fails.
    g_bDebugMode = commandLine == "/debugmode";
    return g_bDebugMode || commandLine == "/patchover" || Show(TEXT_WRONG_START, MessageBoxIcon::Warning);
}

bool TakeOverFromPatcher()
{
    FinishPatcherHandover();
    // Show runs only when the version cannot be read, and its false then becomes the result.
    return ReadPatchVersion(Format("%s\\Patch.ver", g_szBaseDir)) || Show(TEXT_NO_VERSION, MessageBoxIcon::Error);
}

// Another instance of the client, as far as can be told.
bool FindSameCaptionWindow()
{
    return WindowTitleExists(g_szCaption);
}

// Before anything is written: the error log, the settings and the patcher's files are the running client's.
bool IsOnlyInstance()
{
    return !FindSameCaptionWindow() || Show(TEXT_ALREADY_RUNNING, MessageBoxIcon::None);
}

bool CreateMainWindow()
{
    if (!StartWindowSystem(g_bFullScreen))
        return ShowAndLog(TEXT_NO_WINDOW_SYSTEM, MessageBoxIcon::None);
    if (!OpenMainWindow(g_szCaption))
        return ShowAndLog(TEXT_NO_WINDOW, MessageBoxIcon::None);
    if (!CreateFonts())
        return ShowAndLog(TEXT_NO_FONT, MessageBoxIcon::None);

    ShowSystemCursor(false);
    InitImeState();
    return true;
}

bool StartNetwork()
{
    if (!InitWinsock())
        return ShowAndLog(TEXT_NO_SOCKETS, MessageBoxIcon::Error);
    if (GetLocalAddresses())
        return true;

    // Winsock was started just above, so it is stopped again before the failure is reported.
    ShutdownWinsock();
    return ShowAndLog(TEXT_NO_LOCAL_ADDRESS, MessageBoxIcon::Error);
}

// The game also runs silent.
void StartAudio()
{
    if (g_bSoundDevice)
        InitDirectSound();
    else
        WriteErrorLog(MessageText(TEXT_SOUND_OFF));
    // Tried even with the sound device switched off. A failure here is only logged and does not
    // stop the start.
    if (!OpenMixerVolume())
        WriteErrorLog(MessageText(TEXT_NO_MIXER));
    g_iSavedVolume = GetMixerVolume();
}

void CentreCursor()
{
    // The previous position is set along with the current one, so that no movement is left over
    // between them.
    g_iCursorX = g_iPrevCursorX = PICTURE_WIDTH / 2;
    g_iCursorY = g_iPrevCursorY = PICTURE_HEIGHT / 2;
    WarpCursor(CursorPos());
}

// A table that cannot be loaded only leaves its texts empty.
void LoadGameData()
{
    LoadInterfaceTextures();
    InitItemIconSprites();
    LoadSkillData();
    LoadNpcTexts();
    LoadItemSkillTables();
    LoadHelmetSprites();
}

void InitMusicAndDeviceInfo()
{
    g_pMusicPlayer = std::make_unique<MusicPlayer>();
}

void InitGameState()
{
    g_bTextInputEnabled = false;
    g_bDisconnectNoticeShown = false;
    g_iConnectionState = CONN_NONE;
    g_iFrameCycle = g_iLongFrameCycle = 0;
    g_szAccount.Clear();
    g_szPassword.Clear();
    InitCameraLimits();
    ClearActors();
    InitTextInputs();
    ResetModifierKeys();
    ResetMouseState();
    GoToScreen(PHASE_BOOT, SCREEN_LOGO_INIT);
    LoadPanelLayout();
    LoadGameData();
}

void InitAfterDevice()
{
    // Sprites, render objects and the game state must exist before the frame timer starts, because
    // a frame draws with them.
    CentreCursor();
    SetDefaultRenderStates();
    CreateUiSprites();
    CreateRenderObjects();
    InitMusicAndDeviceInfo();
    InitGameState();
    StartFrameTimer();
    g_bAppStarted = true;
}

void FreeGameBuffers()
{
    g_pMusicPlayer.reset();
    FreeBlockMap();
    FreeSpriteSets();
}

// Each step may run on a partly built state.
void ReleaseAll()
{
    // What was built for drawing goes first and the device that it was built on goes last.
    FreeGameBuffers();
    DestroyUiSprites();
    DestroyRenderObjects();
    ReleaseRenderDevice();
}

void ShutdownApp()
{
    DestroyFonts();
    ReleaseDirectSound();
    WriteErrorLog(MessageText(TEXT_SHUT_DOWN));
    // The volume has to be put back while the mixer is still open.
    if (g_iSavedVolume != 0)
        SetMixerVolume(g_iSavedVolume);
    CloseMixer();
    CloseMainWindow();
}

bool StartDevice()
{
    // Cleared first, so that the reason read below belongs to this attempt.
    g_iRenderInitError = RENDER_ERROR_NONE;
    if (InitDirect3D())
        return true;

    WriteErrorLog(MessageText(TEXT_DEVICE_FAILED));
    // The error is the index: an error of 1 gives text 16, an error of 2 gives text 15. Place 0
    // holds 0, and then no box is shown.
    const int reason = RENDER_ERROR_TEXTS[g_iRenderInitError];
    // EndClient would do nothing here, as g_bAppStarted is not set yet, so its two main release
    // steps are called directly. The box comes after the main window has been closed.
    ReleaseAll();
    ShutdownApp();
    return reason != 0 && ShowAndLog(reason, MessageBoxIcon::Error);
}

} // namespace

bool StartClient(std::string_view commandLine)
{
    if (!LoadConfiguration() || !AcceptCommandLine(commandLine) || !IsOnlyInstance())
        return false;

    ResetErrorLog(Format("%s\\Error.Log", g_szBaseDir));
    LoadProtocolSettings();
    if (!TakeOverFromPatcher())
        return false;
    if (!CreateMainWindow())
    {
        // CreateMainWindow has already shown and logged its own reason; this adds a second line to
        // the log without another box.
        WriteErrorLog(MessageText(TEXT_WINDOW_FAILED));
        return false;
    }
    if (!StartNetwork())
        return false;

    StartAudio();
    if (!StartDevice())
        return false;

    InitAfterDevice();
    return true;
}

bool PumpMessages()
{
    // MainWndProc may run EndClient, so the flag is tested again before every poll. Returning true
    // means that the queue is empty and the client still runs.
    while (g_bAppStarted)
    {
        const auto message = PollWindowMessage();
        if (!message)
            return true;
        MainWndProc(*message);
    }
    return false;
}

void EndClient()
{
    if (!g_bAppStarted)
        return;

    // Cleared before anything is released, so that a second call made on the way, for instance
    // through a Destroy message, returns at once.
    g_bAppStarted = false;
    // No more frames may be asked for once the objects that they draw with are going.
    StopFrameTimer();
    ReleaseAll();
    ShutdownApp();
    // Must follow ShutdownApp, which still logs one of these texts.
    FreeMessageTexts();
    DiscardWindowMessages();
}

int WinMain(std::string_view commandLine)
{
    if (!StartClient(commandLine))
        return EXIT_FAILURE;

    while (PumpMessages())
        WaitForWindowMessage();
    return EXIT_SUCCESS;
}
