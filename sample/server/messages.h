// What the servers send, laid out by offset. Texts are given in UTF-8.
#pragma once

#include "sample/catalogue.h"
#include "sample/writers/bytes.h"

namespace sample
{

constexpr int OWN_ID = 1;

// One of an actor's effect bits.
constexpr int KEEPS_SHOP = 0x10;

// A cell of the ground.
struct Spot
{
    int x = 0;
    int y = 0;

    constexpr Spot operator+(Spot other) const { return {x + other.x, y + other.y}; }
    constexpr Spot operator-(Spot other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const Spot&) const = default;
};

struct Look
{
    int head = 0;
    int variant = 0;
    int body = 1;
    int helmet = 0;
    int weapon = 0;
};

// A player, an NPC or a monster; each message takes the fields that it has.
struct Figure
{
    int id = 0;
    std::string_view name;
    Spot at;
    int heading = 471; // radians x 100: toward the camera
    int model = 0;     // an NpcType or a MonsterRow
    int gender = 1;
    int race = 0;
    int job = 0;
    int level = 1;
    Look look;
    int hp = 100;
    int maxHp = 100;
    int status = 0;
    int effects = 0;
    bool dead = false;
};

// One row of an item table; a count of 0 is an empty row.
struct Stack
{
    int item = 0;
    int count = 0;
};

struct Hit
{
    int target = 0;
    int value = 0;
};

// A type and zeros up to the size.
Bytes Message(int type, size_t size = 4);

// The many messages that are a type and one or two numbers.
Bytes ValueMessage(int type, std::int64_t value);
Bytes PairMessage(int type, int first, int second);

Bytes Join(std::initializer_list<Bytes> messages);

// Wraps game messages for the game link.
Bytes Batch(const Bytes& messages);

// Before the world.
Bytes ServerRecord(std::string_view name, int port, int number);
Bytes CharacterRecord(const Figure& character, int zone);

// The own character, whose name and look are its record's.
Bytes EnterWorld(const Bytes& record, int zone, Spot at, const std::vector<Spot>& zonePoints = {});
Bytes ReenterWorld(int zone, Spot at, const std::vector<Spot>& zonePoints = {});
Bytes ChangeMap(int zone);
Bytes SkillList(const std::vector<Skill>& skills, int level);
Bytes Equipment(const std::vector<Stack>& rows);
Bytes Inventory(const std::vector<Stack>& rows);
Bytes Money(int amount);

// Actors. Durations count tenths of a second.
Bytes PlayerAppears(const Figure& player);
Bytes NpcAppears(const Figure& npc);
Bytes MonsterAppears(const Figure& monster);
Bytes Leaves(int id);
Bytes Walks(int id, Spot to, int duration);
Bytes Turns(int id, Spot at, int heading);
Bytes Warps(int id, Spot to);
Bytes Acts(int id, int action);
Bytes Emotes(int id, int emotion);
Bytes ChangesLook(int id, const Look& look);
Bytes Dies(int id, bool dead = true);
Bytes HasHp(int id, int hp, int maxHp);
Bytes HasStatus(int id, int status, int effects);
Bytes HasTitle(int id, std::string_view title);
Bytes HasGuild(int id, std::string_view guild);
Bytes Chat(int channel, int speaker, std::string_view text, std::string_view sender = {});

// Fighting.
Bytes Attacks(int attacker, Hit hit, int kind = 0, int reaction = 1, int particles = 0);
Bytes IsHit(Hit hit, int kind, int particles = 0);

struct Missile
{
    int thrownIcon = 0; // 0 for an arrow
    int type = 1;
    int bursts = 0;
    int level = 1;
};

Bytes Shoots(int attacker, const Missile& missile, const std::vector<Hit>& hits);
Bytes BeginsCast(int caster, int targetKind, int target, Spot at, int radius, int colour, int duration);
Bytes SkillResult(int caster, int skill, int level, Spot at, int radius, const std::vector<Hit>& hits);
Bytes ActorEffect(int id, int effect);
Bytes GroundEffect(int kind, Spot at);
Bytes ItemAppears(int id, Stack stack, Spot at, bool dropping);
Bytes ItemLeaves(int id);

// Dealings.
Bytes BankContents(const std::vector<Stack>& rows);
Bytes ItemDescription(int item, std::string_view heading);
Bytes CombineReport(int item, std::string_view text);
Bytes BuyList(const std::vector<Stack>& goods);
Bytes SellList(const std::vector<Stack>& inventory);
Bytes StallList(int seller, const std::vector<Stack>& goods);
Bytes PartnerOffer(const std::vector<Stack>& offer, int money);
Bytes NpcSays(int text);
Bytes NpcAsks(int text, const std::vector<int>& choices);
Bytes Prompt(std::string_view text, int firstChoice, int secondChoice);

enum Invitation
{
    TO_PARTY = 311,
    TO_BATTLE = 315,
    TO_TRADE = 321,
    TO_GUILD = 336,
};

Bytes Invites(Invitation invitation, std::string_view inviter);

// A member is online unless it is dead. The own character leads, under the name in its record.
Bytes PartyList(const Bytes& ownRecord, const std::vector<Figure>& others, int zone, int optionBits);
Bytes GuildList(const Bytes& ownRecord, const std::vector<Figure>& others, std::string_view guild);
// One page of the friend list: its rows are numbered from firstRow on, and another page follows while moreFollows.
Bytes FriendList(const std::vector<Figure>& friends, int firstRow = 0, bool moreFollows = false);

// An empty entry for an id that the catalogue lacks.
const Item& ItemOf(int id);

} // namespace sample
