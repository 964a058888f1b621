// What is fixed about each panel.
#pragma once

#include "ui/panel_manager.h"

#include <string_view>

struct PanelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct PanelInfo
{
    std::string_view name;
    void (*draw)(bool dimmed) = nullptr;
    void (*click)(bool doubleClick) = nullptr;
    // For a panel that draws less than its rectangle: whether it draws at that offset from its corner.
    bool (*holds)(Point offset) = nullptr;
};

extern const std::array<PanelRect, PANEL_COUNT> g_aPanelDefaultRect;
extern const std::array<PanelInfo, PANEL_COUNT> g_aPanelInfo;

// By panel: whether it is one of those.
constexpr std::array<bool, PANEL_COUNT> PanelSet(std::initializer_list<PanelId> ids)
{
    std::array<bool, PANEL_COUNT> set{};
    for (const PanelId id : ids)
        set[id] = true;
    return set;
}

// Two panels that are drawn as one, the lower beneath the upper. They are raised together, so that the one that takes a
// click is the one drawn there.
struct PanelPair
{
    PanelId lower;
    PanelId upper;

    constexpr bool Holds(PanelId id) const { return id == lower || id == upper; }
};

constexpr PanelPair TRADE_PANELS{CnltTradeLeft, CnltTradeRight};

// These are open again at the next world entry.
constexpr auto g_abPanelSaveOpen = PanelSet({CnltShortCut, CnltState, CnltSkill, CnltItem, CnltEQ, CnltPartyInfo});
