/*
 * Shows an item's description in a dialog with scrolling lines, and closes itself at the next draw
 * once g_iItemDescPanel is CnltNone.
 */
#include "ui/item_description.h"
#include "ui/layouts.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"

void DrawItemDescPanel(bool dimmed)
{
    if (g_iItemDescPanel == CnltNone)
    {
        ClosePanel(CnltItemDesc);
        return;
    }

    const PanelPainter paint(CnltItemDesc, dimmed);
    paint.Frame(g_pDialogBackSprite);
    paint.Sprite(g_pOkButtonSprite, DIALOG_BUTTON);
    paint.DialogLines(g_ItemDescText, g_nItemDescLines);
}

void OnClickItemDescPanel()
{
    const PanelClick click(CnltItemDesc);
    // The lines get only a press that did not close the dialog.
    if (!click.CloseButton(ButtonRect(DIALOG_BUTTON)))
        click.DialogLines(g_nItemDescLines);
}
