// What an NPC says: a text to acknowledge, or one with answers to choose from.
#include "app/tables/tables.h"
#include "common/npc_event.h"
#include "net/requests.h"
#include "ui/chat.h"
#include "ui/drawn_part.h"
#include "ui/layouts.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"

namespace
{

constexpr int TEXT_UNKNOWN_NPC_TEXT = 171;
constexpr int GUILD_NAME_CHOICES = 2;
constexpr Point LOWER_HALF{0, 170};

using DialogText = FixedText<512>;
using ChoiceText = FixedText<256>;

bool IsOffered(int choice)
{
    return g_awEventChoice[choice] != 0 && g_awEventChoice[choice] <= g_iNpcTextMaxId;
}

bool OffersAnyChoice(int choiceCount)
{
    for (int choice = 0; choice < choiceCount; ++choice)
    {
        if (IsOffered(choice))
            return true;
    }
    return false;
}

bool IsEventTextKnown()
{
    return g_wEventTextId <= g_iNpcTextMaxId;
}

// A text file older than the server's may lack what the server names. A dialog left with nothing to read or to
// answer closes itself with a word in the chat, since the player could neither walk on nor close it.
// False when it has closed.
bool KeepIfAnswerable(PanelId panel, bool answerable)
{
    if (answerable)
        return true;
    AddSystemMessage(TEXT_UNKNOWN_NPC_TEXT);
    if (panel != CnltAskGuildName) // it shows no NPC text of its own
        g_wEventTextId = NO_ID;
    ClosePanel(panel);
    return false;
}

void DrawChoiceDialog(PanelId panel, bool dimmed, const DialogText& text, int choiceCount)
{
    const PanelPainter paint(panel, dimmed);
    paint.Shadow(g_pDialogBackSprite);
    paint.Shadow(g_pDialogBackSprite, LOWER_HALF);
    paint.Sprite(g_pDialogBackSprite, {});
    paint.Sprite(g_pDialogBackSprite, LOWER_HALF);
    paint.Text(DIALOG_TEXT, text);

    for (int choice = 0; choice < choiceCount; ++choice)
    {
        if (!IsOffered(choice))
            continue;
        const DrawnEntry drawn(choice + 1);
        if (paint.State().m_iHover == choice + 1)
            paint.Sprite(g_pChoiceBarSprite, CHOICE_ROWS.Corner(choice));
        paint.Text(CHOICE_ROWS.Corner(choice) + Point{4, 3}, ChoiceText(NpcText(g_awEventChoice[choice])));
    }
}

void Answer(PanelId panel, int choice)
{
    ClosePanel(panel);
    SendNpcMenuChoice(choice);
}

void ClickChoiceDialog(PanelId panel, int choiceCount)
{
    const auto choice = PanelClick(panel).CellIn(CHOICE_ROWS);
    if (choice && *choice < choiceCount && IsOffered(*choice))
        Answer(panel, *choice);
}

} // namespace

void DrawEventMessagePanel(bool dimmed)
{
    if (!KeepIfAnswerable(CnltEventMessage, IsEventTextKnown()))
        return;

    const PanelPainter paint(CnltEventMessage, dimmed);
    paint.Frame(g_pDialogBackSprite);
    paint.Sprite(g_pOkButtonSprite, DIALOG_BUTTON);
    paint.Text(DIALOG_TEXT, DialogText(NpcText(g_wEventTextId)));
}

void OnClickEventMessagePanel()
{
    if (PanelClick(CnltEventMessage).In(ButtonRect(DIALOG_BUTTON)))
        Answer(CnltEventMessage, 0);
}

void DrawEventSelectPanel(bool dimmed)
{
    if (KeepIfAnswerable(CnltEventSelect, IsEventTextKnown() && OffersAnyChoice(CHOICE_ROWS.Count())))
        DrawChoiceDialog(CnltEventSelect, dimmed, NpcText(g_wEventTextId), CHOICE_ROWS.Count());
}

void OnClickEventSelectPanel()
{
    ClickChoiceDialog(CnltEventSelect, CHOICE_ROWS.Count());
}

void DrawAskGuildNamePanel(bool dimmed)
{
    if (KeepIfAnswerable(CnltAskGuildName, OffersAnyChoice(GUILD_NAME_CHOICES)))
        DrawChoiceDialog(CnltAskGuildName, dimmed, g_szAskGuildNameText, GUILD_NAME_CHOICES);
}

void OnClickAskGuildNamePanel()
{
    ClickChoiceDialog(CnltAskGuildName, GUILD_NAME_CHOICES);
}
