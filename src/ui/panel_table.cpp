#include "ui/panel_table.h"

#include "ui/panels/panels.h"

namespace
{

using enum PanelKind;

// Fits a function that has no use for the argument into the table.
template <void (*function)()>
void Plain(bool)
{
    function();
}

// The two halves of a trade are bright and dim together.
void DrawTradePanels(bool)
{
    const PanelId top = PanelStack().back();
    const bool dimmed = top != CnltTradeLeft && top != CnltTradeRight;
    DrawTradeLeftPanel(dimmed);
    DrawTradeRightPanel(dimmed);
}

} // namespace

const std::array<PanelInfo, PANEL_COUNT> g_aPanelInfo{{
    {"CnltNone", {0, 0}, {0, 0}, Passing, nullptr, nullptr},
    {"CnltMain", {255, 181}, {289, 180}, Pinned, nullptr, Plain<OnClickMainBar>},
    {"CnltChatLog", {0, 465}, {449, 134}, Pinned, nullptr, Plain<OnClickChatLog>},
    {"CnltShortCut", {482, 447}, {318, 40}, Bar, Plain<DrawShortCutPanel>, OnClickShortCutPanel},
    {"CnltState", {0, 3}, {259, 172}, Remembered, DrawStatePanel, Plain<OnClickStatePanel>},
    {"CnltSkill", {0, 3}, {259, 330}, Remembered, DrawSkillPanel, OnClickSkillPanel},
    {"CnltItem", {510, 184}, {259, 172}, Remembered, DrawItemPanel, OnClickItemPanel},
    {"CnltEQ", {510, 3}, {259, 172}, Remembered, DrawEquipPanel, Plain<OnClickEquipPanel>},
    {"CnltTradeLeft", {0, 3}, {257, 328}, Pinned, DrawTradePanels, Plain<OnClickTradeLeftPanel>},
    {"CnltTradeRight", {510, 184}, {259, 172}, Pinned, DrawTradePanels, Plain<OnClickTradeRightPanel>},
    {"CnltBuyMenu", {0, 3}, {257, 328}, Passing, DrawBuyMenuPanel, Plain<OnClickBuyMenuPanel>},
    {"CnltSellMenu", {0, 3}, {257, 328}, Passing, DrawSellMenuPanel, Plain<OnClickSellMenuPanel>},
    {"CnltStore", {0, 183}, {257, 170}, Pinned, DrawStorePanel, Plain<OnClickStorePanel>},
    {"CnltEventMessage", {255, 181}, {257, 170}, Pinned, DrawEventMessagePanel, Plain<OnClickEventMessagePanel>},
    {"CnltEventSelect", {255, 144}, {257, 340}, Pinned, DrawEventSelectPanel, Plain<OnClickEventSelectPanel>},
    {"CnltPlayerInfo", {0, 3}, {259, 172}, Passing, DrawPlayerInfoPanel, Plain<OnClickPlayerInfoPanel>},
    {"CnltPartyInfo", {418, 292}, {259, 172}, Remembered, DrawPartyInfoPanel, OnClickPartyInfoPanel},
    {"CnltInviteParty", {418, 292}, {257, 170}, Passing, DrawInvitePartyPanel, Plain<OnClickInvitePartyPanel>},
    {"CnltInviteGuild", {418, 292}, {257, 170}, Passing, DrawInviteGuildPanel, Plain<OnClickInviteGuildPanel>},
    {"CnltInviteTrade", {418, 292}, {257, 170}, Passing, DrawInviteTradePanel, Plain<OnClickInviteTradePanel>},
    {"CnltItemDesc", {245, 310}, {257, 170}, Passing, DrawItemDescPanel, Plain<OnClickItemDescPanel>},
    {"CnltComposite", {0, 3}, {516, 328}, Passing, DrawCompositePanel, Plain<OnClickCompositePanel>},
    {"CnltCompositeReport", {245, 310}, {257, 170}, Passing, DrawCompositeReportPanel, Plain<OnClickCompositeReportPanel>},
    {"CnltAskDragAmount", {617, 365}, {153, 77}, Passing, DrawAskDragAmountPanel, Plain<OnClickAskDragAmountPanel>},
    {"CnltBank", {220, 3}, {257, 328}, Pinned, DrawBankPanel, Plain<OnClickBankPanel>},
    {"CnltErrorMessage", {255, 181}, {257, 170}, Pinned, DrawErrorMessagePanel, Plain<OnClickErrorMessagePanel>},
    {"CnltGameOption", {324, 210}, {153, 77}, Passing, DrawGameOptionPanel, Plain<OnClickGameOptionPanel>},
    {"CnltInvitePtBattle", {418, 292}, {257, 170}, Passing, DrawInvitePtBattlePanel, Plain<OnClickInvitePtBattlePanel>},
    {"CnltAskGuildName", {255, 144}, {257, 340}, Pinned, DrawAskGuildNamePanel, Plain<OnClickAskGuildNamePanel>},
    {"CnltGuildInfo", {0, 3}, {261, 332}, Passing, DrawGuildInfoPanel, Plain<OnClickGuildInfoPanel>},
    {"CnltPersonalSell", {220, 3}, {257, 328}, Pinned, DrawPersonalSellPanel, Plain<OnClickPersonalSellPanel>},
    {"CnltBuyPersonalSell", {0, 3}, {257, 328}, Pinned, DrawBuyPersonalSellPanel, Plain<OnClickBuyPersonalSellPanel>},
}};
