/*
 * Checks the requests that the client sends from the world: their exact bytes, the conditions that
 * hold them back and the state they leave. Each row of CASES pairs a call with its type and body,
 * and the numbers in the bodies come from the arguments or from the globals that the fixture's
 * SetUp fills, so the two have to be changed together. The tests measure the growth of the send
 * queue, then compare what the server received.
 */
#include "net/requests.h"

#include "app/input/text_input.h"
#include "common/friends.h"
#include "common/guild.h"
#include "common/npc_event.h"
#include "common/shop.h"
#include "common/trade.h"
#include "net/connection.h"
#include "support/client_test.h"
#include "ui/panels/player_info.h"
#include "ui/targeting.h"
#include "world/actors/actor.h"
#include "world/zone/zone.h"

#include <sstream>

using namespace sample;

namespace
{

// Hexadecimal bytes; "00*3" stands for three of them.
Bytes Hex(const std::string& text)
{
    Bytes bytes;
    std::istringstream words(text);
    // In a word such as "00*13" the base 16 conversion stops at the star and gives 0, and the
    // count is read from the fourth character on.
    for (std::string word; words >> word;)
        bytes.insert(bytes.end(), word.size() > 2 ? std::stoi(word.substr(3)) : 1, std::stoi(word, nullptr, 16));
    return bytes;
}

// The id goes out low byte first, as 03 02 in the table, and the index 9 is the slot that an
// attack keeps as its target.
void Pick(PickKind kind)
{
    g_iPickKind = kind;
    g_iPickIndex = 9;
    g_iPickId = 0x0203;
}

// The body is what follows the eight bytes that the test puts in front of each request; an empty
// one means that the type goes out alone.
struct Case
{
    std::function<void()> send;
    int type;
    std::string body;
};

// clang-format off
const Case CASES[] = {
    {[] { SendChat("hi!"); },                             100, "01 00 03 00 68 69 21"},
    {SendFriendInviteChat,                                100, "01 00 0A 00 2B 66 72 69 65 6E 64 20 42 6F"},
    {SendMoveTo,                                          101, "01 00 14 00 1E 00 00 00"},
    {[] { Pick(PICK_MONSTER), SendAttackMonster(); },     102, "01 00 03 02"},
    {[] { Pick(PICK_PLAYER), SendAttackPlayer(); },       102, "01 00 03 02"},
    {[] { Pick(PICK_GROUND_ITEM), SendPickUpItem(); },    103, "01 00 03 02"},
    {SendTalkToNpc,                                       104, "01 00 02 01"},
    {[] { SendNpcMenuChoice(5); },                        105, "01 00 02 01 05 00 00 00"},
    {SendShopBuy,                                         106, "02 01 02 00 15 00 00 00 16 00 E7 03"},
    {SendShopSell,                                        107, "02 01 02 00 08 00 00 00 45 23 E7 03"},
    {[] { SendUseItem(49); },                             108, "01 00 31 00"},
    {SendSetTitle,                                        109, "01 00 00 00 53 69 72 00*13"},
    {[] { SendItemDescRequest(6, 29); },                  110, "01 00 06 00 1D 00 00 00"},
    {[] { SendItemMove(6, 2, 24, 3, 300); },              111, "01 00 06 00 02 00 18 00 03 00 2C 01"},
    {[] { SendUseSkill(7, 0xFFFF, 42, 3, 260, 9); },      112, "01 00 07 00 03 2A FF FF 04 01 09 00"},
    {[] { SendRaiseStat(4); },                            113, "01 00 04 00"},
    {[] { SendRaiseSkill(30); },                          114, "01 00 1E 00"},
    {[] { SendEmotion(24); },                             115, "01 00 18 00"},
    {[] { SendPartyInvite(0x0304); },                     116, "01 00 04 03"},
    {[] { SendPartyInviteAnswer(true); },                 117, "01 00 01 00"},
    {[] { SendGuildInvite(0x0304); },                     118, "01 00 04 03"},
    {[] { SendGuildInviteAnswer(false); },                119, "01 00 00 00"},
    {SendPartyOption1,                                    120, ""},
    {SendPartyOption2,                                    121, ""},
    {[] { SendPartyMemberCommand(11); },                  122, "01 00 0B 00"},
    {SendCompositeRequest123,                             123, "01 00 04 00 00 01 00*27 01"},
    {SendCompositeRequest124,                             124, "01 00 04 00 00 01 00*27 01"},
    {[] { SendUseItemOnTarget(2, 0x0304); },              125, "01 00 02 00 04 03 00 00"},
    {[] { SendTradeInvite(0x0304); },                     126, "01 00 04 03"},
    {[] { SendTradeInviteAnswer(true); },                 127, "01 00 01 00"},
    {SendTradeCancel,                                     128, ""},
    {SendTradeOffer,                                      129, "0C 00 00 00 07 00*27 1D 00 00 00 02 00*13 09 00"},
    {SendTradeConfirm,                                    130, ""},
    {SendBankRequest131,                                  131, ""},
    {SendFaceDirection,                                   132, "01 00 11 03"},
    {SendRespawnRequest,                                  133, ""},
    {[] { SendPtBattleInviteAnswer(true); },              134, "01 00 01 00"},
    {SendInsertKeyRequest,                                135, ""},
    {SendBankListRequest,                                 136, ""},
    {SendFriendCommand137,                                137, ""},
    {[] { g_iSelectedFriend = 1, SendRemoveFriend(); },   138, "01 00 00 00 04 03 02 01 08 07 06 05"},
    {[] { SendGuildRequest140(29); },                     140, "01 00 1D 00"},
    {SendGuildRequest141,                                 141, ""},
    {SendGuildRequest142,                                 142, ""},
    {SendGuildRequest143,                                 143, ""},
    {[] { SendGuildRequest144(2); },                      144, "01 00 02 00"},
    {SendGuildRequest145,                                 145, ""},
    {SendPersonalShopOpen,                                146, "01 00 00 00 03 FF*6 1D 10 27 00*26 01 00 00 00"},
    {SendPersonalShopClose,                               147, ""},
    {[] { SendPersonalShopView(0x0304); },                148, "01 00 04 03"},
    {SendPersonalShopBasket,                              149, "06 05 02 00 15 00 00 00 16 00 E7 03"},
    {[] { SendPersonalShopItemDescRequest(7); },          150, "01 00 06 05 07 00 00 00"},
};
// clang-format on

// Every builder's own conditions hold.
class Requests : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The actors and lists have to be there before the globals below refer to them. The second
        // friend has the ids 0x01020304 and 0x05060708, whose bytes all differ, so a swapped order
        // would show in the removal request.
        Receive(Join({NpcAppears({.id = 0x0102}), PlayerAppears({.id = 20, .name = "Bo"}),
                      StallList(0x0506, {{HERB, 1}, {ORE, 1}}).U32(40, 0x12345),
                      FriendList({{.id = 1}, {.id = 0x01020304}, {.id = 3}}).U32(44, 0x05060708),
                      GuildList(server.characters[0], {}, "Ours"), PairMessage(275, 4, 0)}));
        g_aShopRow[1].m_wQuantity = 999; // as the buy list's spinner may set it
        g_iTalkNpcId = 0x0102;
        // The friend invite takes its name from the actor in this slot: the text "+friend Bo" has
        // 10 bytes, hence the 0A 00 in the table.
        g_wInspectSlot = FindActorSlot(20);
        OwnActor()->m_vPos = {10, 20, 0};
        g_bGroundPicked = true;
        g_fPickCellX = 20;
        g_fPickCellY = 30;
        // The composite requests carry one byte for each of 30 slots: 00 01, then 27 zeros, then
        // 01.
        g_abCompositeSelect[1] = g_abCompositeSelect[29] = true;
        // Filling the first and last of eight places pins down the layout. Slots take four bytes
        // each, so the 1D stands 28 bytes behind the 07; counts take two, so the 09 stands 14
        // bytes behind the 02.
        g_awTradeOfferSlot.front() = 7;
        g_awTradeOfferSlot.back() = 29;
        g_aTradeOffer.front().count = 2;
        g_aTradeOffer.back().count = 9;
        // Just the first and last entries are complete. Slot 4 has no price, -1 is no slot and 30
        // lies beyond the last slot, 29, so the six between go out as FF with a price of 0.
        g_aiOwnShopSlot = {3, 4, -1, 30, -1, -1, -1, 29};
        g_aiOwnShopPrice = {10'000, 0, 5, 5, 0, 0, 0, 1};
        // The title is padded with zeros to 16 bytes.
        SetTextInput(TEXT_INPUT_STATE_FIELD, "Sir");
        // The amount is read up to the first letter, so the offer starts with 12, or 0C.
        SetTextInput(TEXT_INPUT_TRADE_MONEY, "12abc");
    }

    // Unframed, so that a wrong size shows whatever the stand-in expects.
    static int BytesQueuedBy(const std::function<void()>& send)
    {
        const int before = g_nSendQueueBytes;
        send();
        return g_nSendQueueBytes - before;
    }
};

TEST_F(Requests, EveryRequestHasItsBytes)
{
    for (const Case& request : CASES)
    {
        SCOPED_TRACE(request.type);
        // Type 50 (hex 32) wraps the request's own type and body, so the chat "hi!" takes 4 + 4 +
        // 7 = 15 bytes. The size is measured before Sent, which takes the message away.
        const Bytes expected = Join({Hex("32 00 00 00"), Bytes().U32(0, request.type), Hex(request.body)});
        EXPECT_EQ(BytesQueuedBy(request.send), std::ssize(expected));
        EXPECT_EQ(Sent(), std::vector<Bytes>{expected});
    }
}

TEST_F(Requests, NothingIsSentOrChangedOutsideTheWorldOrWithoutAnId)
{
    // The first pair has an id but the wrong screen, the second the right screen but no id, so
    // each condition is tested without the other.
    for (const auto& [screen, id] :
         {std::pair<ClientScreen, u16>{SCREEN_LOGOUT_FADE, OWN_ID}, {SCREEN_IN_WORLD, NO_ID}})
    {
        g_iClientScreen = screen;
        g_wOwnId = id;
        for (const Case& request : CASES)
            EXPECT_EQ(BytesQueuedBy(request.send), 0) << request.type;
    }
    // A held back request must not act locally either: the removal in CASES would otherwise have
    // left two friends.
    EXPECT_EQ(g_nFriends, 3);
    EXPECT_EQ(g_iTradeState, TRADE_NONE);
    EXPECT_EQ(g_iActionTargetSlot, -1);
}

TEST_F(Requests, AFailedConditionSendsNothing)
{
    // What an entry breaks stays broken for those after it, because SetUp runs once for the whole
    // test, so the order counts. The numbers lie just outside the ranges: item slot 50 after 49,
    // stats 0 and 5 around 1 to 4, skill 31 after 30, emotion 25 after 24 and friend 3 in a list
    // of three.
    const std::function<void()> refused[] = {
        [] { g_fPickCellX = static_cast<float>(g_nBlockColumns + 1), SendMoveTo(); },
        [] { g_bGroundPicked = false, SendFaceDirection(); },
        [] { Pick(PICK_PLAYER), SendAttackMonster(); },
        [] { SendUseItem(50); },
        [] { SendRaiseStat(0), SendRaiseStat(5), SendRaiseSkill(31), SendEmotion(25); },
        [] { SendPartyInvite(NO_ID), SendUseItemOnTarget(1, NO_ID), SendGuildRequest140(-1); },
        [] { g_iSelectedFriend = 3, SendRemoveFriend(); },
        [] { g_wCompositeItemSlot = NO_ID, SendCompositeRequest123(); },
        [] { g_iTalkNpcId = 6555, SendTalkToNpc(), SendNpcMenuChoice(0), SendShopSell(); },
        [] { g_aShopRow[1].m_wQuantity = 0, SendShopBuy(), SendPersonalShopBasket(); },
        [] { g_Guild.isLeader = false, SendGuildRequest140(0), SendGuildRequest144(0), SendGuildRequest145(); },
        [] { g_Guild = {}, SendGuildRequest141(), SendGuildRequest142(), SendGuildRequest143(); },
    };
    // Taken by reference, because the case number is worked out from the element's address in the
    // array.
    for (const auto& send : refused)
        EXPECT_EQ(BytesQueuedBy(send), 0) << "case " << &send - refused;
}

TEST_F(Requests, WhatASentRequestLeavesBehind)
{
    Pick(PICK_MONSTER);
    SendAttackMonster();
    EXPECT_EQ(g_iActionTargetSlot, 9);

    g_bTargeting = true;
    g_wTargetingSkillId = 5;
    // The attack above left slot 9 as the target, so the -1 below shows that using a skill clears
    // it, along with the targeting mode.
    SendUseSkill(PICK_SELF, OWN_ID, 20, 1);
    EXPECT_FALSE(g_bTargeting);
    EXPECT_EQ(g_wTargetingSkillId, 0);
    EXPECT_EQ(g_iActionTargetSlot, -1);

    g_iSelectedFriend = 1;
    // Removing the middle friend moves the third one down and clears the place it had, which gives
    // 1, 3, 0.
    SendRemoveFriend();
    EXPECT_EQ(g_nFriends, 2);
    EXPECT_EQ((std::array{g_aFriend[0].firstId, g_aFriend[1].firstId, g_aFriend[2].firstId}), (std::array{1u, 3u, 0u}));
}

TEST_F(Requests, TradeMoneyThatIsNoAmountOffersNothing)
{
    // A leading space and a plus sign are accepted. 4294967297 is 2 to the 32nd plus 1 and would
    // wrap round to 1 in 32 bits, but it has to count as 0.
    for (const auto& [typed, money] : {std::pair{" +70", 70u}, {"", 0u}, {"-5", 0u}, {"4294967297", 0u}})
    {
        SetTextInput(TEXT_INPUT_TRADE_MONEY, typed);
        SendTradeOffer();
        EXPECT_EQ(Sent().at(0).U32At(8), money) << typed;
    }
}

} // namespace
