// The guild's members, and six actions of which three are the leader's.
#include "ui/panels/guild_panel.h"

#include "common/guild.h"
#include "net/requests.h"
#include "ui/drawn_part.h"
#include "ui/layouts.h"
#include "ui/panels/member_list.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"

namespace
{

constexpr MemberList LIST{
    .panel = CnltGuildInfo,
    .rows = GUILD_INFO_ROWS,
    .scroll = {.track = Track::Long, .x = 185, .trackY = 65, .thumbY = 65, .upY = 58, .downY = 307}};

// What follows a press once its request is sent. Close drops the selection too, as Press deselects
// for everything but Stay.
enum class Then
{
    Stay,
    Deselect,
    Close,
};

struct GuildButton
{
    Point at;
    // The address of the sprite pointer rather than its value, so that the table can be constexpr
    // and the sprite is read when drawn. Null means the button is for every member.
    Sprite2D** cover; // hides a button of the leader's from the other members
    void (*send)();
    Then then;
};

// The lambdas read the selected member at the press, not when the table is made.
constexpr GuildButton BUTTONS[] = {
    {{199, 62}, &g_pGuildButtonSpriteA, [] { SendGuildRequest140(g_iSelectedGuildMember); }, Then::Deselect},
    {{199, 87}, nullptr, SendGuildRequest141, Then::Stay},
    {{199, 112}, nullptr, SendGuildRequest142, Then::Stay},
    {{199, 237}, nullptr, SendGuildRequest143, Then::Close},
    {{199, 262}, &g_pGuildButtonSpriteB, [] { SendGuildRequest144(g_iSelectedGuildMember); }, Then::Deselect},
    {{199, 287}, &g_pGuildButtonSpriteC, SendGuildRequest145, Then::Close},
};

bool IsCovered(const GuildButton& button)
{
    return button.cover && !g_Guild.isLeader;
}

void Press(const GuildButton& button)
{
    // The request goes out first, because two of the senders read the selection that the next
    // lines clear.
    button.send();
    if (button.then != Then::Stay)
        g_iSelectedGuildMember = -1;
    if (button.then == Then::Close)
        ClosePanel(CnltGuildInfo);
}

} // namespace

void FitGuildScroll()
{
    // This may change g_iSelectedGuildMember and g_nGuildListRows, which are passed by reference.
    LIST.FitNewList(g_Guild.memberCount, g_nGuildListRows, g_iSelectedGuildMember);
}

void DrawGuildInfoPanel(bool dimmed)
{
    const PanelPainter paint(CnltGuildInfo, dimmed);
    paint.Frame(g_pGuildBackSprite);
    for (const GuildButton& button : BUTTONS)
    {
        if (IsCovered(button))
            paint.Sprite(*button.cover, button.at);
    }
    paint.Text({62, 22}, g_Guild.name);
    // The second line names whoever stands in entry 0 of the list.
    paint.Text({62, 42}, g_Guild.members.front().name);

    LIST.Draw(paint, g_Guild.memberCount, g_iSelectedGuildMember);
    for (int entry = LIST.FirstShown(); entry < LIST.EndShown(g_Guild.memberCount); ++entry)
    {
        // An unused entry is skipped but keeps its row, so rows and indices stay in step for
        // clicks.
        if (const GuildMember& member = g_Guild.members[entry]; member.used)
        {
            const DrawnEntry drawn(entry);
            paint.Text(Point{25, 62} + LIST.OffsetOf(entry), MemberLabel(member.name, member.level, member.job),
                       member.online ? ONLINE_COLOUR : OFFLINE_COLOUR);
        }
    }
}

void OnClickGuildInfoPanel()
{
    const PanelClick click(CnltGuildInfo);
    if (click.CloseButton(CLOSE_BUTTON))
        return;

    for (const GuildButton& button : BUTTONS)
    {
        // With no members listed no button works, and a covered one never takes the press.
        if (g_Guild.memberCount > 0 && !IsCovered(button) && click.In(ButtonRect(button.at)))
        {
            // A second press is swallowed instead of being sent twice; the return keeps it from
            // reaching the list and clearing the selection.
            if (!click.SecondPress())
                Press(button);
            return;
        }
    }
    const int entry = LIST.Click(click, g_Guild.memberCount);
    // The index is tested before the member is read, since Click returns -1 for no entry. A press
    // that hits no used entry deselects.
    g_iSelectedGuildMember = entry >= 0 && g_Guild.members[entry].used ? entry : -1;
}
