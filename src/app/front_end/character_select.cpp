/*
 * A press either chooses a slot, which takes effect at once, or records a button for the release.
 * Start and a double click on a slot both lead to StartChosenSlot, which enters the game with an
 * existing character or opens creation for an empty slot. Deleting takes a confirmation box before
 * the request is queued. g_iCharacterNumber ties these steps together: it is the slot acted on and
 * the number sent to the server.
 */
#include "app/front_end/character_select.h"

#include "app/audio/music.h"
#include "app/audio/sounds.h"
#include "app/config.h"
#include "app/flow/flow.h"
#include "app/front_end/character_create.h"
#include "app/front_end/dialog.h"
#include "app/front_end/login_dialog.h"
#include "net/connection.h"
#include "net/login.h"
#include "ui/mouse.h"
#include "world/zone/zone.h"

namespace
{
constexpr int TEXT_CONFIRM_DELETE = 133;
constexpr int TEXT_DELETING = 134;

constexpr Rect FIRST_SLOT{243, 196, 337, 300};
constexpr Rect START_BUTTON{490, 414, 538, 434};
constexpr Rect BACK_BUTTON{540, 414, 587, 434};
constexpr Rect DELETE_BUTTON{543, 390, 587, 409};

bool ChooseSlotUnderCursor()
{
    for (int slot = 0; slot < CHARACTER_SLOT_COUNT; ++slot)
    {
        // Slot 1, for example, spans x from 243 + 109 = 352 to 337 + 109 = 446.
        if (FIRST_SLOT.MovedBy({slot * CHARACTER_SLOT_STEP, 0}).Contains(CursorPos()))
        {
            g_iCharacterNumber = slot;
            return true;
        }
    }
    return false;
}

void EnterGame(const CharacterSlot& character)
{
    QueueMessage(GC_ENTER_GAME, g_iCharacterNumber);
    // Sends the request now, before the client moves on to loading the world.
    FlushSendQueue();
    StopMusic();
    // A zone number outside the range falls back to zone 0.
    g_iZone = character.zone < ZONE_NUMBER_COUNT ? character.zone : 0;
    LoadCharacterSettings();
    ResetKeepAlive();
    GoToScreen(PHASE_ENTER_WORLD, SCREEN_WORLD_LOAD);
}

void StartChosenSlot()
{
    // A slot marked as used but without a name is treated as empty.
    if (const CharacterSlot& character = ChosenCharacter(); character.IsUsed() && !character.name.Empty())
        EnterGame(character);
    else
        StartCreation();
}
} // namespace

void OnCharSelectMouseDown()
{
    if (ChooseSlotUnderCursor())
        return PlaySoundEffect(SOUND_CLICK);
    if (PressButton(START_BUTTON, FRONT_BUTTON_OK) || PressButton(BACK_BUTTON, FRONT_BUTTON_CANCEL))
        return;
    if (ChosenCharacter().IsUsed())
        PressButton(DELETE_BUTTON, FRONT_BUTTON_DELETE);
}

void OnCharSelectMouseUp()
{
    if (g_iPressedButton == FRONT_BUTTON_OK)
    {
        StartChosenSlot();
    }
    else if (g_iPressedButton == FRONT_BUTTON_CANCEL)
    {
        CloseGameConnection();
        StartLoginAnew();
    }
    else if (g_iPressedButton == FRONT_BUTTON_DELETE && ChosenCharacter().IsUsed())
    {
        ShowBox(PHASE_CHARACTER, SCREEN_CHAR_DELETE_CONFIRM, TEXT_CONFIRM_DELETE);
    }
}

void OnCharSelectDoubleClick()
{
    if (ChooseSlotUnderCursor())
        StartChosenSlot();
}

void OnDeleteConfirmMouseUp()
{
    if (g_iPressedButton == FRONT_BUTTON_OK)
    {
        QueueMessage(GC_DELETE_CHARACTER, g_iCharacterNumber);
        // Cleared before the wait begins, so that an earlier reply cannot pass for the answer to
        // this request.
        g_iReplyStatus = REPLY_NONE;
        g_iStateFrames = 0;
        ShowBox(PHASE_CHARACTER, SCREEN_CHAR_DELETE_WAIT, TEXT_DELETING);
    }
    else if (g_iPressedButton == FRONT_BUTTON_CANCEL)
    {
        g_iClientScreen = SCREEN_CHAR_SELECT;
    }
}
