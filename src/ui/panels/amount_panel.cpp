// The box that asks how many pieces to move, or at what price to sell them.
#include "app/input/text_input.h"
#include "common/format.h"
#include "common/message_text.h"
#include "ui/drag_drop.h"
#include "ui/drop_rules.h"
#include "ui/panels/panels.h"
#include "ui/ui_sprites.h"
#include "ui/widgets.h"

namespace
{

constexpr int TEXT_HOW_MANY = 175;
constexpr int TEXT_WHAT_PRICE = 807;

constexpr Point PROMPT{20, 14};
constexpr Point AMOUNT{20, 29};
constexpr Rect OK{40, 43, 88, 63};
constexpr Rect CANCEL{90, 43, 137, 63};
constexpr Rect CLOSE{141, 4, 147, 10};

} // namespace

void DrawAskDragAmountPanel(bool dimmed)
{
    // The trade may have ended, or the shop been given up, while the box asked.
    if (!CanMakePendingMove())
    {
        ForgetPendingMove();
        ClosePanel(CnltAskDragAmount);
        return;
    }

    const PanelPainter paint(CnltAskDragAmount, dimmed);
    paint.Frame(g_pAmountBoxBackSprite);
    if (g_iMoveTargetPanel == CnltPersonalSell)
        paint.Text(PROMPT, MessageText(TEXT_WHAT_PRICE), g_dwTextColour);
    else
        paint.Text(PROMPT, Format(MessageText(TEXT_HOW_MANY), PendingMoveMaximum()), g_dwTextColour);
    paint.Text(AMOUNT, TextInputView(TEXT_INPUT_AMOUNT));
}

void OnClickAskDragAmountPanel()
{
    const PanelClick click(CnltAskDragAmount);
    if (click.In(OK))
        ConfirmDragAmount();
    else if (click.CloseButton(CANCEL) || click.CloseButton(CLOSE))
        ForgetPendingMove();
}
