// Every 2D image of the interface and the front end. The sprites exist from CreateUiSprites to DestroyUiSprites; a
// drawer binds the texture that they are cut from.
#pragma once

#include "render/sprite2d.h"
#include "render/texture_manager.h"

#include <array>

inline int g_iMouseTexture = NO_TEXTURE;
inline int g_iSystemImeTexture = NO_TEXTURE;
inline int g_iInterFaceTexture = NO_TEXTURE;

// Loaded with the common sprite assets.
inline int g_iItemTexture = NO_TEXTURE;
inline int g_iSkillTexture = NO_TEXTURE;
inline int g_iExtEffectTexture = NO_TEXTURE;
inline int g_iEffectTexture = NO_TEXTURE;

// Loaded by the screens that show them.
inline int g_iBackgroundTexture = NO_TEXTURE;
inline int g_iLoginDialogTexture = NO_TEXTURE;
inline int g_iAllClassTexture = NO_TEXTURE;
inline int g_iLoadingWallpaperTexture = NO_TEXTURE;

constexpr int CURSOR_CELL_COUNT = 32;
constexpr int ITEM_ICON_COUNT = 1050;

void CreateUiSprites();
void InitItemIconSprites();
void DestroyUiSprites();

// Loads the cursor, input-method and interface textures.
void LoadInterfaceTextures();

// Null for an icon number outside the item texture.
Sprite2D* ItemIconSprite(int icon);

// g_pDynamicIconSprite, cut to the skill's cell of the skill texture; null for a code that has no cell.
Sprite2D* SkillIconSprite(int skillCode);

// Draws a cell of the cursor texture with its top-left corner there, over its shadow. Nothing for a cell it lacks.
void DrawCursorCell(int cell, Point pos);

// An empty quad: drawing it only sets the states of a 2D draw.
inline Sprite2D* g_pNullSprite;

// Entry 2k is the shadow of cell k, entry 2k + 1 the cursor itself.
inline std::array<Sprite2D*, 2 * CURSOR_CELL_COUNT> g_apCursorSprite;
extern std::array<Sprite2D*, ITEM_ICON_COUNT> g_apItemIconSprite;
inline std::array<Sprite2D*, 16> g_apStatusIconSprite;
inline std::array<Sprite2D*, 12> g_apMiniMapMarkerSprite;

// Whole pictures
inline Sprite2D* g_pFullScreenBackSprite;
inline Sprite2D* g_pLoadingBackSprite;
inline Sprite2D* g_pMiniMapSprite;

// Behind speech and notices; cut from the ExtEffect texture.
inline Sprite2D* g_pBalloonSprite;

// Their drawers set the source before each draw.
inline Sprite2D* g_pDynamicIconSprite;
inline Sprite2D* g_pFrontEndDynamicSprite;

// Main bar and chat area
inline Sprite2D* g_pMainBarSprite;
inline Sprite2D* g_pHpGaugeSprite;
inline Sprite2D* g_pMpGaugeSprite;
inline Sprite2D* g_pStGaugeSprite;
inline Sprite2D* g_pExpGaugeSprite;
inline Sprite2D* g_pStateButtonLitSprite;
inline Sprite2D* g_pEquipButtonLitSprite;
inline Sprite2D* g_pItemButtonLitSprite;
inline Sprite2D* g_pSkillButtonLitSprite;
inline Sprite2D* g_pPartyButtonLitSprite;
inline Sprite2D* g_pOptionButtonLitSprite;
inline Sprite2D* g_pChatBackSprite;
inline Sprite2D* g_pChatMoreLinesSprite;
inline Sprite2D* g_pChatFewerLinesSprite;
inline Sprite2D* g_pChatRowBackSprite;
inline Sprite2D* g_pChatTopEdgeSprite;
inline Sprite2D* g_pChatScrollUpSprite;
inline Sprite2D* g_pChatScrollDownSprite;
inline Sprite2D* g_pChatTrackSprite;
inline Sprite2D* g_pChatThumbSprite;

// Loading bar, minimap marks and marks over actors
inline Sprite2D* g_pLoadingBarFrameSprite;
inline Sprite2D* g_pLoadingBarSprite;
inline Sprite2D* g_pMiniMapArrowSprite;
inline Sprite2D* g_pMiniMapPointSprite;
inline Sprite2D* g_pHpBarFrameSprite;
inline Sprite2D* g_pHpBarSpriteA;
inline Sprite2D* g_pHpBarSpriteB;
inline Sprite2D* g_pHpBarSpriteC;
inline Sprite2D* g_pHpBarSpriteD;
inline Sprite2D* g_pWorldMarkSprite;

// Parts that several panels share
inline Sprite2D* g_pDialogBackSprite;
inline Sprite2D* g_pListBackSprite;
inline Sprite2D* g_pCloseButtonSprite;
inline Sprite2D* g_pScrollUpSprite;
inline Sprite2D* g_pScrollUpPressedSprite;
inline Sprite2D* g_pScrollDownSprite;
inline Sprite2D* g_pScrollDownPressedSprite;
inline Sprite2D* g_pScrollThumbSprite;
inline Sprite2D* g_pScrollTrackShortSprite;
inline Sprite2D* g_pScrollTrackMidSprite;
inline Sprite2D* g_pScrollTrackLongSprite;
inline Sprite2D* g_pSpinUpSprite;
inline Sprite2D* g_pSpinUpPressedSprite;
inline Sprite2D* g_pSpinDownSprite;
inline Sprite2D* g_pSpinDownPressedSprite;
inline Sprite2D* g_pButtonSpriteA;
inline Sprite2D* g_pOkButtonSprite;
inline Sprite2D* g_pCancelButtonSprite;
inline Sprite2D* g_pTotalBoxSprite;
inline Sprite2D* g_pListHeaderSprite;
inline Sprite2D* g_pChoiceBarSprite;
inline Sprite2D* g_pRowBarSprite;

// Parts of single panels
inline Sprite2D* g_pShortCutBackSprite;
inline Sprite2D* g_pStateBackSprite;
inline Sprite2D* g_pSkillTitleSprite;
inline Sprite2D* g_pSkillHeaderSprite;
inline Sprite2D* g_pItemBackSprite;
inline Sprite2D* g_pBagTab1Sprite;
inline Sprite2D* g_pBagTab2Sprite;
inline Sprite2D* g_pBagTab3Sprite;
inline Sprite2D* g_pEquipBackSprite;
inline Sprite2D* g_pEquipTitleSprite;
inline Sprite2D* g_pTradeBackSprite;
inline Sprite2D* g_pBuyTitleSprite;
inline Sprite2D* g_pBuyTagSprite;
inline Sprite2D* g_pSellTitleSprite;
inline Sprite2D* g_pSellTagSprite;
inline Sprite2D* g_pShopTagSprite;
inline Sprite2D* g_pCompositeButtonSprite;
inline Sprite2D* g_pCellMarkSprite;
inline Sprite2D* g_pStoreBackSprite;
inline Sprite2D* g_pPlayerInfoBackSprite;
inline Sprite2D* g_pPartyBackSprite;
inline Sprite2D* g_pFriendTabSprite;
inline Sprite2D* g_pPartyTabSprite;
inline Sprite2D* g_pFriendTitleSprite;
inline Sprite2D* g_pPartyTitleSprite;
inline Sprite2D* g_pPartyButtonSprite1;
inline Sprite2D* g_pPartyButtonSprite2;
inline Sprite2D* g_pPartyButtonSprite3;
inline Sprite2D* g_pFriendButtonSprite1;
inline Sprite2D* g_pFriendButtonSprite2;
inline Sprite2D* g_pFriendButtonSprite3;
inline Sprite2D* g_pPartyFrameSprite;
inline Sprite2D* g_pPartyMarkSprite;
inline Sprite2D* g_pFriendRowMarkSprite;
inline Sprite2D* g_pPartyRowMarkSprite;
inline Sprite2D* g_pAmountBoxBackSprite;
inline Sprite2D* g_pGameOptionBackSprite;
inline Sprite2D* g_pMenuBarSprite;
inline Sprite2D* g_pGuildBackSprite;
inline Sprite2D* g_pGuildButtonSpriteA;
inline Sprite2D* g_pGuildButtonSpriteB;
inline Sprite2D* g_pGuildButtonSpriteC;

// Input-method boxes
inline Sprite2D* g_pImeLeftSprite;
inline Sprite2D* g_pImeMiddleSprite;
inline Sprite2D* g_pImeRightSprite;
inline Sprite2D* g_pImeCandLeftSprite;
inline Sprite2D* g_pImeCandMiddleSprite;
inline Sprite2D* g_pImeCandRightSprite;

// Front-end dialogs
inline Sprite2D* g_pLoginDialogSprite;
inline Sprite2D* g_pKeepIdCheckSprite;
inline Sprite2D* g_pFrontDialogSprite;
inline Sprite2D* g_pFrontOkSprite;
inline Sprite2D* g_pFrontCancelSprite;
inline Sprite2D* g_pOkCancelSprite;
inline Sprite2D* g_pServerListTitleSprite;
inline Sprite2D* g_pServerRowDotSprite;
inline Sprite2D* g_pServerListTrackSprite;
inline Sprite2D* g_pServerListThumbSprite;
inline Sprite2D* g_pServerListUpSprite;
inline Sprite2D* g_pServerListDownSprite;
inline Sprite2D* g_pCharSelectDialogSprite;
inline Sprite2D* g_pCharDeleteSprite;
inline Sprite2D* g_pCharSlotFrameSprite;
inline Sprite2D* g_pCharCreateDialogSprite;
inline Sprite2D* g_pMaleSignSprite;
inline Sprite2D* g_pFemaleSignSprite;
inline Sprite2D* g_pMinusPressedSprite;
inline Sprite2D* g_pPlusPressedSprite;
inline Sprite2D* g_pColourPressedSprite;
inline std::array<Sprite2D*, 5> g_apRaceLabelSprite;

// By job; entry 0 is blank.
using JobLabelSprites = std::array<Sprite2D*, 7>;
inline JobLabelSprites g_apJobLabelSprite;
inline JobLabelSprites g_apJobLabelDimSprite;
inline JobLabelSprites g_apJobLabelLitSprite;
