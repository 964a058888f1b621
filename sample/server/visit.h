// One character's stay in the world. It remembers just enough for its canned answers to add up, and forgets it all
// when the connection ends.
#pragma once

#include "sample/content/npc_texts.h"
#include "sample/server/messages.h"

#include <map>

namespace sample
{

// The actors that stand around the start point of either zone.
enum CastId
{
    GUIDE_ID = 10,
    MERCHANT_ID,
    BANKER_ID,
    GATEKEEPER_ID,
    STROLLER_ID = 20,
    FAIRY_ID,
    STALL_KEEPER_ID,
    SPARRING_PARTNER_ID,
    SLIME_ID = 30,
    BLUE_SLIME_ID,
    GOBLIN_ID,
    RABBIT_ID,
    PHEASANT_ID,
};

// Of the first or the second zone of the sample game.
int ZoneNumber(int index);
Spot StartPoint(int index);

class Visit
{
public:
    Visit(const Bytes& characterRecord, bool lively);

    void Answer(const Bytes& message);

    // The game messages whose time has come.
    Bytes TakeDue(std::uint32_t nowMs);

    // The own character or one of the cast, once the world has been entered.
    Spot Where(int id) const;

    // The player has asked to lose the connection.
    bool IsOver() const { return m_over; }

private:
    // A walk, or a stay once its time is up.
    struct Walk
    {
        Spot from;
        Spot to;
        std::int64_t startMs = 0;
        int durationMs = 1;
    };

    struct Drop
    {
        Stack stack;
        Spot at;
    };

    using Rows = std::vector<Stack>;

    // visit.cpp
    void Send(const Bytes& messages, int delayMs = 0);
    void Tell(std::string_view text);
    void SendWorldData(int part);
    void Populate();
    void KeepTheSceneAlive();
    void AnswerRequest(const Bytes& request);
    void AnswerChat(const Bytes& request);
    void Travel();
    void Sit(bool sitting);
    int WalkTo(int id, Spot to);
    int WalkUpTo(Spot target);

    // fights.cpp
    void Attack(int target);
    void UseSkill(const Bytes& request);
    void Wound(int target, int damage, int delayMs);
    void Show(NpcText wonder);
    void Fall();
    void Respawn();

    // belongings.cpp
    void SendItems();
    void Give(Rows& rows, Stack stack);
    Stack* RowOf(int panel, int row);
    void MoveItem(const Bytes& request);
    void UseItem(int row);
    void Describe(int panel, int row);
    void DropItem(Stack stack, Spot at, int delayMs);
    void PickUp(int id);
    void Buy(const Bytes& request);
    void Sell(const Bytes& request);
    void FinishTrade();
    bool AnswerDealing(const Bytes& request);

    // company.cpp
    void Talk(int npc);
    void Ask(NpcText text, std::vector<int> choices);
    void Choose(int npc, size_t choice);
    void Follow(NpcText choice);
    void SendParty();
    void SetParty(bool member, int optionBits);
    void SetGuild(std::string_view guild);
    std::vector<Figure> Acquaintances() const;
    bool AnswerCompany(const Bytes& request);

    Bytes m_record;
    bool m_lively;
    int m_zone;
    bool m_inWorld = false;
    bool m_sitting = false;
    bool m_over = false;

    std::int64_t m_nowMs = 0; // since the first poll, so that the clock's wrapping does not matter
    std::uint32_t m_lastPollMs = 0;
    bool m_polled = false;
    std::int64_t m_nextBeatMs = 0;
    int m_beat = 0;
    std::multimap<std::int64_t, Bytes> m_due;

    std::map<int, Figure> m_cast;
    std::map<int, Walk> m_walks;
    std::map<int, std::int64_t> m_fallenUntilMs;
    std::map<int, Drop> m_drops;
    int m_nextDropId = 0;
    int m_blow = 0;

    Look m_look;
    Rows m_inventory;
    Rows m_equipment;
    Rows m_bank;
    Rows m_goods; // of the list that was sent last
    Bytes m_offer;
    int m_money;
    int m_skillLevel = 3;
    bool m_inParty = false;
    int m_partyOptions = 0;
    std::vector<int> m_choices;
};

} // namespace sample
