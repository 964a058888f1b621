// The panels' places and open states among the user's settings.
#include "common/format.h"
#include "common/registry.h"
#include "ui/mouse.h"
#include "ui/panel_table.h"

namespace
{

struct ScrollDefault
{
    PanelId id;
    int track;
    int range = 0;
};

constexpr ScrollDefault SCROLL_DEFAULTS[] = {
    {CnltSkill, 215},    {CnltItem, 62, 3},    {CnltTradeRight, 62, 3},   {CnltBuyMenu, 215},
    {CnltSellMenu, 215}, {CnltPartyInfo, 86},  {CnltItemDesc, 62},        {CnltComposite, 62, 3},
    {CnltBank, 215, 42}, {CnltGuildInfo, 219}, {CnltCompositeReport, 62},
};

// A saved position may lie off the screen, but not so far that sums with it overflow.
constexpr int POSITION_LIMIT = 1'000'000;

// Each panel's place and open state as last read or saved. A save writes only what has changed since, so that it keeps
// what another client on the machine saved meanwhile.
struct StoredPanel
{
    int x = 0;
    int y = 0;
    bool open = false;
};
std::array<StoredPanel, PANEL_COUNT> g_aStoredPanel;

FixedText<32> EntryName(int id, std::string_view suffix)
{
    return Format<32>("%s%s", g_aPanelInfo[id].name, suffix);
}

void MoveToDefaultPosition(PanelId id)
{
    g_aPanelState[id].m_iX = g_aPanelDefaultRect[id].x;
    g_aPanelState[id].m_iY = g_aPanelDefaultRect[id].y;
}

void LoadPanel(const RegistryKey& key, int id)
{
    PanelState& panel = g_aPanelState[id];
    if (g_abPanelSaveOpen[id])
        panel.m_bOpen = key.ReadRegistryDword(EntryName(id, "Open")) == 1;

    const auto x = key.ReadRegistryDword(EntryName(id, "X"), -POSITION_LIMIT, POSITION_LIMIT);
    const auto y = key.ReadRegistryDword(EntryName(id, "Y"), -POSITION_LIMIT, POSITION_LIMIT);
    if (x && y)
    {
        panel.m_iX = *x;
        panel.m_iY = *y;
    }
}

} // namespace

void LoadPanelLayout()
{
    g_aPanelState = {};
    ResetPanelStack();
    ResetPanelPositions();

    const RegistryKey key = OpenGameKey();
    for (int id = 0; id < PANEL_COUNT; ++id)
    {
        LoadPanel(key, id);
        const PanelState& panel = g_aPanelState[id];
        g_aStoredPanel[id] = {.x = panel.m_iX, .y = panel.m_iY, .open = panel.m_bOpen};
    }

    for (const auto& [id, track, range] : SCROLL_DEFAULTS)
    {
        g_aPanelState[id].m_iTrack = track;
        g_aPanelState[id].ResetScroll(range, 0);
    }
}

void SavePanelLayout()
{
    RegistryKey key = OpenGameKey();
    for (int id = 0; id < PANEL_COUNT; ++id)
    {
        const PanelState& panel = g_aPanelState[id];
        StoredPanel& stored = g_aStoredPanel[id];
        // The place goes whole: half of it beside the other half of another client's would put the panel elsewhere.
        if (panel.m_iX != stored.x || panel.m_iY != stored.y)
        {
            key.WriteRegistryDword(EntryName(id, "X"), stored.x = panel.m_iX);
            key.WriteRegistryDword(EntryName(id, "Y"), stored.y = panel.m_iY);
        }
        if (g_abPanelSaveOpen[id] && panel.m_bOpen != stored.open)
            key.WriteRegistryDword(EntryName(id, "Open"), stored.open = panel.m_bOpen);
    }
    key.Save();
}

void ResetPanelPositions()
{
    for (int id = 0; id < PANEL_COUNT; ++id)
        MoveToDefaultPosition(static_cast<PanelId>(id));
    LookUpHover();
}

void ResetPanelPosition(PanelId id)
{
    MoveToDefaultPosition(id);
    LookUpHover();
}
