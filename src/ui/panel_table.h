// What is fixed about each panel.
#pragma once

#include "ui/panel_manager.h"

#include <string_view>

enum class PanelKind
{
    Passing,    // closes with all the others
    Remembered, // as Passing, and is open again at the next world entry
    Pinned,     // closes only by its own buttons or by the server
    Bar,        // both remembered and pinned
};

struct PanelInfo
{
    std::string_view name;
    Point defaultPos;
    Point size;
    PanelKind kind = PanelKind::Passing;
    void (*draw)(bool dimmed) = nullptr;
    void (*click)(bool doubleClick) = nullptr;

    constexpr bool IsRemembered() const { return kind == PanelKind::Remembered || kind == PanelKind::Bar; }
    constexpr bool IsPinned() const { return kind == PanelKind::Pinned || kind == PanelKind::Bar; }
};

extern const std::array<PanelInfo, PANEL_COUNT> g_aPanelInfo;
