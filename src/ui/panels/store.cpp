// The menu of an NPC's store.
#include "common/message_text.h"
#include "net/requests.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"
#include "ui/widgets.h"

namespace
{

constexpr int TEXT_STORE_GREETING = 170;

struct StoreButton
{
    Rect rect;
    int choice;
};

// DrawStorePanel paints no sprites for these buttons, so the rects have to match the frame
// picture.
constexpr StoreButton BUTTONS[] = {{{102, 138, 146, 152}, 1}, {{150, 135, 190, 152}, 2}, {{194, 138, 237, 152}, 5}};

} // namespace

void DrawStorePanel(bool dimmed)
{
    const PanelPainter paint(CnltStore, dimmed);
    paint.Frame(g_pStoreBackSprite);
    paint.CentredText({128, 68}, MessageText(TEXT_STORE_GREETING));
}

void OnClickStorePanel()
{
    const PanelClick click(CnltStore);
    for (const StoreButton& button : BUTTONS)
    {
        // The rects leave gaps between them (x 146 to 150 and 190 to 194), so one click sends at
        // most one choice.
        if (click.CloseButton(button.rect))
            SendNpcMenuChoice(button.choice);
    }
}
