/*
 * Holds two constant tables indexed by PanelId, through which the panel manager reaches each panel
 * without knowing its code. DrawOpenPanels and ClickPanel call the function pointers, PanelAt
 * takes the size and the optional shape test, and the layout code takes the default corner and the
 * name. Small adapters bring handlers with other signatures to the one the table needs. Rows must
 * stand in the order of the enum, since nothing but their position ties them to a panel.
 */
#include "ui/panel_table.h"

#include "ui/panels/panels.h"

namespace
{

// Fits a function that has no use for the argument into the table.
template <void (*function)()>
void Plain(bool)
{
    // The function is a template argument, so each use becomes a function of its own whose address
    // fits the table's pointer. The dropped flag is the dimming for a drawer and the double click
    // for a click handler, which can still ask IsSecondPress.
    function();
}

// The two halves of a trade are bright and dim together.
void DrawTradePanels(bool)
{
    // The argument would dim the lower half, because the upper one lies above it on the stack.
    // With CnltTradeRight on top, both halves are bright; with another panel on top, both are dim.
    // Reading the top needs a stack that is not empty, which holds while DrawOpenPanels draws an
    // open panel.
    const bool dimmed = !TRADE_PANELS.Holds(PanelStack().back());
    DrawTradeLeftPanel(dimmed);
    DrawTradeRightPanel(dimmed);
}

} // namespace

// The corner is just a starting place, replaced by a saved or dragged one, but width and height
// stay in force: PanelAt lays them at the panel's current origin. CnltItem thus starts at y 184
// and reaches down to 356. A forgotten row would still compile, shifting those after it and
// leaving zeros in the last.
const std::array<PanelRect, PANEL_COUNT> g_aPanelDefaultRect{{
    {0, 0, 0, 0},         // CnltNone
    {255, 181, 289, 180}, // CnltMain
    {0, 465, 449, 134},   // CnltChatLog
    {482, 447, 318, 40},  // CnltShortCut
    {0, 3, 259, 172},     // CnltState
    {0, 3, 259, 330},     // CnltSkill
    {510, 184, 259, 172}, // CnltItem
    {510, 3, 259, 172},   // CnltEQ
    {0, 3, 257, 328},     // CnltTradeLeft
    {510, 184, 259, 172}, // CnltTradeRight
    {0, 3, 257, 328},     // CnltBuyMenu
    {0, 3, 257, 328},     // CnltSellMenu
    {0, 183, 257, 170},   // CnltStore
    {255, 181, 257, 170}, // CnltEventMessage
    {255, 144, 257, 340}, // CnltEventSelect
    {0, 3, 259, 172},     // CnltPlayerInfo
    {418, 292, 259, 172}, // CnltPartyInfo
    {418, 292, 257, 170}, // CnltInviteParty
    {418, 292, 257, 170}, // CnltInviteGuild
    {418, 292, 257, 170}, // CnltInviteTrade
    {245, 310, 257, 170}, // CnltItemDesc
    {0, 3, 516, 328},     // CnltComposite
    {245, 310, 257, 170}, // CnltCompositeReport
    {617, 365, 153, 77},  // CnltAskDragAmount
    {220, 3, 257, 328},   // CnltBank
    {255, 181, 257, 170}, // CnltErrorMessage
    {324, 210, 153, 77},  // CnltGameOption
    {418, 292, 257, 170}, // CnltInvitePtBattle
    {255, 144, 257, 340}, // CnltAskGuildName
    {0, 3, 261, 332},     // CnltGuildInfo
    {220, 3, 257, 328},   // CnltPersonalSell
    {0, 3, 257, 328},     // CnltBuyPersonalSell
}};

// The names are part of the saved layout: CnltItem keeps its place under CnltItemX and CnltItemY,
// so a renamed row no longer finds its old entries. A null drawer is skipped, and a null click
// handler leaves a press that just raises the panel. Without a fourth entry the whole rectangle
// takes the cursor; where that test says no, PanelAt keeps the panel found beneath.
const std::array<PanelInfo, PANEL_COUNT> g_aPanelInfo{{
    {"CnltNone", nullptr, nullptr},
    {"CnltMain", nullptr, Plain<OnClickMainBar>},
    {"CnltChatLog", nullptr, Plain<OnClickChatLog>},
    {"CnltShortCut", Plain<DrawShortCutPanel>, OnClickShortCutPanel},
    {"CnltState", DrawStatePanel, Plain<OnClickStatePanel>},
    {"CnltSkill", DrawSkillPanel, OnClickSkillPanel},
    {"CnltItem", DrawItemPanel, OnClickItemPanel},
    {"CnltEQ", DrawEquipPanel, Plain<OnClickEquipPanel>},
    {"CnltTradeLeft", DrawTradePanels, Plain<OnClickTradeLeftPanel>},
    {"CnltTradeRight", DrawTradePanels, Plain<OnClickTradeRightPanel>},
    {"CnltBuyMenu", DrawBuyMenuPanel, Plain<OnClickBuyMenuPanel>},
    {"CnltSellMenu", DrawSellMenuPanel, Plain<OnClickSellMenuPanel>},
    {"CnltStore", DrawStorePanel, Plain<OnClickStorePanel>},
    {"CnltEventMessage", DrawEventMessagePanel, Plain<OnClickEventMessagePanel>},
    {"CnltEventSelect", DrawEventSelectPanel, Plain<OnClickEventSelectPanel>},
    {"CnltPlayerInfo", DrawPlayerInfoPanel, Plain<OnClickPlayerInfoPanel>},
    {"CnltPartyInfo", DrawPartyInfoPanel, OnClickPartyInfoPanel},
    {"CnltInviteParty", DrawInvitePartyPanel, Plain<OnClickInvitePartyPanel>},
    {"CnltInviteGuild", DrawInviteGuildPanel, Plain<OnClickInviteGuildPanel>},
    {"CnltInviteTrade", DrawInviteTradePanel, Plain<OnClickInviteTradePanel>},
    {"CnltItemDesc", DrawItemDescPanel, Plain<OnClickItemDescPanel>},
    {"CnltComposite", DrawCompositePanel, Plain<OnClickCompositePanel>, CompositePanelHolds},
    {"CnltCompositeReport", DrawCompositeReportPanel, Plain<OnClickCompositeReportPanel>},
    {"CnltAskDragAmount", DrawAskDragAmountPanel, Plain<OnClickAskDragAmountPanel>},
    {"CnltBank", DrawBankPanel, Plain<OnClickBankPanel>},
    {"CnltErrorMessage", DrawErrorMessagePanel, Plain<OnClickErrorMessagePanel>},
    {"CnltGameOption", DrawGameOptionPanel, Plain<OnClickGameOptionPanel>},
    {"CnltInvitePtBattle", DrawInvitePtBattlePanel, Plain<OnClickInvitePtBattlePanel>},
    {"CnltAskGuildName", DrawAskGuildNamePanel, Plain<OnClickAskGuildNamePanel>},
    {"CnltGuildInfo", DrawGuildInfoPanel, Plain<OnClickGuildInfoPanel>},
    {"CnltPersonalSell", DrawPersonalSellPanel, Plain<OnClickPersonalSellPanel>},
    {"CnltBuyPersonalSell", DrawBuyPersonalSellPanel, Plain<OnClickBuyPersonalSellPanel>},
}};
