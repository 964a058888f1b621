// The drawer and the click handler of every panel. A handler finds the cursor in CursorPos().
#pragma once

#include "platform/types.h"

void OnClickMainBar();

void DrawChatArea();
void OnClickChatLog();

// Where the chat area is drawn: its background along the bottom of the picture, from its top edge down, and the rows
// raised above the background, which begin a few pixels from the picture's left edge.
bool IsChatAreaAt(Point point);

void DrawShortCutPanel();
void OnClickShortCutPanel(bool doubleClick);

void DrawStatePanel(bool dimmed);
void OnClickStatePanel();

void DrawSkillPanel(bool dimmed);
void OnClickSkillPanel(bool doubleClick);

void DrawItemPanel(bool dimmed);
void OnClickItemPanel(bool doubleClick);

void DrawEquipPanel(bool dimmed);
void OnClickEquipPanel();

void DrawItemDescPanel(bool dimmed);
void OnClickItemDescPanel();

void DrawAskDragAmountPanel(bool dimmed);
void OnClickAskDragAmountPanel();

void DrawTradeLeftPanel(bool dimmed);
void OnClickTradeLeftPanel();

void DrawTradeRightPanel(bool dimmed);
void OnClickTradeRightPanel();

void DrawBuyMenuPanel(bool dimmed);
void OnClickBuyMenuPanel();

void DrawSellMenuPanel(bool dimmed);
void OnClickSellMenuPanel();

void DrawStorePanel(bool dimmed);
void OnClickStorePanel();

void DrawPlayerInfoPanel(bool dimmed);
void OnClickPlayerInfoPanel();

void DrawPartyInfoPanel(bool dimmed);
void OnClickPartyInfoPanel(bool doubleClick);

void DrawGuildInfoPanel(bool dimmed);
void OnClickGuildInfoPanel();

void DrawInvitePartyPanel(bool dimmed);
void OnClickInvitePartyPanel();

void DrawInviteGuildPanel(bool dimmed);
void OnClickInviteGuildPanel();

void DrawInviteTradePanel(bool dimmed);
void OnClickInviteTradePanel();

void DrawInvitePtBattlePanel(bool dimmed);
void OnClickInvitePtBattlePanel();

void DrawBankPanel(bool dimmed);
void OnClickBankPanel();

void DrawPersonalSellPanel(bool dimmed);
void OnClickPersonalSellPanel();

void DrawBuyPersonalSellPanel(bool dimmed);
void OnClickBuyPersonalSellPanel();

void DrawCompositePanel(bool dimmed);
// The list on the left and the bag at the top right; nothing below the bag.
bool CompositePanelHolds(Point offset);
void OnClickCompositePanel();

void DrawCompositeReportPanel(bool dimmed);
void OnClickCompositeReportPanel();

void DrawEventMessagePanel(bool dimmed);
void OnClickEventMessagePanel();

void DrawEventSelectPanel(bool dimmed);
void OnClickEventSelectPanel();

void DrawAskGuildNamePanel(bool dimmed);
void OnClickAskGuildNamePanel();

void DrawErrorMessagePanel(bool dimmed);
void OnClickErrorMessagePanel();

void DrawGameOptionPanel(bool dimmed);
void OnClickGameOptionPanel();
