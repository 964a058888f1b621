/*
 * Builds the scripts and files from which fuzzing starts. Small helpers return Pieces, which
 * operator+ chains into longer scripts: Scene puts actors around the player, Handle works a panel
 * over, and Handshake opens a link. The public functions combine these into one list of seeds per
 * area, with any files placed before the script. EveryBatchMessage, FullTableMessages and
 * PanelOpeners supply messages and scripts that can also be used by themselves. PlayScript plays
 * no more than its first 100 steps, so whatever is added to a long seed may push its end out of
 * reach.
 */
#include "fuzz/seeds.h"

#include "common/friends.h"
#include "common/guild.h"
#include "common/items.h"
#include "common/party.h"
#include "common/shop.h"
#include "common/skills.h"

#include "net/batch/message_types.h"
#include "net/login.h"
#include "net/protocol.h"
#include "sample/content/zones.h"
#include "sample/writers/map.h"
#include "sample/writers/sprite_set.h"
#include "sample/writers/txb.h"
#include "ui/panel_table.h"
#include "world/effects/hits.h"
#include "world/zone/zone.h"

using namespace step;
using sample::Bytes;
using sample::BytesOf;
using sample::Join;
using sample::Message;
using sample::OWN_ID;
using sample::PairMessage;
using sample::ValueMessage;

namespace
{

constexpr int ZONE = sample::VILLAGE_ZONE.number;
constexpr int ZONE_COUNT = 34;
constexpr int BRISK = 4; // a pace at which eight frames last a second
// The opener of CnltPlayerInfo relies on a player one cell from FUZZ_HOME being drawn under this
// point.
constexpr Point CENTRE{400, 290};

// The scenes refer to these three figures by id. Crowd numbers its actors from 10, which keeps
// them clear of ids 2 to 4.
const sample::Figure PLAYER{
    .id = 2, .name = "小月", .at = {42, 40}, .job = 2, .look = {.head = 1, .body = 2, .helmet = 1, .weapon = 7}};
const sample::Figure NPC{.id = 3, .name = "Tilda", .at = {38, 42}, .model = sample::MERCHANT};
const sample::Figure MONSTER{.id = 4, .name = "Slime", .at = {40, 41}, .model = sample::GREEN_SLIME, .race = 5};
// Takes its ids from the figures above, so it has to stay below them.
const std::vector<sample::Hit> HITS{{MONSTER.id, 12}, {PLAYER.id, 345}};
// FullTableMessages and others pick goods by index, so a new order changes which item fills which
// table.
const std::vector<sample::Stack> GOODS{{sample::RED_POTION, 12}, {sample::BOMB, 9},    {sample::MORTAR, 1},
                                       {sample::BOW, 1},         {sample::ARROWS, 99}, {sample::GEM, 2}};

// Takes the first script by value, so a temporary in a long chain is moved along instead of
// copied. A bare brace list cannot be an operand of +, which is why the callers spell out
// Pieces{...}.
Pieces operator+(Pieces first, const Pieces& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The same record serves the character list, the entry into the world, the party and the guild, so
// the own character agrees in all of them.
Bytes OwnRecord()
{
    return sample::CharacterRecord({.name = "Aldric", .look = {.body = 3}}, ZONE);
}

// Spends one step on each message and puts no Run between them. A caller with hundreds of messages
// has to join them first, as Crowd does, or the script outgrows its limit.
Pieces Batches(std::initializer_list<Bytes> messages)
{
    Pieces script;
    for (const Bytes& message : messages)
        script.push_back(InBatch(message));
    return script;
}

// Others stand around the player, and then these messages come and play out.
Pieces Scene(std::initializer_list<Bytes> messages)
{
    // Adds five steps to those of the messages: three arrivals, one frame that shows the actors
    // before anything happens to them, and eight closing frames of 120 ms, in which movements and
    // effects get 960 ms to play.
    return Batches({PlayerAppears(PLAYER), NpcAppears(NPC), MonsterAppears(MONSTER)}) + Pieces{Run(1)} +
           Batches(messages) + Pieces{Run(8, BRISK)};
}

Pieces Say(std::string_view line)
{
    return {Type(line), Press(Key::Enter), Run(1)};
}

Pieces Drag(PanelId from, Point start, PanelId to, Point end)
{
    // The frame between the move and the release lets the client see the cursor at its new place
    // while the button is still held. Each end is measured from the corner of its own panel.
    return {Mouse(LEFT_DOWN, start, from), Mouse(HOVER, end, to), Run(1), Mouse(LEFT_UP, end, to), Run(1)};
}

Pieces Clicks(PanelId panel, std::initializer_list<Point> points)
{
    Pieces script;
    // A frame follows each click, so that the next one meets whatever the last has opened or
    // changed. The character creation script depends on this.
    for (const Point point : points)
        script = script + Pieces{Mouse(CLICK, point, panel), Run(1)};
    return script;
}

// Tries the first cell or row, the scroll bar, and the buttons along the right side and the bottom.
Pieces Handle(PanelId panel)
{
    // The default size is also what PlaceOf wraps points with, so the distances from the right and
    // bottom edges below come through unchanged.
    const Point size{g_aPanelDefaultRect[panel].width, g_aPanelDefaultRect[panel].height};
    Pieces script{Run(1),
                  Mouse(RIGHT_CLICK, {45, 55}, panel),
                  Run(1),
                  Mouse(WHEEL_BACK, {45, 55}, panel),
                  Mouse(DOUBLE_CLICK, {45, 55}, panel),
                  Run(1)};
    // Pulls at a point 14 pixels from the right edge, 20 pixels downwards.
    script = script + Drag(panel, {size.x - 14, 50}, panel, {size.x - 14, 70});
    // The two loops sweep a column and a row of clicks. A panel of 300 by 200 gets eight down the
    // side, at y 30 to 184, and seven along the bottom, at x 30 to 270. If one of them closes the
    // panel, PlaceOf sends the rest to the top panel that is still open.
    for (int y = 30; y < size.y; y += 22)
        script.push_back(Mouse(CLICK, {size.x - 45, y}, panel));
    for (int x = 30; x < size.x; x += 40)
        script.push_back(Mouse(CLICK, {x, size.y - 28}, panel));
    return script;
}

Pieces Describe()
{
    return {Press(KeyOf('I'), true), Mouse(RIGHT_CLICK, {45, 55}, CnltItem),
            InBatch(sample::ItemDescription(sample::GEM, "Gem\r\n")), Run(1)};
}

Pieces Movements()
{
    using namespace sample;
    // The last message removes item 2, although only item 1 has appeared here, so the scene also
    // covers an id that the client may not know. The right button goes down at one place and up at
    // another, which makes a drag, since each gesture moves the cursor first.
    return Scene({Walks(OWN_ID, {50, 45}, 10), Turns(PLAYER.id, {44, 40}, 100).U32(16, 1), Warps(OWN_ID, {30, 30}),
                  Acts(PLAYER.id, 3), Emotes(OWN_ID, 1), ChangesLook(OWN_ID, PLAYER.look), Leaves(NPC.id),
                  ItemAppears(1, GOODS[0], FUZZ_HOME, true), ItemLeaves(2)}) +
           Pieces{Mouse(HOVER, CENTRE),
                  Run(1),
                  Mouse(CLICK, CENTRE),
                  Mouse(RIGHT_DOWN, {100, 200}),
                  Mouse(RIGHT_UP, CENTRE),
                  Press(Key::PageUp),
                  Run(2)};
}

Pieces Fight()
{
    using namespace sample;
    // No frame step separates these messages, so the monster's death can arrive while its own shot
    // and the blow against it are still waiting to be shown.
    return Scene({Attacks(OWN_ID, HITS[0], 1, 1, 0xFF), IsHit(HITS[1], 1, 0xFF),
                  Shoots(PLAYER.id, {.bursts = 0xFF}, HITS), Shoots(MONSTER.id, {.thrownIcon = BOMB}, {{OWN_ID, 7}}),
                  HasHp(OWN_ID, 10, 320), HasStatus(PLAYER.id, 0xFFFF, 0xFFEF), Dies(MONSTER.id),
                  ActorEffect(OWN_ID, 1), GroundEffect(1, FUZZ_HOME)});
}

Pieces Cast(int skill)
{
    using namespace sample;
    // The remainders spread the skills over eight kinds of pick and 32 effects: skill 42 uses pick
    // 2 and effect 10. PLAYER begins the cast but the result names OWN_ID, so the client also gets
    // a result for a cast that it has not seen begin.
    return Scene({BeginsCast(PLAYER.id, skill % 8, MONSTER.id, MONSTER.at, 3, 2, 5), ActorEffect(PLAYER.id, skill % 32),
                  SkillResult(OWN_ID, skill, 3, MONSTER.at, 3, HITS)});
}

Pieces Talk()
{
    using namespace sample;
    return Scene({Chat(0, PLAYER.id, "來看看喔！"), Chat(1, PLAYER.id, "Psst", "Mira"), Chat(6, NPC.id, "Welcome"),
                  HasTitle(PLAYER.id, "Wanderer"), HasGuild(OWN_ID, "Lanterns"), Money(77)}) +
           Say("/Mira hello") + Say("/where") + Say("/help") + Say("/skip") + Say("/effect") + Say("/savechat") +
           Pieces{Press(Key::Up), Press(Key::Tab)};
}

// The messages that the stand-in server has no builder for.
Pieces Sundries()
{
    Pieces script = Scene({Message(GS_OWN_STATS, 12), Message(GS_OWN_STAT_VALUES, 16),
                           Message(GS_ACTOR_SECOND_GROUP, 36).U16(4, PLAYER.id)});
    // These go out with two numbers each, even those that EveryBatchMessage builds with a single
    // value, such as GS_OWN_EXP.
    for (const BatchMessage type :
         {GS_CAST_CANCEL, GS_OWN_FREE_POINTS, GS_OWN_VALUE_247, GS_ACTOR_LEVEL, GS_OWN_EXP, GS_OWN_EXP_NEXT,
          GS_OWN_VALUE_252, GS_OWN_MP, GS_OWN_ST, GS_VALUE_267, GS_ACTOR_CLASS})
        script.push_back(InBatch(PairMessage(type, OWN_ID, 2)));
    for (const BatchMessage type :
         {GS_KEEPALIVE_PROBE, GS_PROBE_PONG, GS_BATCH_PING, GS_LOGOUT_LOCK, GS_ACTION_TARGET_CLEAR, GS_SOUND_3,
          GS_BANK_CLOSE, GS_UNUSED_300, GS_PARTY_INVITE_END, GS_PT_BATTLE_INVITE_END, GS_CLOSE_TRADE_SHOP,
          GS_TRADE_INVITE_END, GS_TRADE_END, GS_GUILD_INVITE_END})
        script.push_back(InBatch(Message(type)));
    // Needs no Run at the end, because PlayScript closes every script with a frame of its own
    // unless the client is quitting.
    return script;
}

// More than any of the client's tables has room for.
Pieces Crowd()
{
    using namespace sample;
    Bytes actors;
    Bytes items;
    Bytes blows;
    // Makes 410 actors at x 0 to 49 and y 1 to 46, where id 123 stands at {23, 13}. They are
    // joined into one batch, since a step for each would go far beyond what a script may hold.
    for (int id = 10; id < 420; ++id)
        actors.Append(NpcAppears({.id = id, .at = {id % 50, id / 9}}));
    for (int id = 10; id < 220; ++id)
        items.Append(ItemAppears(id, GOODS[0], FUZZ_HOME, false));
    // Reuses the ids of the first 70 actors. Scene sends the actors first, so each blow has
    // someone to come from.
    for (int id = 10; id < 80; ++id)
        blows.Append(Join({Shoots(id, {}, HITS), Attacks(id, HITS[0]), BeginsCast(id, 1, OWN_ID, {}, 3, 2, 5)}));
    return Scene({actors, items, blows, SkillResult(OWN_ID, 50, 40, FUZZ_HOME, 3, HITS)});
}

Pieces Blows()
{
    using namespace sample;
    Pieces script = Scene({});
    // Sends each kind from 0 to 8 through six messages, 54 steps in all. With the scene's five and
    // the three runs below that makes 62.
    for (int kind = 0; kind < 9; ++kind)
        script = script + Batches({Attacks(PLAYER.id, {MONSTER.id, kind % 4}, kind % 3, kind), IsHit(HITS[1], kind),
                                   Shoots(OWN_ID, {.type = kind}, HITS), GroundEffect(kind, FUZZ_HOME),
                                   ActorEffect(OWN_ID, kind), Chat(kind, PLAYER.id, "Hey")});
    // All the blows are pending by now. Three runs of eight frames give them nearly three seconds,
    // because a single Run step cannot hold more than eight frames.
    return script + Pieces(3, Run(8, BRISK));
}

Pieces Friends()
{
    // Twelve copies of one figure fill the list, so its rows share an id and a name. The list
    // arrives before the panel is opened, and the clicks then have rows to land on.
    return Batches({sample::FriendList(std::vector(12, PLAYER)), Message(GS_PARTY_PANEL_OPEN)}) +
           Clicks(CnltPartyInfo, {{20, 40}, {60, 45}, {210, 75}}) + Handle(CnltPartyInfo);
}

Pieces Logout()
{
    // Eleven steps of eight frames at 16 ms, about 1.4 seconds in all. Should the client begin to
    // quit sooner, PlayScript drops the steps that are left.
    const Pieces fade(11, Run(8));
    // The first frame lets a minute pass before the clicks. Without a panel, a point is measured
    // from the corner of the picture.
    return Pieces{Run(1, 7), Mouse(CLICK, {740, 560}), Mouse(CLICK, {50, 40}, CnltGameOption)} + fade;
}

Pieces Journey(int zone)
{
    // Two frames run between the two messages, so the client is also drawn after it has been told
    // to change maps and before it has entered the new one.
    return {InBatch(sample::ChangeMap(zone)), Run(2), InBatch(sample::ReenterWorld(zone, FUZZ_HOME, {{45, 45}})),
            Run(4, BRISK)};
}

Pieces Handshake(std::string_view greeting, std::string_view key)
{
    // Raw sends bytes as they are, so the ping has to be encoded here with the key of the link in
    // question. The other messages use Frame, which finds the key from the client's screen when
    // the step is played.
    const Bytes ping = sample::Frame(Message(GS_PING), key);
    // The ping is cut after five bytes, so one read ends in the middle of it. The first and third
    // steps are cut as well, after 2 and 9 bytes, and the last one carries two messages in a
    // single frame.
    return {Frame(Message(GS_HELLO).Text(4, greeting), 2),
            Run(1, 5),
            Frame(Message(GS_ACCOUNT_REQUEST).Text(4, sample::ACCOUNT_TAG), 9),
            Raw(ping.Slice(0, 5)),
            Raw(ping.Slice(5, 3)),
            Frame(Join({Message(GS_PING), Message(GS_PONG)}))};
}

// Opens the panels that show texts and settings.
Pieces Browsing()
{
    using namespace sample;
    // Ctrl+K has to come before Handle, whose clicks would otherwise land on whichever panel is on
    // top.
    return Describe() + Batches({NpcAsks(1, {2, 3}), BuyList(GOODS), Invites(TO_PARTY, "Mira")}) +
           Pieces{Press(KeyOf('S'), true), Press(KeyOf('K'), true), Press(Key::F1), Press(Key::Up)} +
           Handle(CnltSkill) + Say("/where");
}

Pieces TxbFiles(sample::TxbKind kind, size_t pixelSize)
{
    // Keeps only the first part of the written file, which is 1024 bytes longer for Indexed, and
    // supplies the pixels as a second piece. A TrueColour image of 4 by 3 gets 48 bytes of pixels.
    // Mutations can then change the pixels and leave the head intact.
    const size_t plainSize = kind == sample::TxbKind::Indexed ? 32 + 1024 : 32;
    return {Txb(sample::Image(4, 3, 0xFF336699), kind).Slice(0, plainSize), Bytes(4 * 3 * pixelSize, 1)};
}

// Each message in a batch of its own, so that a refusal drops nothing else; half of them at a time keeps a script
// short.
Pieces EveryMessage(bool secondHalf)
{
    const std::vector<Bytes> messages = EveryBatchMessage();
    // An odd count puts the extra message into the second half: five split into two and three. The
    // second half runs without whatever state the first would have left behind. Each message costs
    // a step, so a growing list eventually loses its last messages to the step limit.
    const size_t half = messages.size() / 2;
    Pieces script = Scene({});
    for (const Bytes& message :
         std::span(messages).subspan(secondHalf ? half : 0, secondHalf ? messages.size() - half : half))
        script.push_back(InBatch(message));
    return script + Pieces{Run(2, BRISK)};
}

} // namespace

Bytes SmallBlockMap()
{
    // False along one diagonal, at cells such as (10, 7), and true elsewhere. The map thus holds
    // both values, and its 56 cells a side take in the places where the figures stand.
    return sample::BlockMapFile(56, 56, [](int x, int y) { return x != y + 3; });
}

Bytes SmallGeometry()
{
    sample::MapChunk chunk;
    chunk.AddSheet(2, 2,
                   [](int column, int row)
                   {
                       // Halving maps columns and rows 0 to 2 onto 0 to 1. Column 1, row 2 gives u
                       // = 0.5 and v = 1, so the vertex lies at 50, 100 with a third value of 2.
                       // The product bends the sheet, which a flat one would not test.
                       const auto u = static_cast<float>(column) / 2;
                       const auto v = static_cast<float>(row) / 2;
                       return sample::MapVertex{100 * u, 100 * v, 4 * u * v, u, v, u, v};
                   });
    // Copied after the sheet is added, so both chunks have the same shape, and only the copy is
    // transparent.
    sample::MapChunk pane = chunk;
    pane.transparent = true;
    return sample::GeometryFile({.textures = {"Rock.bmp"}, .floor = {chunk}, .objects = {pane}});
}

Bytes WorldParts(const Bytes& characterRecord)
{
    using namespace sample;
    // The entry into the world leads, and the skills, equipment and inventory that follow it
    // belong to the character it brings in.
    return Join({sample::EnterWorld(characterRecord, ZONE, FUZZ_HOME, {{45, 45}}),
                 SkillList({SKILLS.begin(), SKILLS.end()}, 3), Equipment({{HELMET, 1}, {SWORD, 1}}), Inventory(GOODS)});
}

std::vector<Bytes> EveryBatchMessage()
{
    using namespace sample;
    const Bytes own = OwnRecord();
    // The order matters. The figures appear before the messages that name them, and NPC leaves
    // near the end. The messages that enter or change the world come last, so nothing else arrives
    // after the scene has been replaced. Several numbers are chosen as extremes, such as 0xFFFF,
    // or a pair whose second number is 0.
    return {Message(GS_KEEPALIVE_PROBE),
            Message(GS_PROBE_PONG),
            Message(GS_NESTED_BATCH),
            Message(GS_BATCH_PING),
            Message(GS_BATCH_PONG),
            Message(GS_LOGOUT_LOCK),
            PlayerAppears(PLAYER),
            NpcAppears(NPC),
            MonsterAppears(MONSTER),
            Chat(1, PLAYER.id, "Psst", "Mira"),
            Walks(PLAYER.id, {44, 44}, 10),
            Turns(MONSTER.id, {41, 41}, 100).U32(16, 1),
            Warps(OWN_ID, {39, 39}),
            ActorEffect(OWN_ID, 7),
            GroundEffect(5, FUZZ_HOME),
            IsHit(HITS[0], 1, 0xFF),
            Attacks(PLAYER.id, HITS[0], 1, 1, 0xFF),
            Acts(PLAYER.id, 3),
            Message(GS_ACTION_TARGET_CLEAR),
            BeginsCast(PLAYER.id, 7, MONSTER.id, MONSTER.at, 3, 2, 5),
            SkillResult(OWN_ID, 42, 3, MONSTER.at, 3, HITS),
            PairMessage(GS_CAST_CANCEL, PLAYER.id, 0),
            Emotes(OWN_ID, 24),
            Message(GS_SOUND_3),
            ChangesLook(PLAYER.id, PLAYER.look),
            Dies(MONSTER.id),
            Message(GS_OWN_STATS, 12).U8(4, 199),
            PairMessage(GS_OWN_FREE_POINTS, 3, 4),
            Message(GS_OWN_STAT_VALUES, 16).U16(4, 2000),
            SkillList({SKILLS.begin(), SKILLS.end()}, 20),
            ValueMessage(GS_OWN_VALUE_247, 30),
            PairMessage(GS_ACTOR_LEVEL, OWN_ID, 200),
            ValueMessage(GS_OWN_EXP, 49'999'999),
            ValueMessage(GS_OWN_EXP_NEXT, 1),
            Money(99'999'999),
            ValueMessage(GS_OWN_VALUE_252, 30),
            HasStatus(PLAYER.id, 0xFFFF, 0xFFEF),
            HasHp(OWN_ID, 10, 320),
            PairMessage(GS_OWN_MP, 5, 0),
            PairMessage(GS_OWN_ST, 0xFFFF, 1),
            HasTitle(PLAYER.id, "Wanderer"),
            HasGuild(OWN_ID, "Lanterns"),
            Message(GS_ACTOR_SECOND_GROUP, 36).U16(4, PLAYER.id),
            Equipment({{HELMET, 1}, {SWORD, 1}}),
            Inventory(GOODS),
            PairMessage(GS_VALUE_267, 99, 0),
            Message(GS_BANK_OPEN),
            BankContents(GOODS),
            Message(GS_BANK_CLOSE),
            PairMessage(GS_COMPOSITE_OPEN, 2, 1),
            CombineReport(GEM, "A gem"),
            ItemAppears(1, GOODS[0], FUZZ_HOME, true),
            ItemLeaves(1),
            ItemDescription(GEM, "Gem\r\n"),
            Shoots(PLAYER.id, {.thrownIcon = BOMB, .bursts = 0xFF}, HITS),
            Message(GS_STORE_OPEN),
            BuyList(GOODS),
            SellList(GOODS),
            StallList(PLAYER.id, GOODS),
            Message(GS_UNUSED_300),
            Message(GS_UNUSED_301),
            NpcSays(1),
            NpcAsks(1, {2, 3}),
            Prompt("Its name?", 1, 2),
            PartyList(own, {PLAYER}, ZONE, 7),
            Invites(TO_PARTY, "Mira"),
            Message(GS_PARTY_INVITE_END),
            Message(GS_PARTY_PANEL_OPEN),
            Message(GS_PARTY_POSITIONS, 148).U16(4, 0x101).U16(8, ZONE),
            Invites(TO_BATTLE, "Mira"),
            Message(GS_PT_BATTLE_INVITE_END),
            PairMessage(GS_ACTOR_CLASS, PLAYER.id, 2),
            Invites(TO_TRADE, "Mira"),
            Message(GS_TRADE_INVITE_END),
            Message(GS_TRADE_START),
            PartnerOffer(GOODS, 100),
            Message(GS_TRADE_END),
            Message(GS_CLOSE_TRADE_SHOP),
            FriendList(std::vector(12, PLAYER)),
            GuildList(own, {PLAYER}, "Lanterns"),
            Invites(TO_GUILD, "Mira"),
            Message(GS_GUILD_INVITE_END),
            Leaves(NPC.id),
            sample::EnterWorld(own, ZONE, FUZZ_HOME, {{45, 45}}),
            ReenterWorld(ZONE, FUZZ_HOME, {{45, 45}}),
            ChangeMap(ZONE)};
}

std::vector<Bytes> FullTableMessages(int beyond)
{
    using namespace sample;
    const Bytes own = OwnRecord();
    // With beyond at 0 a list fills its table exactly, and with 1 it has one row too many. A table
    // of 12 rows with beyond at 2 gets 14.
    const auto rows = [beyond](size_t size) { return size + static_cast<size_t>(beyond); };
    const std::vector<Stack> goods(rows(g_aShopRow.size()), GOODS[2]);
    const std::vector<Hit> hits(rows(MAX_HIT_TARGETS), HITS[0]);
    const std::vector<Spot> points(rows(MAX_ZONE_POINTS), FUZZ_HOME);

    // The party and the guild lists have room for their largest count and say it in a field of their own.
    const Bytes guild = GuildList(own, std::vector(MAX_GUILD_MEMBERS - 1, PLAYER), "Lanterns");
    const Bytes party = PartyList(own, std::vector(MAX_PARTY_MEMBERS - 1, PLAYER), ZONE, 7);
    // Copies of the guild and party messages are patched, at offset 4, and the originals stay as
    // built. The message that reenters the world comes last, after every list has been filled.
    return {Equipment(std::vector<Stack>(rows(EQUIPMENT_ROWS), GOODS[3])),
            Inventory(std::vector<Stack>(rows(INVENTORY_ROWS), GOODS[0])),
            BankContents(std::vector<Stack>(rows(BANK_ROWS), GOODS[1])),
            FriendList(std::vector(rows(MAX_FRIENDS), PLAYER)),
            Bytes(guild).U16(4, MAX_GUILD_MEMBERS + beyond),
            Bytes(party).U8(4, MAX_PARTY_MEMBERS + beyond),
            BuyList(goods),
            SellList(goods),
            StallList(PLAYER.id, goods),
            SkillList(std::vector(rows(SKILL_ROWS), SKILLS.front()), MAX_SKILL_LEVEL),
            SkillResult(OWN_ID, 42, MAX_SKILL_LEVEL, MONSTER.at, 3, hits),
            Shoots(PLAYER.id, {}, hits),
            ReenterWorld(ZONE, FUZZ_HOME, points)};
}

std::vector<PanelOpener> PanelOpeners()
{
    using namespace sample;
    // Each script has to open its panel by itself from a freshly entered world, so it repeats
    // whatever it depends on. The report of a combination, for example, first opens CnltComposite.
    const auto byKey = [](char key) { return Pieces{Press(KeyOf(key), true)}; };
    const Pieces party = Batches({PartyList(OwnRecord(), {PLAYER}, ZONE, 7), FriendList({PLAYER, NPC}),
                                  Message(GS_PARTY_POSITIONS, 148).U16(4, 0x101).U16(8, ZONE)});
    // The trade has to start before the partner's offer and the typed amount, which both belong to
    // it.
    const Pieces trade = Batches({Message(GS_TRADE_START), PartnerOffer(GOODS, 100)}) + Pieces{Type("25")};
    // CnltPlayerInfo hovers for eight frames of a second each before its double click.
    // CnltErrorMessage comes from a hang-up, so whatever is played after that script meets a
    // client without its server.
    return {
        {CnltShortCut,
         byKey('F') + byKey('I') + Drag(CnltItem, {45, 55}, CnltShortCut, {30, 20}) + Pieces{Press(Key::F1)}},
        {CnltState, byKey('S')},
        {CnltSkill, byKey('K')},
        {CnltItem, byKey('I')},
        {CnltEQ, byKey('E')},
        {CnltTradeLeft, trade + Drag(CnltTradeRight, {45, 55}, CnltTradeLeft, {45, 200})},
        {CnltTradeRight, trade},
        {CnltBuyMenu, Batches({BuyList(GOODS)})},
        {CnltSellMenu, Batches({SellList(GOODS)})},
        {CnltStore, Batches({Message(GS_STORE_OPEN)})},
        {CnltEventMessage, Batches({NpcSays(1)})},
        {CnltEventSelect, Batches({NpcAsks(1, {2, 3})})},
        {CnltPlayerInfo, Batches({PlayerAppears({.id = 2, .name = "Mira", .at = FUZZ_HOME + Spot{0, -1}})}) +
                             Pieces{Mouse(HOVER, CENTRE), Run(8, 6), Mouse(RIGHT_DOUBLE_CLICK, CENTRE)}},
        {CnltPartyInfo, party + Batches({Message(GS_PARTY_PANEL_OPEN)})},
        {CnltInviteParty, Batches({Invites(TO_PARTY, "Mira")})},
        {CnltInviteGuild, Batches({Invites(TO_GUILD, "Mira")})},
        {CnltInviteTrade, Batches({Invites(TO_TRADE, "Mira")})},
        {CnltInvitePtBattle, Batches({Invites(TO_BATTLE, "Mira")})},
        {CnltItemDesc, Describe()},
        {CnltComposite, Batches({PairMessage(GS_COMPOSITE_OPEN, 2, 1)})},
        {CnltCompositeReport, Batches({PairMessage(GS_COMPOSITE_OPEN, 2, 1), CombineReport(GEM, "A gem")})},
        {CnltAskDragAmount, byKey('I') + Drag(CnltItem, {45, 55}, CnltNone, CENTRE) + Pieces{Type("3")}},
        {CnltBank, Batches({Message(GS_BANK_OPEN), BankContents(GOODS)})},
        {CnltErrorMessage, {HangUp()}},
        {CnltGameOption, Batches({Dies(OWN_ID)})},
        {CnltAskGuildName, Batches({Prompt("Its name?", 1, 2)})},
        {CnltGuildInfo, Batches({GuildList(OwnRecord(), {PLAYER}, "Lanterns")}) + byKey('G')},
        {CnltPersonalSell, Say("/sell") + Drag(CnltItem, {45, 55}, CnltPersonalSell, {45, 55})},
        {CnltBuyPersonalSell, Batches({StallList(PLAYER.id, GOODS)})},
    };
}

std::vector<Pieces> LoginLinkSeeds()
{
    const Bytes record = sample::ServerRecord("青雲山", 1, 100);
    // The count at offset 4 has to agree with the two records appended. The cut at byte 40 makes
    // the list arrive in two reads.
    const Pieces list{Frame(Join({Message(LS_SERVER_LIST).U8(4, 2), record, record}), 40),
                      Run(2),
                      Press(Key::Down),
                      Mouse(WHEEL_BACK, CENTRE),
                      Mouse(DOUBLE_CLICK, CENTRE),
                      Run(1),
                      Press(Key::Enter),
                      Run(1)};
    Bytes longest = Message(LS_SERVER_LIST).U8(4, MAX_SERVER_RECORDS);
    // Runs once more than the count in the message says, so a record's worth of bytes follows the
    // last one counted.
    for (int row = 0; row <= MAX_SERVER_RECORDS; ++row)
        longest.Append(record);
    // Only the first seed goes through the handshake. The others send their messages straight
    // away, and the last hangs up right after the disconnect message, before a frame step has run.
    return {
        Handshake(sample::LOGIN_GREETING, sample::LOGIN_KEY) + list,
        Pieces{Frame(longest), Run(2)} + Drag(CnltNone, {499, 410}, CnltNone, {499, 470}),
        {Raw(sample::Frame(Message(LS_ERROR_11), sample::LOGIN_KEY)), Run(2), Press(Key::Enter), Run(2), Type("guest")},
        {Frame(Message(LS_DISCONNECT)), HangUp(), Run(2)}};
}

std::vector<Pieces> GameLinkSeeds()
{
    const Pieces list{Frame(Join({Message(GS_CHARACTER_LIST), OwnRecord(), OwnRecord(), Bytes(92)}), 100), Run(2)};
    // Brings the client to the character list, and each seed below starts with it. What follows
    // therefore has these steps counted against its limit too.
    const Pieces select =
        Handshake(sample::GAME_GREETING, sample::GAME_KEY) + Pieces{Frame(Message(GS_LOGIN_OK)), Run(2)} + list;
    // Wraps the world in a batch by hand and sends it with Frame, because a BATCH step always
    // arrives in one read and this one is to be cut at byte 77.
    const Pieces world{Press(Key::Enter), Run(2), Frame(sample::Batch(WorldParts(OwnRecord())), 77), Run(2)};
    // These points are measured from the picture, not from a panel. They depend on the layout of
    // the creation screen, and a button that moves makes the seed miss without an error here.
    const Pieces create = Pieces{Press(Key::Left), Press(Key::Enter), Run(1), Type("Wren")} +
                          Clicks(CnltNone, {{357, 325}, {320, 240}, {505, 225}, {583, 258}, {500, 408}}) +
                          Pieces{Frame(Message(GS_REPLY_STATUS).U8(4, 2)), Run(2), Press(Key::Enter)} +
                          Clicks(CnltNone, {{366, 210}});
    const Pieces deletion = Clicks(CnltNone, {{560, 400}, {430, 514}});
    const Pieces refusals{Frame(Message(GS_REPLY_STATUS_1)), Frame(Message(GS_REPLY_STATUS_2)),
                          Frame(Message(GS_ERROR_17)), Run(2)};
    return {select + world + Journey(ZONE) + Pieces{Frame(Message(GS_DISCONNECT))}, select + create,
            select + deletion + refusals, select + world + EveryMessage(false), select + world + EveryMessage(true)};
}

std::vector<Pieces> WorldSeeds()
{
    // Ten fixed scripts come first. The loops then add one seed for each panel opener, one for
    // each sample skill and one for each zone from 0 to 33.
    std::vector<Pieces> seeds{Movements(), Fight(),   Talk(),   Sundries(),          Crowd(),
                              Blows(),     Friends(), Logout(), EveryMessage(false), EveryMessage(true)};
    for (const auto& [panel, script] : PanelOpeners())
        seeds.push_back(script + Handle(panel));
    for (const sample::Skill& skill : sample::SKILLS)
        seeds.push_back(Cast(skill.id));
    for (int zone = 0; zone < ZONE_COUNT; ++zone)
        seeds.push_back(Journey(zone));
    return seeds;
}

std::vector<Pieces> MediaSeeds()
{
    using enum sample::TxbKind;
    // Enough for the largest picture below, the 4 by 3 TGA at 32 bits, which needs 48 bytes.
    const Bytes pixels(64, 1);
    const Bytes tga = Bytes(18).U8(2, 2).U16(12, 4).U16(14, 3).U8(16, 32).Append(pixels);
    // Turns the same file into a colour-mapped one: two palette entries of three bytes, then one
    // byte a pixel. That takes 6 + 12 = 18 of the 64 bytes.
    const Bytes mappedTga = Bytes(tga).U8(2, 1).U16(5, 2).U8(7, 24).U8(16, 8);
    // PCX stores the last column and row, so 3 and 2 mean 4 by 3. The 0xC4 behind the header is a
    // run of four, which repeats the byte after it.
    const Bytes pcx = Bytes(128).U8(0, 10).U16(8, 3).U16(10, 2).U8(128, 0xC4).Append(pixels);
    const Bytes bmp = Bytes(54).Text(0, "BM").U32(10, 54).U32(14, 40).U32(18, 4).U32(22, 3).U16(28, 24).Append(pixels);
    Bytes wave = Bytes().Text(0, "RIFF").Text(8, "WAVEfmt ").U32(16, 18).U16(20, 1).U16(22, 1).U32(24, 22'050);
    // The format chunk starts its 18 bytes at offset 20, so the data chunk begins at 38 and its
    // samples at 46.
    wave.U16(34, 16).Text(38, "data").U32(42, std::ssize(pixels)).Append(pixels);
    return {TxbFiles(Indexed, 1),
            TxbFiles(HighColour, 2),
            TxbFiles(TrueColour, 4),
            {Txb(sample::Image(2, 2))},
            {tga},
            {mappedTga},
            {pcx},
            {bmp},
            {wave}};
}

std::vector<Pieces> SpriteSeeds()
{
    constexpr size_t HEADER_SIZE = 36;
    constexpr int CELLS = 4;

    sample::SpriteSetWriter set(CELLS);
    const sample::Keyframe plain{
        .source{0, 0, 8, 8}, .place{-30, -90, 30, 0}, .duration = 4, .flags = sample::KEY_MAIN};
    sample::Keyframe lively = plain;
    lively.flags = 0xFF;
    set.PutSequence(0, {lively, plain, lively});
    const Bytes file = set.File();
    // Cuts the file at bytes 36 and 52, as four cells take 16 bytes. The header, the cell table
    // and the sequences can then be mutated separately, but the cuts have to follow the writer's
    // layout.
    const Pieces files{file.Slice(0, HEADER_SIZE), file.Slice(HEADER_SIZE, 4 * CELLS),
                       file.Slice(HEADER_SIZE + 4 * CELLS, file.size())};

    std::vector<Pieces> seeds{files + Movements(), files + Fight(), files + Talk() + Pieces{Press(KeyOf('E'), true)}};
    for (const int skill : {20, 42, 45, 46, 49, 50, 51, 55, 57})
        seeds.push_back(files + Cast(skill));
    return seeds;
}

std::vector<Pieces> ZoneSeeds()
{
    const Pieces files{sample::BlockMapFile(8, 8, [](int, int) { return true; }), SmallGeometry()};
    // The figures stand near {40, 40}, outside the map of 8 by 8. The first two seeds therefore
    // play at places beyond its edge, and the third has a map that contains them.
    return {files + Movements(), files + Cast(42), Pieces{SmallBlockMap(), SmallGeometry()} + Movements()};
}

std::vector<Pieces> TextSeeds()
{
    const Bytes names = BytesOf(sample::Big5("23\tGem\tRiverGem\r\n46\t烏龍茶\t一杯熱茶\r\n163\tRedPotion\r\n"));
    // Record 1 runs over a line break before its #, while the others fit on one line.
    const Bytes records =
        BytesOf(sample::Big5("1\tWelcome,\r\n旅人。#\r\n2\tYes#\r\n23\tIt shines.#\r\n46\tIt burns.#\r\n"));
    const Bytes costs = Bytes(8).U16(0, 5);
    // Both seeds use the same names and records, plain in the first and deflated in the second, so
    // both ways of reading them have a starting point.
    return {Pieces{BytesOf("Text\r\n%s\r\n%d\\n%3d\r\n"), names, records, costs} + Browsing(),
            Pieces{BytesOf("%-8.4s %s %02d %.1f%%\r\n"), Deflate(names), Deflate(records), costs} + Browsing() +
                Talk()};
}

std::vector<Pieces> SettingsSeeds()
{
    // Stays in UTF-8, unlike the names and records above. The item panel is given an x of -20, so
    // if the client keeps that place, the click at {45, 55} in Browsing lands at {25, 355}.
    const Bytes settings = BytesOf("[Software\\Vorn\\Orvane]\nEnableLowPerformance=0\nKeepLoginID=1\nUser=小%25月\n"
                                   "CharacterNumber=1\nServerNumber=0\nRaidaMapMode=3\nCnltShortCutOpen=1\n"
                                   "CnltItemX=-20\nCnltItemY=300\nCnltSkillX=9\nCnltSkillY=9\n"
                                   "[Software\\Vorn\\Orvane\\Amber Vale\\Aldric]\nSecretIDList1=Mira\nSkillLevel1=2\n"
                                   "ShortCut1Class=5\nShortCut1Number=0\nShortCut1ItemNum=46\nShortCut1Level=2\n"
                                   "ShortCut2Class=6\nShortCut2Number=0\nShortCut2ItemNum=163\n");
    const Bytes servers = BytesOf(sample::Server().AddressFile() + "[Web]\r\nAddress=\"https://orvane.example/\"\r\n");
    return {Pieces{settings, servers} + Browsing() + Pieces{Press(Key::F2), HangUp()}};
}
