// The canned answers of the NPCs, and those about parties, guilds and friends.
#include "sample/server/protocol.h"
#include "sample/server/visit.h"

#include <utility>

namespace sample
{
namespace
{

enum ServerMessage
{
    OPEN_BANK = 270,
    OPEN_STORE = 290,
    OPEN_PARTY_PANEL = 313,
};

constexpr std::string_view GUILD = "Lanterns";
// Bit 2 of the option bits, which PartyList sends at offset 7. The client's two toggles flip bits
// 0 and 1, so they leave it as it is.
constexpr int BATTLE_OPTION = 4;

} // namespace

void Visit::Talk(int npc)
{
    if (npc == GUIDE_ID)
        Ask(GUIDE_GREETS, {ASK_THE_WAY, ASK_COMPANY, ASK_WONDERS, ASK_MISFORTUNE, SAY_GOODBYE});
    else if (npc == GATEKEEPER_ID)
        Ask(GATEKEEPER_GREETS, {ASK_TRAVEL, ASK_WARP, SAY_GOODBYE});
    else
        Send(Message(npc == BANKER_ID ? OPEN_BANK : OPEN_STORE));
}

void Visit::Ask(NpcText text, std::vector<int> choices)
{
    // Goes out before the move below, which hands the list over to m_choices.
    Send(NpcAsks(text, choices));
    m_choices = std::move(choices);
}

// The client answers with an index into the list last stored in m_choices. After the guide's
// greeting, 1 stands for ASK_COMPANY.
void Visit::Choose(int npc, size_t choice)
{
    // Emptied before Follow runs, because Follow may store the next question's choices and
    // clearing afterwards would lose them. It also makes a list good for one answer.
    const std::vector<int> offered = std::exchange(m_choices, {});
    if (choice < offered.size())
        return Follow(static_cast<NpcText>(offered[choice]));
    // An index outside the list counts only for the merchant, where 1 asks to buy and 2 to sell.
    if (npc != MERCHANT_ID)
        return;

    m_goods.clear();
    if (choice == 1)
    {
        for (auto item = ITEMS.rbegin(); item != ITEMS.rend(); ++item)
            m_goods.push_back({item->id, 1});
        Send(BuyList(m_goods));
    }
    else if (choice == 2)
    {
        // The assignment yields m_goods, so the empty rows vanish from the copy and not from the
        // inventory. SellList gets the full inventory because it sends row numbers: with row 1 of
        // three empty, m_goods has two entries while the list names rows 0 and 2.
        std::erase_if(m_goods = m_inventory, [](Stack stack) { return stack.count == 0; });
        Send(SellList(m_inventory));
    }
}

void Visit::Follow(NpcText choice)
{
    switch (choice)
    {
    case ASK_THE_WAY: Send(NpcSays(GUIDE_EXPLAINS)); break;
    case ASK_COMPANY: Ask(GUIDE_OFFERS_COMPANY, {ASK_PARTY, ASK_GUILD, ASK_TRADE, ASK_BATTLE, ASK_OWN_GUILD}); break;
    case ASK_WONDERS:
        Ask(GUIDE_OFFERS_WONDERS, {ASK_EFFECTS, ASK_BLOWS, ASK_MISSILES, ASK_AILMENTS, ASK_WEAPONS});
        break;
    case ASK_MISFORTUNE: Ask(GUIDE_OFFERS_MISFORTUNE, {ASK_DEATH, ASK_DISCONNECT, SAY_GOODBYE}); break;
    case ASK_PARTY: Send(Invites(TO_PARTY, "Mira")); break;
    case ASK_GUILD: Send(Invites(TO_GUILD, GUILD)); break;
    case ASK_TRADE: Send(Invites(TO_TRADE, "Mira")); break;
    case ASK_BATTLE: Send(Invites(TO_BATTLE, "Grusk")); break;
    case ASK_OWN_GUILD:
        // Prompt does not pass through Ask, so the choices are stored here. Choose then takes 0 as
        // yes and 1 as no.
        m_choices = {SAY_YES, SAY_NO};
        Send(Prompt("Shall your guild be called\nthe Lanterns?", SAY_YES, SAY_NO));
        break;
    case SAY_YES: SetGuild(GUILD); break;
    case ASK_EFFECTS:
    case ASK_BLOWS:
    case ASK_MISSILES:
    case ASK_AILMENTS:
    case ASK_WEAPONS: Show(choice); break;
    case ASK_DEATH: Fall(); break;
    case ASK_DISCONNECT: m_over = true; break;
    case ASK_TRAVEL: Travel(); break;
    case ASK_WARP: Respawn(); break;
    // SAY_NO and SAY_GOODBYE end here: nothing is sent, and Choose has already dropped the
    // choices.
    default: break;
    }
}

// The other players of the cast, and a few who are never online.
std::vector<Figure> Visit::Acquaintances() const
{
    std::vector<Figure> people;
    for (const int id : {STROLLER_ID, FAIRY_ID, STALL_KEEPER_ID, SPARRING_PARTNER_ID})
        people.push_back(m_cast.at(id));
    // The dead flag makes the lists show them as offline. Ids follow the size so far: four cast
    // members come first, so these get 104 to 108.
    for (const std::string_view name : {"Bram", "小玉", "Isolde", "Tobin", "雲飛"})
        people.push_back(
            {.id = 100 + static_cast<int>(people.size()), .name = name, .job = 5, .level = 7, .dead = true});
    return people;
}

void Visit::SendParty()
{
    // With no others to list, PartyList leaves everything after the type zero, which stands for
    // having no party.
    Send(PartyList(m_record, m_inParty ? Acquaintances() : std::vector<Figure>(), ZoneNumber(m_zone), m_partyOptions));
}

void Visit::SetParty(bool member, int optionBits)
{
    // Both fields are set first, because SendParty reads them.
    m_inParty = member;
    m_partyOptions = optionBits;
    SendParty();
    Send(Message(OPEN_PARTY_PANEL));
}

void Visit::SetGuild(std::string_view guild)
{
    // An empty name means leaving: GuildList then sends only zeros after its type, and HasGuild a
    // special number.
    Send(Join({GuildList(m_record, Acquaintances(), guild), HasGuild(OWN_ID, guild)}));
    Tell(guild.empty() ? "You are in no guild now." : "Ctrl+G shows your guild.");
}

// False when the request is about something else.
bool Visit::AnswerCompany(const Bytes& request)
{
    const int value = request.U16At(10);
    switch (request.U32At(4))
    {
    case TALK: Talk(value); break;
    case NPC_CHOICE: Choose(value, request.U16At(12)); break;
    case PARTY_ANSWER:
    case BATTLE_ANSWER:
        // Any other answer is a refusal; it counts as handled but changes nothing.
        if (value == 1)
            SetParty(true, request.U32At(4) == BATTLE_ANSWER ? BATTLE_OPTION : 0);
        break;
    // Flips one bit and keeps the rest: options of 4 become 5, and 4 again the next time.
    case PARTY_OPTION_1: SetParty(true, m_partyOptions ^ 1); break;
    case PARTY_OPTION_2: SetParty(true, m_partyOptions ^ 2); break;
    case PARTY_REMOVE: SetParty(false, 0); break;
    case PARTY_INVITE:
    case GUILD_INVITE: Tell("They are with you already."); break;
    case GUILD_ANSWER: SetGuild(value == 1 ? GUILD : ""); break;
    case GUILD_REFRESH: SetGuild(GUILD); break;
    case GUILD_LEAVE:
    case GUILD_DISBAND: SetGuild(""); break;
    case FRIEND_REFRESH: Send(FriendList(Acquaintances())); break;
    case REMOVE_FRIEND: break;
    default: return false;
    }
    return true;
}

} // namespace sample
