/*
 * Unloads the zone that is left, loads the next one and puts the player into it. LoadWorld serves
 * a first load and ReloadWorld a map change; both end in LoadZoneAndWait, which does the slow work
 * within one call and leaves a waiting screen. The enter-world phase stays on that screen until
 * the server's data is in, and then calls EnterWorld. Several steps ask IsChangingMap, which reads
 * the current screen, so they have to run before the screen leaves the reload pair.
 */
#include "app/flow/world_entry.h"

#include "app/audio/music.h"
#include "app/flow/flow.h"
#include "app/flow/loading.h"
#include "app/flow/scene.h"
#include "app/input/keyboard.h"
#include "app/input/text_input.h"
#include "app/world_frame/world_draw.h"
#include "app/world_frame/world_frame.h"
#include "common/friends.h"
#include "common/guild.h"
#include "common/items.h"
#include "common/npc_event.h"
#include "common/own_values.h"
#include "common/party.h"
#include "common/random.h"
#include "common/shop.h"
#include "common/skills.h"
#include "common/trade.h"
#include "net/batch/dispatcher.h"
#include "net/connection.h"
#include "net/requests.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "render/damage_numbers.h"
#include "render/draw_lists.h"
#include "render/render_device.h"
#include "render/render_states.h"
#include "render/screen_fade.h"
#include "ui/chat.h"
#include "ui/drag_drop.h"
#include "ui/inventory_tabs.h"
#include "ui/item_description.h"
#include "ui/mouse.h"
#include "ui/panel_manager.h"
#include "ui/panels/player_info.h"
#include "ui/raise_costs.h"
#include "ui/targeting.h"
#include "ui/ui_sprites.h"
#include "world/actors/actor.h"
#include "world/actors/sprite_sets.h"
#include "world/effects/projectiles.h"
#include "world/effects/skill_effects.h"
#include "world/ground_items.h"
#include "world/zone/atmosphere.h"
#include "world/zone/terrain.h"
#include "world/zone/water.h"
#include "world/zone/zone.h"

namespace
{
constexpr int TEXT_LOADING_SPRITES = 162;
constexpr int TEXT_LOADING_ZONE = 163;
constexpr int TEXT_LOADING_ATMOSPHERE = 164;
constexpr int TEXT_LOADING_INTERFACE = 165;
constexpr int TEXT_WAITING_FOR_WORLD = 166;

constexpr std::array g_aszLoadingWallpaper{"Loading1", "Loading2", "Loading3", "Loading4", "Loading5", "Loading6"};

constexpr int CHAT_LINE_BYTES = 240;
constexpr int AMOUNT_LINE_BYTES = 14;
constexpr int MONEY_DIGITS = 8; // of MAX_MONEY
// Stops the build when MAX_MONEY no longer has exactly eight digits, since the money line's limit
// would then not fit it.
static_assert(MAX_MONEY < 100'000'000 && MAX_MONEY >= 10'000'000);
constexpr int ENTRY_FADE = 260;

void UnloadZone()
{
    g_pTerrain->Unload();
    g_pWater->FreeMesh();
    g_pSwamp->FreeMesh();
    g_pDamageNumbers->Clear();
    ClearScene();
    ClearActors();
    ClearGroundItems();
    ClearProjectiles();
    ClearSkillEffects();
    g_nMiniMapPoints = 0;
}

void EmptyLine(TextInput input, int limit)
{
    ClearTextInput(input);
    SetTextInputLimit(input, limit);
}

// The chat line has the keys, except that a title being typed goes on through a map change, as its text does, on the
// state panel that stays open.
void ActivateChatLine()
{
    const bool typingTitle = IsChangingMap() && g_iActiveTextInput == TEXT_INPUT_STATE_FIELD && IsPanelOpen(CnltState);
    if (!typingTitle)
        SelectTextInput(TEXT_INPUT_CHAT);
    g_bTextInputEnabled = true;
}

void ResetInterfaceForZone()
{
    // The lines being typed, a chat line or a title, go on through a map change: they are the player's, not the
    // zone's.
    if (!IsChangingMap())
    {
        EmptyLine(TEXT_INPUT_CHAT, CHAT_LINE_BYTES);
        // The limit comes from the actor's own title field, so the two cannot drift apart.
        EmptyLine(TEXT_INPUT_STATE_FIELD, decltype(Actor::m_szTitle)::CAPACITY);
    }
    // Unlike the two lines above, these are emptied on a map change as well.
    EmptyLine(TEXT_INPUT_AMOUNT, AMOUNT_LINE_BYTES);
    EmptyLine(TEXT_INPUT_TRADE_MONEY, MONEY_DIGITS);
    SetTextInputDigitsOnly(TEXT_INPUT_AMOUNT, true);
    SetTextInputDigitsOnly(TEXT_INPUT_TRADE_MONEY, true);
    ActivateChatLine();
    ClearRaiseCosts();
    g_bBankListPending = false;
    g_iNameTagMode = NAME_TAGS_OFF;
}

// Whatever the player was in the middle of.
void ResetInteraction()
{
    ResetMouseState();
    ResetModifierKeys();
    ResetChatRecall();
    ClearPick();
    ClearActionTarget();
    ResetTargeting();
    ResetDragDrop();
    ResetShops();
    ResetTrade();
    ClearComposite();
    // A notice ends with its text, or its box would stay on, empty, and take the presses there.
    g_szNoticeText.Clear();
    g_nNoticeTicks = 0;
    g_szPartyInviter.Clear();
    g_szPtBattleInviter.Clear();
    g_szGuildInviter.Clear();
    g_iTalkNpcId = NO_ID;
    // 0 is a valid position in the list, so -1 stands for no selection.
    g_iSelectedPartyMember = -1;
    g_iSelectedFriend = -1;
    g_wInspectSlot = 0;
    g_iItemDescPanel = CnltNone;
}

// Whatever belonged to the character played before.
void ResetCharacter()
{
    ForgetParkedActor();
    ResetInteraction();
    SetChatVisibleRows(MIN_CHAT_ROWS);
    ClearOwnValues();
    ClearSkills();
    ClearItems();
    g_iInventoryTab = 0;
    // Must follow ClearItems, or the tabs would list the previous character's items.
    BuildInventoryTabLists();
    g_Party = {};
    g_Guild = {};
}

void QuitForLackOfZone()
{
    // Without a zone there is nothing to go back to, so the whole program is sent to its exit
    // phase.
    g_bWorldLoaded = false;
    CloseGameConnection();
    GoToScreen(PHASE_EXIT, SCREEN_QUIT);
}

void LoadZoneAndWait(ClientScreen waitScreen)
{
    ResetInterfaceForZone();
    SetUpLoadingStates();
    // The frame loop does not run during the load, so each step draws and presents the bar itself.
    ShowLoadStep(0, TEXT_LOADING_SPRITES);
    LoadCommonSpriteAssets();
    ShowLoadStep(10, TEXT_LOADING_ZONE);
    // Returns before the waiting screen is set below, which would overwrite SCREEN_QUIT.
    if (!LoadZoneMap())
        return QuitForLackOfZone();
    ShowLoadStep(40, TEXT_LOADING_ATMOSPHERE);
    SetupZoneWater();
    ApplyZoneAtmosphere();
    SetFarPlane(g_fViewFarDistance);
    ShowLoadStep(50, TEXT_LOADING_INTERFACE);
    ResetKeyStates();
    // While this flag is set no new reason is recorded, so one left from an earlier disconnect
    // would hide what goes wrong during this entry.
    g_bDisconnectNoticeShown = false;
    ShowLoadStep(60, TEXT_WAITING_FOR_WORLD);

    // What was queued on the way here was meant for the place that is left.
    g_nSendQueueBytes = 0;
    g_bPingPending = false;
    // Only the first part is marked. In a first load the others are idle, and each is requested
    // after the one before it has arrived; in a map change they keep the state they had.
    g_aiWorldPartState[WORLD_PART_OWN_ACTOR] = PART_TO_REQUEST;
    g_iWorldWaitFrames = 0;
    g_iClientScreen = waitScreen;
}

void StartCrossFade()
{
    g_fLoadProgress = 100;
    // The full bar must be drawn before the capture, as the fade starts from that picture, and the
    // wallpaper may be freed only afterwards. The level of 260 starts the fade just above full
    // strength.
    DrawLoadProgress();
    g_pScreenFade->Capture();
    g_iFadeLevel = ENTRY_FADE;
    FreeScreenTextures();
}

void ResetWorldView()
{
    g_aActorDrawList.Clear();
    g_aGroundItemDrawList.Clear();
    g_aEffectDrawList.Clear();
    ResetSceneDim();
    if (!IsChangingMap())
        g_pDevice->state.ambient = 0xC0C0C0;
    // There may be no own actor yet: a first load checks only the own id and the received parts
    // before it enters. The new terrain is already loaded here.
    if (Actor* own = OwnActor())
        PutOnGround(*own);
    PlaceZonePoints();
    LocatePartyMembers();
}

void RestorePanels()
{
    ResetPanelStack();
    RestoreOpenPanels();
    // LoadZoneAndWait cleared the flag, so a reason found here arrived during this entry. The open
    // panel also keeps Play from leaving the world before the player has seen it.
    if (g_bDisconnectNoticeShown)
        OpenPanel(CnltErrorMessage);
}
} // namespace

void LoadWorld()
{
    UnloadZone();
    ResetCharacter();
    // Sets each part back to PART_IDLE, so that nothing received for an earlier character counts
    // as loaded.
    g_aiWorldPartState = {};
    // Loaded after UnloadZone, which frees everything under the screen tag.
    g_iLoadingWallpaperTexture = LoadScreenTexture(g_aszLoadingWallpaper[RandomBelow(g_aszLoadingWallpaper.size())]);
    LoadZoneAndWait(SCREEN_WORLD_LOAD_WAIT);
}

void ReloadWorld()
{
    UnloadZone();
    ResetCamera();
    LoadZoneAndWait(SCREEN_WORLD_RELOAD_WAIT);
}

void EnterWorld()
{
    QueueMessage(GC_WORLD_ENTERED);
    // Sent at once instead of waiting behind the drawing and loading below.
    FlushSendQueue();
    g_bWorldLoaded = g_bWorldEntered = true;
    // Entering counts as an event that holds back logging out and quitting for a while.
    g_dwLogoutLockMs = NowMs();
    ForgetParkedActor();

    StartCrossFade();
    ActivateChatLine();
    ResetInteraction();
    ResetWorldClock();
    RestorePanels();
    PlayZoneMusic();
    ResetWorldView();

    RefreshHover();
    BringWindowToFront();
    PrerenderWorldFrame();
    // Comes last because the cross-fade, the chat line and the view above still ask IsChangingMap;
    // an earlier switch would make a map change look like a first load.
    GoToScreen(PHASE_IN_WORLD, SCREEN_IN_WORLD);
}
