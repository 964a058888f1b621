// The canned answers about items: moving, using, dropping, buying, selling, banking and trading them.
#include "sample/server/protocol.h"
#include "sample/server/visit.h"

#include <algorithm>
#include <utility>

namespace sample
{
namespace
{

// The client's numbers for the panels that items lie in.
enum Panel
{
    GROUND = 0,
    BAG = 6,
    WORN = 7,
    // It has no rows behind it: Describe answers it from PARTNER_GOODS before RowOf would take it
    // for the stall's goods.
    PARTNER_OFFER = 8,
    SELL_LIST = 11,
    BANK = 24,
};

enum ServerMessage
{
    CLEAR_TARGET = 235,
    CLOSE_BANK = 271,
    OPEN_COMBINING = 275,
    START_TRADE = 323,
    END_TRADE = 324,
};

constexpr int HELMET_ROW = 0;
constexpr int WEAPON_ROW = 8;
constexpr int MAX_STACK = 99;
constexpr int GROUND_ID_COUNT = 100;
constexpr Stack PARTNER_GOODS{GEM, 1};
constexpr int PARTNER_MONEY = 250;

// Takes at most that many off the row.
Stack Take(Stack& row, int count)
{
    // A row of 3 asked for 5 gives 3 and drops to a count of 0, which marks it free. Its item
    // number stays behind, so readers must check the count first.
    const Stack taken{row.item, std::min(count, row.count)};
    row.count -= taken.count;
    return taken;
}

} // namespace

void Visit::SendItems()
{
    const auto worn = [&](int row) { return m_equipment[row].count > 0 ? m_equipment[row].item : 0; };
    // The look is derived anew from the worn rows before sending, so it can't drift from them. The
    // weapon goes out as its item number, the helmet only as worn or not.
    m_look.weapon = worn(WEAPON_ROW);
    m_look.helmet = worn(HELMET_ROW) != 0;
    Send(Join({Equipment(m_equipment), Inventory(m_inventory), BankContents(m_bank), Money(m_money),
               ChangesLook(OWN_ID, m_look)}));
}

// Onto a row of the same item, or else a free one. What finds no room is lost.
void Visit::Give(Rows& rows, Stack stack)
{
    // A row is joined only if the whole stack fits: 50 onto 60 would pass 99, so a free row is
    // sought instead.
    auto row = std::ranges::find_if(
        rows, [&](Stack other)
        { return other.count > 0 && other.item == stack.item && other.count + stack.count <= MAX_STACK; });
    if (row == rows.end())
        row = std::ranges::find(rows, 0, &Stack::count);
    // An empty stack changes nothing, which lets MoveItem hand over whatever an equipment row
    // held, even if that was nothing.
    if (row != rows.end() && stack.count > 0)
        *row = {stack.item, std::min(row->count + stack.count, MAX_STACK)};
}

Stack* Visit::RowOf(int panel, int row)
{
    // Panels other than bag, equipment and bank all lead to the goods of the stall last viewed.
    Rows& rows = panel == BAG ? m_inventory : panel == WORN ? m_equipment : panel == BANK ? m_bank : m_goods;
    return row < std::ssize(rows) ? &rows[row] : nullptr;
}

void Visit::MoveItem(const Bytes& request)
{
    Stack* from = RowOf(request.U16At(10), request.U16At(12));
    const int toPanel = request.U16At(14);
    Stack* to = RowOf(toPanel, request.U16At(16));
    if (!from || from->count == 0)
        return;

    // The stack leaves its row before a place is chosen, so a whole stack moved onto its own bag
    // row finds it free and returns. Whatever was worn in the target row goes back to the bag. A
    // bag row that is taken leaves the choice to Give, as does the bank, where the requested row
    // is ignored.
    const Stack moved = Take(*from, request.U16At(18));
    if (toPanel == GROUND)
        DropItem(moved, Where(OWN_ID) + Spot{2, -3}, 0);
    else if (toPanel == WORN && to)
        Give(m_inventory, std::exchange(*to, moved));
    else if (toPanel == BAG && to && to->count == 0)
        *to = moved;
    else
        Give(toPanel == BANK ? m_bank : m_inventory, moved);
    SendItems();
}

void Visit::UseItem(int row)
{
    Stack* stack = RowOf(BAG, row);
    if (!stack || stack->count == 0)
        return;
    if (stack->item == MORTAR)
        return Send(PairMessage(OPEN_COMBINING, row, 80));
    if (ItemOf(stack->item).type > 2)
        return Tell("Drag it onto the equipment panel (Ctrl+E), if it can be worn.");

    // Take returns the item number too, so the kind is known even after the last potion. The
    // figures sent are fixed, 320 of 320 HP or the pair 160 and 160, whatever stood there before.
    const bool mana = Take(*stack, 1).item == BLUE_POTION;
    Send(Join({IsHit({OWN_ID, 40}, mana ? 7 : 6), ActorEffect(OWN_ID, 2),
               mana ? PairMessage(255, 160, 160) : HasHp(OWN_ID, 320, 320)}));
    SendItems();
}

void Visit::Describe(int panel, int row)
{
    const Stack* stack = panel == PARTNER_OFFER ? &PARTNER_GOODS : RowOf(panel, row);
    if (!stack)
        return;
    const Item& item = ItemOf(stack->item);
    Send(ItemDescription(item.id, std::string(item.name) + ", worth " + std::to_string(item.price) + " gold\n"));
}

void Visit::DropItem(Stack stack, Spot at, int delayMs)
{
    // Ids run from 0 to 99 and then start over, so the 101st drop replaces the first if that still
    // lies there.
    const int id = m_nextDropId++ % GROUND_ID_COUNT;
    m_drops[id] = {stack, at};
    // Only the message waits; the drop is on record at once.
    Send(ItemAppears(id, stack, at, true), delayMs);
}

void Visit::PickUp(int id)
{
    // Extracting removes the drop as it is read, so a second request for the same id finds nothing
    // and gets no answer.
    const auto drop = m_drops.extract(id);
    if (drop.empty())
        return;

    Give(m_inventory, drop.mapped().stack);
    const std::string line = "You pick up: " + std::string(ItemOf(drop.mapped().stack.item).name);
    Send(Join({ItemLeaves(id), Message(CLEAR_TARGET), Inventory(m_inventory), Chat(5, 0, line)}),
         WalkUpTo(drop.mapped().at));
}

void Visit::Buy(const Bytes& request)
{
    // Entries of four bytes follow the first 12: item number, then count.
    for (size_t offset = 12; offset < request.size(); offset += 4)
    {
        const Stack stack{request.U16At(offset), request.U16At(offset + 2)};
        Give(m_inventory, stack);
        // Money stops at 0: with 100 gold, three items at 50 are still handed over and leave 0.
        m_money = std::max(0, m_money - stack.count * ItemOf(stack.item).price);
    }
    SendItems();
}

void Visit::Sell(const Bytes& request)
{
    // Each entry is a bag row and a count. Half the price is rounded down per piece, so 3 pieces
    // priced 25 bring 36, and only pieces really taken off the row are paid for.
    for (size_t offset = 12; offset < request.size(); offset += 4)
        if (Stack* row = RowOf(BAG, request.U16At(offset)))
            m_money += ItemOf(row->item).price / 2 * Take(*row, request.U16At(offset + 2)).count;
    SendItems();
}

void Visit::FinishTrade()
{
    // The offer holds 15 row numbers of two bytes from offset 12 and 15 counts of one byte from
    // offset 44. These leave the bag first, so a row they free can take the partner's goods.
    for (int cell = 0; cell < 15; ++cell)
        if (Stack* row = RowOf(BAG, m_offer.U16At(12 + 2 * cell)))
            Take(*row, m_offer.U8At(44 + cell));
    Give(m_inventory, PARTNER_GOODS);
    // The player pays no more than he has: holding 100 and offering 300, he ends with 100 + 250 -
    // 100 = 250. The minimum is taken unsigned, so a huge offer can't turn negative.
    m_money += PARTNER_MONEY - static_cast<int>(std::min<std::uint32_t>(m_offer.U32At(8), m_money));
    Send(Message(END_TRADE));
    SendItems();
    Tell("The trade is done.");
}

// False when the request is about something else.
bool Visit::AnswerDealing(const Bytes& request)
{
    // Its meaning depends on the request: a bag row for USE_ITEM, a panel for DESCRIBE_ITEM, a
    // drop's id for PICK_UP.
    const int value = request.U16At(10);
    switch (request.U32At(4))
    {
    case MOVE_ITEM: MoveItem(request); break;
    case USE_ITEM: UseItem(value); break;
    case USE_ITEM_ON:
        Send(Shoots(OWN_ID, {.thrownIcon = BOMB, .type = 2, .bursts = 1, .level = 6}, {{request.U16At(12), 45}}));
        Wound(request.U16At(12), 45, 100);
        break;
    case DESCRIBE_ITEM: Describe(value, request.U16At(12)); break;
    case STALL_DESCRIBE: Describe(SELL_LIST, request.U16At(12)); break;
    case PICK_UP: PickUp(value); break;
    case SHOP_BUY:
    case STALL_BUY: Buy(request); break;
    case SHOP_SELL: Sell(request); break;
    case BANK_LIST: Send(BankContents(m_bank)); break;
    case BANK_CLOSE: Send(Message(CLOSE_BANK)); break;
    case COMBINE_PREVIEW: Send(CombineReport(TEA, "These would make a cup of tea.\nPress OK to brew it.\n")); break;
    case COMBINE:
        Give(m_inventory, {TEA, 1});
        SendItems();
        Tell("You brew a cup of tea.");
        break;
    case STALL_OPEN:
    case STALL_CLOSE:
        Sit(request.U32At(4) == STALL_OPEN);
        Send(HasStatus(OWN_ID, 0, m_sitting ? KEEPS_SHOP : 0));
        break;
    case STALL_VIEW:
        m_goods = {{TEA, 20}, {GEM, 2}, {CROSSBOW, 1}};
        Send(StallList(value, m_goods));
        break;
    case TRADE_INVITE: Send(Message(START_TRADE)); break;
    case TRADE_ANSWER: Send(Message(value == 1 ? START_TRADE : END_TRADE)); break;
    case TRADE_OFFER:
        // Kept whole, because FinishTrade reads the rows, counts and money from it when the trade
        // is confirmed.
        m_offer = request;
        Send(PartnerOffer({PARTNER_GOODS}, PARTNER_MONEY));
        break;
    case TRADE_CONFIRM: FinishTrade(); break;
    case TRADE_CANCEL: Send(Message(END_TRADE)); break;
    default: return false;
    }
    return true;
}

} // namespace sample
