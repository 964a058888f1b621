/*
 * Plays the world around one character. Answer turns client messages into replies, Send files
 * these under the time they are due, and TakeDue moves the clock on and hands over what is ripe;
 * nothing here touches the link. In a lively visit WORLD_ENTERED places the cast and opens the way
 * for requests, and Travel closes it until the client enters again. Positions are not stored but
 * worked out from the walks and the clock.
 */
#include "sample/server/visit.h"

#include "sample/content/zones.h"
#include "sample/server/protocol.h"

#include <algorithm>
#include <cmath>

namespace sample
{
namespace
{

// m_zone indexes this table and GREETINGS alike, so their rows must stay in the same order.
constexpr ZoneStart ZONES[] = {VILLAGE_ZONE, MEADOW_ZONE};
constexpr std::string_view GREETINGS[] = {"Welcome to the village! Type /help to see the keys.",
                                          "The temple meadow. Wren knows the way back."};
constexpr int BEAT_MS = 2500;
constexpr double CELLS_PER_SECOND = 9;

// Their places are measured from the start point.
constexpr Figure CAST[] = {
    {.id = GUIDE_ID, .name = "Guide Elin", .at = {-7, 6}, .model = GUIDE},
    {.id = MERCHANT_ID, .name = "Tilda", .at = {-16, 3}, .model = MERCHANT},
    {.id = BANKER_ID, .name = "Osric", .at = {-12, 16}, .model = BANKER},
    {.id = GATEKEEPER_ID, .name = "Wren", .at = {0, 16}, .model = GATEKEEPER},
    {.id = STROLLER_ID,
     .name = "Mira",
     .at = {-10, -8},
     .gender = 2,
     .job = 2,
     .level = 17,
     .look = {.head = 10, .variant = 1, .body = 8, .weapon = BOW}},
    {.id = FAIRY_ID,
     .name = "Pim",
     .at = {11, 19},
     .gender = 2,
     .race = 3,
     .job = 4,
     .level = 21,
     .look = {.head = 12, .variant = 3, .body = 13}},
    {.id = STALL_KEEPER_ID,
     .name = "阿明",
     .at = {-20, -4},
     .race = 2,
     .job = 6,
     .level = 30,
     .look = {.head = 40, .body = 19, .helmet = 2},
     .effects = KEEPS_SHOP},
    {.id = SPARRING_PARTNER_ID,
     .name = "Grusk",
     .at = {6, 8},
     .heading = 400,
     .race = 4,
     .job = 3,
     .level = 25,
     .look = {.head = 80, .body = 20, .helmet = 1, .weapon = AXE}},
    {.id = SLIME_ID, .name = "Green Slime", .at = {9, -2}, .model = GREEN_SLIME, .race = 5, .level = 2},
    {.id = BLUE_SLIME_ID, .name = "藍史萊姆", .at = {15, 3}, .model = BLUE_SLIME, .race = 5, .level = 4},
    {.id = GOBLIN_ID, .name = "Goblin", .at = {20, -3}, .heading = 340, .model = GOBLIN_THROWER, .race = 7, .level = 8},
    {.id = RABBIT_ID, .name = "Rabbit", .at = {17, -11}, .model = RABBIT, .race = 6},
    {.id = PHEASANT_ID, .name = "Pheasant", .at = {19, 11}, .model = PHEASANT, .race = 6},
};

constexpr int WALKERS[] = {STROLLER_ID, FAIRY_ID, RABBIT_ID, PHEASANT_ID};
// Steps away from an actor's home spot, not from where it stands, so nobody drifts off over time.
constexpr Spot ROUND[] = {{3, 0}, {1, 3}, {-3, 1}, {-1, -2}, {2, 2}};

struct Remark
{
    int channel;
    int speaker;
    std::string_view text;
};

constexpr Remark REMARKS[] = {
    {6, GUIDE_ID, "Click me for a tour"},
    {0, STALL_KEEPER_ID, "來看看喔！便宜賣！"},
    {0, STROLLER_ID, "Fine weather for a walk."},
    {1, STROLLER_ID, "Mira whispers: press Up, and you can answer me."},
    {2, FAIRY_ID, "[Party] Pim: has anyone seen my wand?"},
    {3, SPARRING_PARTNER_ID, "[Guild] Grusk: practice at dawn."},
};

double Distance(Spot a, Spot b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A share of 0 gives from and 1 gives to; results are rounded to whole cells.
Spot Between(Spot from, Spot to, double share)
{
    const auto along = [&](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return {along(from.x, to.x), along(from.y, to.y)};
}

std::vector<Spot> ZonePoints(int zone)
{
    return {StartPoint(zone) + Spot{0, 21}};
}

} // namespace

int ZoneNumber(int index)
{
    return ZONES[index].number;
}

Spot StartPoint(int index)
{
    return {ZONES[index].x, ZONES[index].y};
}

// Any zone number but the second one's leads to the first zone. Zone, look and money are read from
// m_record, which must therefore stay declared ahead of them.
Visit::Visit(const Bytes& characterRecord, bool lively)
    : m_record(characterRecord), m_lively(lively),
      m_zone(m_record.U8At(64) == ZoneNumber(1) ? 1 : 0), m_look{.head = m_record.U8At(65),
                                                                 .variant = m_record.U8At(66),
                                                                 .body = m_record.U8At(67),
                                                                 .weapon = SWORD},
      m_inventory(30), m_equipment(10), m_bank(50), m_money(static_cast<int>(m_record.U32At(88)))
{
    // Without life the rows stay empty, and since Populate never runs, m_inWorld stays false and
    // requests are ignored.
    if (!lively)
        return;

    for (const Stack stack : {Stack{RED_POTION, 12},
                              {BLUE_POTION, 6},
                              {APPLE, 3},
                              {TEA, 2},
                              {BOMB, 9},
                              {MORTAR, 1},
                              {BOW, 1},
                              {WAND, 1},
                              {HELMET, 1},
                              {SHIELD, 1},
                              {RING, 1},
                              {ARROWS, 99},
                              {HERB, 7},
                              {ORE, 4},
                              {GEM, 1}})
        Give(m_inventory, stack);
    // The row is the place where a thing is worn, so the gaps count: the cloak is in row 1, the
    // sword in row 8, and there must be ten rows.
    m_equipment = {{}, {CLOAK, 1}, {ARMOUR, 1}, {}, {}, {BOOTS, 1}, {}, {}, {SWORD, 1}, {}};
    Give(m_bank, {AMULET, 1});
}

// The delay counts from the last poll's time. Messages due at the same moment keep the order in
// which they were sent, which callers rely on.
void Visit::Send(const Bytes& messages, int delayMs)
{
    m_due.emplace(m_nowMs + delayMs, messages);
}

void Visit::Tell(std::string_view text)
{
    Send(Chat(5, 0, text));
}

Bytes Visit::TakeDue(std::uint32_t nowMs)
{
    // Unsigned subtraction gives the right step even across a wrap: from 0xFFFFFFF0 to 0x10 is 32
    // ms. The first poll has nothing to compare with and adds 0.
    m_nowMs += m_polled ? nowMs - m_lastPollMs : 0;
    m_lastPollMs = nowMs;
    m_polled = true;
    // Runs before the queue is emptied, so that the beat's own messages go out at once. After a
    // long pause there is one beat, not one for each that was missed.
    if (m_inWorld && m_lively && m_nowMs >= m_nextBeatMs)
        KeepTheSceneAlive();

    Bytes due;
    while (!m_due.empty() && m_due.begin()->first <= m_nowMs)
        due.Append(m_due.extract(m_due.begin()).mapped());
    return due;
}

void Visit::Answer(const Bytes& message)
{
    const std::uint32_t type = message.U32At(0);
    if (type == WORLD_DATA)
        SendWorldData(message.U8At(4));
    else if (type == REENTER_WORLD)
        Send(ReenterWorld(ZoneNumber(m_zone), StartPoint(m_zone), ZonePoints(m_zone)));
    else if (type == WORLD_ENTERED && m_lively)
        Populate();
    else if (type == REQUEST && m_inWorld)
        AnswerRequest(message);
}

void Visit::SendWorldData(int part)
{
    // The client asks for its data part by part. Without life, part 2 is still answered, but with
    // an empty list of skills.
    if (part == 1)
        Send(EnterWorld(m_record, ZoneNumber(m_zone), StartPoint(m_zone), ZonePoints(m_zone)));
    else if (part == 2)
        Send(SkillList({SKILLS.begin(), m_lively ? SKILLS.end() : SKILLS.begin()}, m_skillLevel));
    else if (part == 3)
        Send(Equipment(m_equipment));
    else if (part == 4)
        Send(Inventory(m_inventory));
}

void Visit::Populate()
{
    const Spot start = StartPoint(m_zone);
    m_inWorld = true;
    // Standing still is a walk from a spot to itself. Where looks actors up with at(), so each
    // needs an entry before anyone asks for its place.
    m_walks[OWN_ID] = {start, start};
    for (Figure figure : CAST)
    {
        // The loop works on a copy, so CAST keeps its offsets and can be placed anew in the other
        // zone.
        figure.at = figure.at + start;
        m_cast[figure.id] = figure;
        m_walks[figure.id] = {figure.at, figure.at};
        // The id alone decides the kind of actor: from 30 on a monster, from 20 on a player, below
        // that an NPC. A new cast member needs an id from the right range.
        Send(figure.id >= SLIME_ID      ? MonsterAppears(figure)
             : figure.id >= STROLLER_ID ? PlayerAppears(figure)
                                        : NpcAppears(figure));
    }
    DropItem({APPLE, 1}, start + Spot{-2, -6}, 0);
    Send(Join({HasTitle(STROLLER_ID, "Pathfinder"), HasGuild(SPARRING_PARTNER_ID, "Lanterns"),
               FriendList(Acquaintances()), Chat(4, 0, GREETINGS[m_zone])}));
    SendParty();
    m_nextBeatMs = m_nowMs + BEAT_MS;
}

void Visit::KeepTheSceneAlive()
{
    m_nextBeatMs = m_nowMs + BEAT_MS;
    // Even ids walk on even beats and odd ids on odd ones, so each sets out every 5 seconds. On
    // beat 0 the stroller, id 20, takes step 0 of the round; on beat 2 it takes step 22 % 5 = 2.
    // The fallen stay where they are.
    for (const int id : WALKERS)
        if ((m_beat + id) % 2 == 0 && !m_fallenUntilMs.contains(id))
            WalkTo(id, m_cast[id].at + ROUND[(m_beat + id) % std::size(ROUND)]);

    // A remark comes on beats 0, 6, 12 and so on, 15 seconds apart, and the list starts over after
    // its last row. The fairy's emotes fall halfway between, on beats 3, 9, 15.
    if (m_beat % 6 == 0)
    {
        const Remark& remark = REMARKS[m_beat / 6 % std::size(REMARKS)];
        Send(Chat(remark.channel, remark.speaker, remark.text, m_cast[remark.speaker].name));
    }
    if (m_beat % 6 == 3)
        Send(Emotes(FAIRY_ID, 1 + m_beat / 6 % EMOTION_COUNT));

    // Looked at only on a beat, so a monster may return up to one beat late. Health and place are
    // reset before it is shown again, at its home spot.
    std::erase_if(m_fallenUntilMs,
                  [&](const auto& fallen)
                  {
                      const auto [id, untilMs] = fallen;
                      if (untilMs > m_nowMs)
                          return false;
                      Figure& monster = m_cast[id];
                      monster.hp = monster.maxHp;
                      m_walks[id] = {monster.at, monster.at};
                      Send(MonsterAppears(monster));
                      return true;
                  });
    ++m_beat;
}

void Visit::AnswerRequest(const Bytes& request)
{
    // Each helper returns true for a request it has dealt with; only the rest reaches the switch
    // below.
    if (AnswerDealing(request) || AnswerCompany(request))
        return;

    // What this field means depends on the request: for a move it is x, with y behind it, for an
    // attack the target.
    const int value = request.U16At(10);
    switch (request.U32At(4))
    {
    case CHAT: AnswerChat(request); break;
    case MOVE: WalkTo(OWN_ID, {value, request.U16At(12)}); break;
    case FACE: Send(Turns(OWN_ID, Where(OWN_ID), value / 10)); break;
    case EMOTE: Send(Emotes(OWN_ID, value)); break;
    case INSERT_KEY: Sit(!m_sitting); break;
    // The title's bytes go back just as they came, laid over an empty title.
    case SET_TITLE: Send(HasTitle(OWN_ID, "").Place(8, request.Slice(12, 16))); break;
    case ATTACK: Attack(value); break;
    case USE_SKILL: UseSkill(request); break;
    case RESPAWN: Respawn(); break;
    // Value 1 raises byte 60, value 2 byte 62, value 3 byte 61 and value 4 byte 63.
    case RAISE_STAT:
        // The wire has the second and third stat the other way round.
        ++m_record.at(60 + std::array{0, 0, 2, 1, 3}.at(value));
        Send(Join({Message(243), m_record.Slice(60, 4), m_record.Slice(60, 4), PairMessage(244, 12, 6)}));
        break;
    // One level serves all skills, so whichever is raised, the whole list is sent again.
    case RAISE_SKILL: Send(SkillList({SKILLS.begin(), SKILLS.end()}, ++m_skillLevel)); break;
    default: Tell("The stand-in server has no answer to that."); break;
    }
}

void Visit::AnswerChat(const Bytes& request)
{
    // Slice cuts the stated length down to what has really arrived. Ordinary chat is echoed as raw
    // bytes: Chat builds the head with no text, the length goes in at 26 and the bytes follow.
    const Bytes text = request.Slice(12, request.U16At(10));
    if (text.U8At(0) == '/')
        Send(Chat(1, 0, "Mira whispers: I hear you!", "Mira"));
    else if (text.TextAt(0, 6) == "+party")
        SetParty(true, 0);
    else if (text.TextAt(0, 7) == "+friend")
        Send(FriendList(Acquaintances()));
    else
        Send(Chat(0, OWN_ID, "").U16(26, std::ssize(text)).Append(text));
}

void Visit::Travel()
{
    m_zone = 1 - m_zone;
    m_inWorld = false;
    // Must come before the Send below, or the map change would be thrown away too. Messages still
    // waiting belong to the zone being left.
    m_due.clear();
    m_drops.clear();
    m_fallenUntilMs.clear();
    Send(ChangeMap(ZoneNumber(m_zone)));
}

Spot Visit::Where(int id) const
{
    const Walk& walk = m_walks.at(id);
    // Past its duration the share stays at 1, so a finished walk keeps giving its end point. A
    // third of the way through a walk from x 0 to x 18 the answer is 6.
    return Between(walk.from, walk.to, std::min(1.0, static_cast<double>(m_nowMs - walk.startMs) / walk.durationMs));
}

// The client lets nobody walk who sits.
void Visit::Sit(bool sitting)
{
    m_sitting = sitting;
    Send(Acts(OWN_ID, sitting ? 2 : 0));
}

// Straight there, whatever is in the way. Returns how long it takes, in milliseconds.
int Visit::WalkTo(int id, Spot to)
{
    // Queued ahead of the walk, so the client has the character on its feet before it is told to
    // move.
    if (id == OWN_ID && m_sitting)
        Sit(false);

    // Starting from the present place lets a new walk break off an old one without a jump.
    const Spot from = Where(id);
    // For 18 cells this is 1 + 20 = 21 tenths, or 2100 ms. The added 1 keeps the duration above
    // zero, by which Where divides.
    const int tenths = 1 + static_cast<int>(10 * Distance(from, to) / CELLS_PER_SECOND);
    m_walks[id] = {from, to, m_nowMs, 100 * tenths};
    Send(Walks(id, to, tenths));
    return 100 * tenths;
}

int Visit::WalkUpTo(Spot target)
{
    constexpr double REACH = 4;
    const double distance = Distance(Where(OWN_ID), target);
    // Measured back from the target: at distance 10 the share is 0.4, so the walk ends 4 cells
    // short of it. Up to distance 5 nobody moves and the result is 0; that extra cell absorbs the
    // rounding to whole cells.
    return distance > REACH + 1 ? WalkTo(OWN_ID, Between(target, Where(OWN_ID), REACH / distance)) : 0;
}

} // namespace sample
