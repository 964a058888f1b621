// What an NPC says: a text to acknowledge, or one with answers to choose from.
#include "app/tables/tables.h"
#include "common/npc_event.h"
#include "net/requests.h"
#include "ui/chat.h"
#include "ui/drawn_part.h"
#include "ui/layouts.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"

#include <algorithm>
#include <span>

namespace
{

constexpr int TEXT_UNKNOWN_NPC_TEXT = 171;
constexpr Point LOWER_HALF{0, 170};

using DialogText = FixedText<512>;
using ChoiceText = FixedText<256>;

using Choices = std::span<const u16>;

bool IsOffered(u16 choice)
{
    // Id 0 marks an unused choice, whereas IsKnownText lets 0 through.
    return choice != 0 && choice <= g_iNpcTextMaxId;
}

bool OffersAnyChoice(Choices choices)
{
    return std::ranges::any_of(choices, IsOffered);
}

bool IsKnownText(u16 text)
{
    return text <= g_iNpcTextMaxId;
}

// A text file older than the server's may lack what the server names. A dialog left with nothing to read or to
// answer closes itself with a word in the chat, since the player could neither walk on nor close it.
// False when it has closed.
bool KeepIfAnswerable(PanelId panel, bool answerable)
{
    // Called at each draw, before anything is painted; on false the caller must paint nothing, as
    // the panel is closed.
    if (answerable)
        return true;
    AddSystemMessage(TEXT_UNKNOWN_NPC_TEXT);
    // The two dialogs that name their text by id forget it here. The guild name dialog holds its
    // text as a string and has no id to clear.
    if (panel == CnltEventMessage)
        g_wEventTextId = NO_ID;
    else if (panel == CnltEventSelect)
        g_wEventSelectTextId = NO_ID;
    ClosePanel(panel);
    return false;
}

void DrawChoiceDialog(PanelId panel, bool dimmed, const DialogText& text, Choices choices)
{
    const PanelPainter paint(panel, dimmed);
    // One background drawn twice, 170 apart, makes the tall dialog. Both shadows come first, so
    // that the lower one does not darken the upper half.
    paint.Shadow(g_pDialogBackSprite);
    paint.Shadow(g_pDialogBackSprite, LOWER_HALF);
    paint.Sprite(g_pDialogBackSprite, {});
    paint.Sprite(g_pDialogBackSprite, LOWER_HALF);
    paint.Text(DIALOG_TEXT, text);

    // A choice that is not offered leaves its row blank instead of moving the others up, because
    // the row is the index that gets sent as the answer.
    for (int choice = 0; choice < std::ssize(choices); ++choice)
    {
        if (!IsOffered(choices[choice]))
            continue;
        // Entries count from 1 here, and so does the hover it is compared with: the choice at
        // index 0 is entry 1.
        const DrawnEntry drawn(choice + 1);
        if (paint.State().m_iHover == choice + 1)
            paint.Sprite(g_pChoiceBarSprite, CHOICE_ROWS.Corner(choice));
        paint.Text(CHOICE_ROWS.Corner(choice) + Point{4, 3}, ChoiceText(NpcText(choices[choice])));
    }
}

void Answer(PanelId panel, int choice)
{
    // Every answer closes its dialog, so one dialog sends one choice.
    ClosePanel(panel);
    SendNpcMenuChoice(choice);
}

void ClickChoiceDialog(PanelId panel, Choices choices)
{
    const auto choice = PanelClick(panel).CellIn(CHOICE_ROWS);
    // The grid may have more rows than there are choices, so the bound is tested before the index
    // is used. A blank row is no answer, and the dialog stays open.
    if (choice && *choice < std::ssize(choices) && IsOffered(choices[*choice]))
        Answer(panel, *choice);
}

} // namespace

void DrawEventMessagePanel(bool dimmed)
{
    if (!KeepIfAnswerable(CnltEventMessage, IsKnownText(g_wEventTextId)))
        return;

    const PanelPainter paint(CnltEventMessage, dimmed);
    paint.Frame(g_pDialogBackSprite);
    paint.Sprite(g_pOkButtonSprite, DIALOG_BUTTON);
    paint.Text(DIALOG_TEXT, DialogText(NpcText(g_wEventTextId)));
}

void OnClickEventMessagePanel()
{
    // A plain message has nothing to choose, so acknowledging it sends 0, the same number as the
    // first choice of a list.
    if (PanelClick(CnltEventMessage).In(ButtonRect(DIALOG_BUTTON)))
        Answer(CnltEventMessage, 0);
}

void DrawEventSelectPanel(bool dimmed)
{
    // Both are needed: a known text without a single offered choice could not be answered.
    if (KeepIfAnswerable(CnltEventSelect, IsKnownText(g_wEventSelectTextId) && OffersAnyChoice(g_awEventChoice)))
        DrawChoiceDialog(CnltEventSelect, dimmed, NpcText(g_wEventSelectTextId), g_awEventChoice);
}

void OnClickEventSelectPanel()
{
    ClickChoiceDialog(CnltEventSelect, g_awEventChoice);
}

void DrawAskGuildNamePanel(bool dimmed)
{
    // The text is at hand as a string, so only the choices can be lacking.
    if (KeepIfAnswerable(CnltAskGuildName, OffersAnyChoice(g_awGuildNameChoice)))
        DrawChoiceDialog(CnltAskGuildName, dimmed, g_szAskGuildNameText, g_awGuildNameChoice);
}

void OnClickAskGuildNamePanel()
{
    // Must get the same choices as the drawing, or a row would send another answer than the one it
    // shows.
    ClickChoiceDialog(CnltAskGuildName, g_awGuildNameChoice);
}
