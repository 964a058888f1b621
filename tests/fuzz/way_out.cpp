#include "fuzz/way_out.h"

#include "app/startup.h"
#include "app/world_frame/passes.h"
#include "fuzz/rules.h"
#include "net/connection.h"
#include "render/camera.h"
#include "render/render_device.h"
#include "ui/mouse.h"
#include "ui/panel_manager.h"
#include "ui/panel_table.h"
#include "ui/targeting.h"
#include "ui/world_clicks.h"
#include "world/actors/actor.h"
#include "world/picking.h"

#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr std::string_view RULE = "a way out";

// Rounds of the player's means before the server's silence is waited for: a round may only uncover the next panel.
constexpr int MEANS_ROUNDS = 4;

// The longest time-out that the client keeps is the keep-alive's, which gives a silent server up after 3,600 idle
// frames; the waits of the front end and of the world entry are no longer. The margin lets what follows run, such as
// the fade-in of the login dialog.
constexpr int LONGEST_TIME_OUT_FRAMES = 3601;
constexpr int SILENCE_MARGIN_FRAMES = 120;
constexpr int SILENCE_STEP_FRAMES = 60;

// Ground around the own actor, in world units, and places on the screen to try besides.
constexpr std::array<Vec3, 7> AROUND_OWN_ACTOR{
    {{0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {0, -10, 0}, {-10, 0, 0}, {10, 10, 0}, {-10, -10, 0}}};
constexpr std::array<Point, 5> OPEN_PLACES{{{300, 460}, {450, 470}, {150, 470}, {550, 450}, {400, 420}}};

// The centres of the buttons, measured from the panel's corner.
constexpr Point CLOSE{250, 8};
constexpr Point LIST_CLOSE{250, 6};
constexpr Point LIST_CANCEL{219, 301};
constexpr Point DIALOG_OK{214, 138}; // also the decline of an invitation

// What closes a panel, or answers it so that it closes: its close, cancel and OK buttons. An invitation's way out is
// its decline, and the choices are a choice dialog's only buttons.
std::vector<Point> ButtonsOutOf(PanelId panel)
{
    switch (panel)
    {
    case CnltState:
    case CnltItem:
    case CnltPartyInfo:
    case CnltGuildInfo:
    case CnltPlayerInfo: return {CLOSE};
    case CnltSkill: return {{251, 8}};
    case CnltEQ: return {{247, 6}};
    case CnltShortCut: return {{312, 5}};
    case CnltGameOption: return {{144, 8}};
    case CnltAskDragAmount: return {{113, 53}, {144, 7}};
    case CnltBuyMenu:
    case CnltSellMenu:
    case CnltBuyPersonalSell:
    case CnltPersonalSell: return {LIST_CLOSE, LIST_CANCEL};
    case CnltComposite: return {LIST_CANCEL};
    case CnltTradeLeft: return {{215, 303}};
    case CnltBank: return {{215, 302}};  // its OK asks the server to close it
    case CnltStore: return {{215, 145}}; // its leave
    case CnltEventMessage:
    case CnltErrorMessage:
    case CnltCompositeReport:
    case CnltItemDesc:
    case CnltInviteParty:
    case CnltInviteGuild:
    case CnltInviteTrade:
    case CnltInvitePtBattle: return {DIALOG_OK};
    case CnltEventSelect: return {{128, 204}, {128, 229}, {128, 254}, {128, 279}, {128, 304}};
    case CnltAskGuildName: return {{128, 204}, {128, 229}};
    default: return {};
    }
}

// The buttons of a front-end screen that lead on or back, the quit buttons aside.
std::vector<Point> ButtonsOf(int screen)
{
    constexpr Point BOX_BUTTON{478, 514};
    switch (screen)
    {
    case SCREEN_LOGIN: return {{414, 508}};
    case SCREEN_LOGIN_MESSAGE:
    case SCREEN_LOGIN_WAIT:
    case SCREEN_SERVER_CONNECT:
    case SCREEN_CHAR_LIST_WAIT:
    case SCREEN_CHAR_MESSAGE:
    case SCREEN_CREATE_MESSAGE:
    case SCREEN_CHAR_CREATE_WAIT: return {BOX_BUTTON};
    case SCREEN_SERVER_LIST:
    case SCREEN_CHAR_DELETE_CONFIRM: return {{432, 514}, {481, 514}};
    case SCREEN_CHAR_SELECT: return {{514, 424}, {563, 424}};
    case SCREEN_CHAR_CREATE: return {{504, 408}, {551, 408}};
    default: return {};
    }
}

bool ButtonLeadsOn(TestClient& client)
{
    const int screen = g_iClientScreen;
    for (const Point at : ButtonsOf(screen))
    {
        client.Click(at);
        if (g_iClientScreen != screen)
            return true;
    }
    return false;
}

// The client has left the world for the front end, or quits.
bool HasLeftTheWorld()
{
    return g_iClientPhase == PHASE_LOGIN || g_iClientPhase == PHASE_CHARACTER || g_iClientPhase == PHASE_EXIT;
}

bool IsOnItsWay(TestClient& client)
{
    if (g_iClientPhase == PHASE_EXIT)
        return true;
    if (g_iClientPhase == PHASE_LOGIN || g_iClientPhase == PHASE_CHARACTER)
        return ButtonLeadsOn(client);
    return PressOnGroundWalks(client);
}

std::string OpenPanels()
{
    std::string names;
    for (const PanelId panel : PanelStack())
        names.append(names.empty() ? "" : ", ").append(g_aPanelInfo[panel].name);
    return names.empty() ? "none" : names;
}

std::string Describe()
{
    std::string what = "screen " + std::to_string(g_iClientScreen) + ", open panels: " + OpenPanels();
    if (const Actor* own = OwnActor())
        what += ", own action " + std::to_string(own->m_iAction) + (own->m_bDead ? ", dead" : "");
    if (g_bTargeting)
        what += ", aiming";
    return what;
}

// Without frames, a dialog that closes itself when it finds nothing to show closes here.
void DrawPanels()
{
    BeginScreenDrawing();
    DrawPanelPass();
    g_pDevice->Present();
}

// A button beyond the picture's edge, where a drag may take a panel, cannot be pressed.
bool IsInPicture(Point at)
{
    return at.x >= 0 && at.x < PICTURE_WIDTH && at.y >= 0 && at.y < PICTURE_HEIGHT;
}

// Where the ground may show, from the likeliest.
std::vector<Point> GroundPlaces()
{
    std::vector<Point> places;
    if (const Actor* own = OwnActor(); own && g_pCamera)
    {
        for (const Vec3& step : AROUND_OWN_ACTOR)
        {
            const Vec2 at = g_pCamera->WorldToScreen(own->m_vPos + step);
            if (const Point place{static_cast<int>(at.x), static_cast<int>(at.y)}; IsInPicture(place))
                places.push_back(place);
        }
    }
    places.insert(places.end(), OPEN_PLACES.begin(), OPEN_PLACES.end());
    return places;
}

// The pose is put back as it was. A death holds the character from its message on, before its pose plays, so the
// death is set aside with the pose.
class PoseSetAside
{
public:
    PoseSetAside()
    {
        if (Actor* own = OwnActor(); own && !CanOwnActorAct())
        {
            m_own = own;
            m_action = std::exchange(own->m_iAction, ACTION_STAND);
            m_dead = std::exchange(own->m_bDead, false);
        }
    }
    ~PoseSetAside()
    {
        if (m_own)
        {
            m_own->m_iAction = m_action;
            m_own->m_bDead = m_dead;
        }
    }
    PoseSetAside(const PoseSetAside&) = delete;
    PoseSetAside& operator=(const PoseSetAside&) = delete;

private:
    Actor* m_own = nullptr;
    int m_action = ACTION_STAND;
    bool m_dead = false;
};

} // namespace

void TakeWaysOut(TestClient& client)
{
    const Point cursor{g_iCursorX, g_iCursorY};
    client.Post({.type = MessageType::KeyUp, .key = Key::Shift});
    client.Post({.type = MessageType::KeyUp, .key = Key::Control});
    client.Post({.type = MessageType::LeftUp, .pos = cursor});
    client.Post({.type = MessageType::RightUp, .pos = cursor});
    if (g_iClientScreen != SCREEN_IN_WORLD)
        return;

    client.Press(Key::Escape);
    client.RightClick(GroundPlaces().front());
    const std::vector<PanelId> open(PanelStack().rbegin(), PanelStack().rend());
    for (const PanelId panel : open)
    {
        for (const Point at : ButtonsOutOf(panel))
        {
            const Point button = g_aPanelState[panel].Origin() + at;
            if (IsPanelOpen(panel) && g_iClientScreen == SCREEN_IN_WORLD && IsInPicture(button))
                client.Click(button);
        }
    }
}

bool PressOnGroundWalks(TestClient& client)
{
    if (g_iClientScreen != SCREEN_IN_WORLD)
        return false;
    bool groundShown = false;
    for (const Point at : GroundPlaces())
    {
        // Twice, since a move right after the client warped the cursor is not looked at.
        client.MoveMouse(at);
        client.MoveMouse(at);
        if (g_iHoverPanel != CnltNone)
            continue;
        const int queued = g_nSendQueueBytes;
        client.Post({.type = MessageType::LeftDown, .pos = at});
        client.Post({.type = MessageType::LeftUp, .pos = at});
        // What stands on the ground may take the press as well: an attack, a pick-up or a talk is the world's too.
        const bool picked = g_bGroundPicked || g_iPickKind != PICK_NONE;
        if (picked && g_nSendQueueBytes > queued)
            return true;
        groundShown |= picked;
    }
    // A zone whose walkable cells lie out of view, as a fuzzed block map's, leaves the client's own test to judge.
    return !groundShown && WouldPressWalk();
}

void CheckWayOut(TestClient& client, bool waitOutSilence)
{
    for (int silentFrames = 0;; silentFrames += SILENCE_STEP_FRAMES)
    {
        for (int round = 0; round < MEANS_ROUNDS && client.IsRunning(); ++round)
        {
            if (IsOnItsWay(client))
                return;
            TakeWaysOut(client);
            client.RunFrames();
        }
        if (!waitOutSilence)
            return;
        if (silentFrames >= LONGEST_TIME_OUT_FRAMES + SILENCE_MARGIN_FRAMES || !client.IsRunning())
            break;
        client.RunFrames(SILENCE_STEP_FRAMES);
    }
    BreakRule(RULE, "none after the player's means and " + std::to_string(LONGEST_TIME_OUT_FRAMES) +
                        " frames of a silent server: " + Describe());
}

void CheckWayOutOfWorld(TestClient& client)
{
    // What the batch and the visit queued would long have gone out over a connection. The camera is placed by a frame.
    g_nSendQueueBytes = 0;
    client.RunFrames();
    const PoseSetAside pose;
    for (int round = 0; round < MEANS_ROUNDS; ++round)
    {
        if (HasLeftTheWorld() || PressOnGroundWalks(client))
            return;
        TakeWaysOut(client);
        DrawPanels();
    }
    if (!HasLeftTheWorld() && !PressOnGroundWalks(client))
        BreakRule(RULE, "none by the player's means: " + Describe());
}
