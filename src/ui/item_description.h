// The description of an item or a skill that a right press asks for.
#pragma once

#include "common/fixed_text.h"
#include "ui/panel_manager.h"

// The panel whose entry is described. With CnltNone the description panel closes in the next frame.
inline PanelId g_iItemDescPanel = CnltNone;

inline FixedText<2048> g_ItemDescText;
inline int g_nItemDescLines = 0;

// Opens the panel on the two texts joined.
void ShowItemDescription(std::string_view text, std::string_view moreText = {});

// Leaves the panel blank while the next description is on its way.
void ClearItemDescription();

// Asks for the description of the hovered panel's entry under the cursor, if there is one.
void DescribeEntryUnderCursor();
