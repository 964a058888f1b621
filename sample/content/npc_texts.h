// What the sample game's NPCs say, and the answers they offer. A text's id is its place in the list, from 1.
#pragma once

#include <array>
#include <string_view>

namespace sample
{

// The names must stand in the same order as NPC_TEXTS: the text for an id is at index id - 1, so
// GUIDE_GREETS, 1, is the first.
enum NpcText
{
    // Takes up 0, which leaves 1 for the first real text.
    NO_TEXT,
    GUIDE_GREETS,
    ASK_THE_WAY,
    ASK_COMPANY,
    ASK_WONDERS,
    ASK_MISFORTUNE,
    SAY_GOODBYE,
    GUIDE_EXPLAINS,
    GUIDE_OFFERS_COMPANY,
    ASK_PARTY,
    ASK_GUILD,
    ASK_TRADE,
    ASK_BATTLE,
    ASK_OWN_GUILD,
    GUIDE_OFFERS_WONDERS,
    ASK_EFFECTS,
    ASK_BLOWS,
    ASK_MISSILES,
    ASK_AILMENTS,
    ASK_WEAPONS,
    GUIDE_OFFERS_MISFORTUNE,
    ASK_DEATH,
    ASK_DISCONNECT,
    GATEKEEPER_GREETS,
    ASK_TRAVEL,
    ASK_WARP,
    SAY_YES,
    SAY_NO,
};

// WriteNpcTexts numbers these as it goes and closes each with '#', so a text may span lines but
// should hold no '#' of its own.
constexpr auto NPC_TEXTS = std::to_array<std::string_view>({
    "Welcome to Orvane, traveller!\n歡迎光臨！\nWhat can I show you?",
    "Tell me about this place.",
    "I would like some company.",
    "Show me some wonders.",
    "What if things go wrong?",
    "Goodbye.",
    "Tilda buys and sells, Osric keeps\nthe bank, and Wren knows the road.\nClick a monster to attack it.\nRight "
    "double-click anyone to look\nat them, or into their shop.\nType /help for all the keys.",
    "Nobody need travel alone.",
    "Invite me to a party.",
    "Invite me to a guild.",
    "Find me someone to trade with.",
    "Challenge my party to a battle.",
    "I will found my own guild.",
    "Stand back a little.",
    "Sparks and glows.",
    "Every kind of blow.",
    "Arrows and things thrown.",
    "Blessings and ailments.",
    "Weapons and helmets.",
    "It happens to the best of us.",
    "Let me fall in battle.",
    "Let me lose the connection.",
    "The road is open, if you want it.",
    "Take me to the other land.",
    "Take me back to the middle.",
    "Yes.",
    "No.",
});

// SAY_NO must stay the last name: its value, 27, is then the number of texts. This catches a text
// added without a name, or a lost comma that joins two texts, but not two texts in swapped places.
static_assert(NPC_TEXTS.size() == SAY_NO);

} // namespace sample
