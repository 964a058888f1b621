/*
 * Lays out the servers' messages as bytes: a four-byte type, then fields at fixed offsets, then
 * any rows or text appended at the end. The functions keep no state; each builds and returns a new
 * Bytes from its arguments. Small helpers write the pieces that several messages share, such as
 * cells, looks, names and item stacks, and Message and PairMessage supply the usual beginnings.
 * Fields that are not written stay zero. Names and texts are converted from UTF-8 to Big5 first,
 * so field sizes and lengths count Big5 bytes.
 */
#include "sample/server/messages.h"

#include <algorithm>

namespace sample
{
namespace
{

// The fights send 320 as the character's full hit points too, so the two must agree.
constexpr int OWN_HP = 320;
constexpr int ATTACK_SPEED = 120;

// Cuts after the conversion, because the encoded bytes are what must fit: a name of two Chinese
// characters takes six bytes in UTF-8 but four in Big5.
Bytes Name(std::string_view utf8, size_t fieldSize)
{
    return BytesOf(Big5(utf8)).Slice(0, fieldSize);
}

Bytes Cell(Spot at)
{
    return Bytes().U16(0, at.x).U16(2, at.y);
}

// Six bytes, of which the one at offset 3 is left unset.
Bytes LookBytes(const Look& look)
{
    return Bytes().U8(0, look.head).U8(1, look.variant).U8(2, look.body).U8(4, look.helmet).U8(5, look.weapon);
}

// Eight bytes, with the item's id written twice. An unknown item gives the empty entry's fields
// but still carries the stack's count.
Bytes StackBytes(Stack stack)
{
    const Item& item = ItemOf(stack.item);
    return Bytes(8).U16(0, item.id).U16(2, item.id).U8(4, item.type).U8(5, item.grade).U8(6, stack.count);
}

Bytes ZonePoints(const std::vector<Spot>& points)
{
    // Room for ten records of 12 bytes, each beginning with its cell. EnterWorld relies on this:
    // 76 + 120 is its full size of 196, so there may be no more than ten points.
    Bytes records(120);
    for (size_t i = 0; i < points.size(); ++i)
        records.Place(12 * i, Cell(points[i]));
    return records;
}

Bytes Hits(const std::vector<Hit>& hits)
{
    Bytes records;
    for (const Hit hit : hits)
        records.Append(Bytes().U16(0, hit.target).U16(2, hit.value));
    return records;
}

// A list message that holds one actor's record.
Bytes ListOfOne(int type, size_t recordSize, int id)
{
    // The record starts at offset 8 with the id, and recordSize includes those two bytes. Callers
    // add their own fields from offset 10 on.
    return Message(type, 8 + recordSize).U32(4, 1).U16(8, id);
}

Bytes ItemList(int type, const std::vector<Stack>& rows)
{
    Bytes list = PairMessage(type, std::ssize(rows), 0);
    // Empty rows are sent as well, so the number in a row is always its place in the table. Each
    // row takes 12 bytes.
    for (size_t i = 0; i < rows.size(); ++i)
        list.Append(Bytes().U16(0, i).Place(4, StackBytes(rows[i])));
    return list;
}

// Twenty bytes. Offset 12 holds the price, which SellList overwrites, and offset 16 half of it,
// rounded down: 25 gives 12.
Bytes ShopRow(Stack stack)
{
    const Item& item = ItemOf(stack.item);
    return Bytes()
        .U8(0, item.grade)
        .U8(1, stack.count)
        .U8(2, 5)
        .U16(4, item.id)
        .U16(8, item.id)
        .U32(12, item.price)
        .U32(16, item.price / 2);
}

Bytes GoodsList(int type, int seller, const std::vector<Stack>& goods)
{
    Bytes list = PairMessage(type, std::ssize(goods), seller);
    for (const Stack stack : goods)
        list.Append(ShopRow(stack));
    return list;
}

// The text's length goes at one offset and the text at another.
Bytes WithText(Bytes message, size_t lengthOffset, std::string_view utf8)
{
    const std::string text = Big5(utf8);
    // The text is appended, so it starts where the message ends: the size a caller gives its
    // message is also the text's offset.
    return message.U16(lengthOffset, std::ssize(text)).Append(BytesOf(text));
}

} // namespace

const Item& ItemOf(int id)
{
    // Static, so that the returned reference stays valid after the call.
    static constexpr Item NONE{};
    const auto* item = std::ranges::find(ITEMS, id, &Item::id);
    return item != ITEMS.end() ? *item : NONE;
}

Bytes Message(int type, size_t size)
{
    return Bytes(size).U32(0, type);
}

Bytes ValueMessage(int type, std::int64_t value)
{
    // Only 32 bits are written; the wide parameter lets callers pass a container's signed size
    // without a narrowing conversion.
    return Message(type).U32(4, value);
}

Bytes PairMessage(int type, int first, int second)
{
    // Two 16-bit numbers, eight bytes in all. Several callers use this as a header and append
    // more.
    return Message(type).U16(4, first).U16(6, second);
}

// Nothing is put between the messages, so the receiver can only tell them apart by their sizes.
Bytes Join(std::initializer_list<Bytes> messages)
{
    Bytes joined;
    for (const Bytes& message : messages)
        joined.Append(message);
    return joined;
}

Bytes Batch(const Bytes& messages)
{
    return Message(51).Append(messages);
}

Bytes ServerRecord(std::string_view name, int port, int number)
{
    // The address is fixed because Listener binds to loopback; only the port differs between
    // servers.
    return Bytes().Place(0, Name(name, 32)).Text(32, "127.0.0.1").U16(64, port).U32(68, number);
}

// Other messages read this record back by offset: the name from 0, job and level from 58 and 59,
// and the bytes from 60 to 69 in EnterWorld. Moving a field here means changing those readers too.
Bytes CharacterRecord(const Figure& character, int zone)
{
    const Look& look = character.look;
    Bytes record(92);
    record.Place(0, Name(character.name, 16)).Text(16, "Wanderer");
    record.U8(56, character.gender).U8(57, character.race).U8(58, character.job).U8(59, character.level);
    record.U8(60, 14).U8(61, 11).U8(62, 12).U8(63, 9).U8(64, zone);
    record.U8(65, look.head).U8(66, look.variant).U8(67, look.body).U8(69, look.helmet);
    return record.U16(72, 12).U16(74, 6).U16(76, OWN_HP).U16(78, 140).U16(80, 90).U32(84, 1350).U32(88, 5000);
}

Bytes EnterWorld(const Bytes& record, int zone, Spot at, const std::vector<Spot>& zonePoints)
{
    Bytes message = Message(210, 196);
    message.U16(4, OWN_ID).Place(8, record.Slice(0, 16)).U8(26, 30).U32(28, 4000);
    message.U16(32, OWN_HP).U16(34, OWN_HP).U16(36, 140).U16(38, 160).U16(40, 90).U16(42, 100);
    // The four values at 60 in the record are sent twice, at 44 and at 48.
    message.Place(44, record.Slice(60, 4)).Place(48, record.Slice(60, 4)).U16(52, ATTACK_SPEED);
    message.U16(54, 48).U8(56, 12).U8(57, 20).U8(58, 8).U8(59, 15).U16(60, 64).U16(62, 37);
    // Head, variant and body lie together at 65, but the helmet is at 69 in the record, so it is
    // copied on its own. The weapon is not in the record and is always a sword.
    message.Place(64, record.Slice(65, 3)).U8(68, record.U8At(69)).U8(69, SWORD);
    return message.U8(70, zone).U8(71, std::ssize(zonePoints)).Place(72, Cell(at)).Place(76, ZonePoints(zonePoints));
}

Bytes ReenterWorld(int zone, Spot at, const std::vector<Spot>& zonePoints)
{
    Bytes message = PairMessage(211, OWN_ID, OWN_HP);
    return message.Place(8, Cell(at)).U8(14, zone).U8(15, std::ssize(zonePoints)).Place(16, ZonePoints(zonePoints));
}

Bytes ChangeMap(int zone)
{
    return ValueMessage(224, zone);
}

Bytes SkillList(const std::vector<Skill>& skills, int level)
{
    Bytes list = ValueMessage(246, std::ssize(skills));
    // Every skill gets the same level; a row takes eight bytes.
    for (const Skill& skill : skills)
        list.Append(Bytes(8).U8(0, skill.id).U8(1, 1).U8(2, level).U8(3, 10).U16(4, skill.use));
    return list;
}

Bytes Equipment(const std::vector<Stack>& rows)
{
    return ItemList(265, rows);
}

Bytes Inventory(const std::vector<Stack>& rows)
{
    return ItemList(266, rows);
}

Bytes Money(int amount)
{
    return ValueMessage(251, amount);
}

Bytes PlayerAppears(const Figure& player)
{
    Bytes message = Message(212, 60);
    message.U16(4, player.id).U8(6, player.dead).Place(8, Name(player.name, 16));
    // The same cell goes to both offsets, 24 and 32; MonsterAppears repeats its cell likewise.
    message.Place(24, Cell(player.at)).U16(28, player.heading).Place(32, Cell(player.at)).U16(38, ATTACK_SPEED);
    message.U8(40, player.gender).U8(41, player.race).U8(42, player.job).U8(43, player.level);
    message.U16(44, player.hp).U16(46, player.maxHp).Place(48, LookBytes(player.look));
    return message.U16(56, player.status).U16(58, player.effects);
}

Bytes NpcAppears(const Figure& npc)
{
    Bytes message = Message(213, 32);
    return message.U16(4, npc.id)
        .Place(8, Name(npc.name, 16))
        .Place(24, Cell(npc.at))
        .U16(28, npc.heading)
        .U16(30, npc.model);
}

Bytes MonsterAppears(const Figure& monster)
{
    Bytes message = Message(214, 52);
    message.U16(4, monster.id).U16(6, monster.race).U16(8, monster.level).U16(10, monster.dead);
    message.Place(12, Name(monster.name, 16)).Place(28, Cell(monster.at)).U16(32, monster.heading);
    message.Place(36, Cell(monster.at)).U16(40, monster.model).U16(42, 100).U16(44, monster.hp).U16(46, monster.maxHp);
    return message.U16(48, monster.status).U16(50, monster.effects);
}

Bytes Leaves(int id)
{
    return ListOfOne(215, 2, id);
}

Bytes Walks(int id, Spot to, int duration)
{
    // With 8 bytes for the record, the whole message has 16: the header, the id, the duration at
    // 10 and the cell at 12.
    return ListOfOne(221, 8, id).U16(10, duration).Place(12, Cell(to));
}

Bytes Turns(int id, Spot at, int heading)
{
    return ListOfOne(222, 12, id).Place(10, Cell(at)).U16(14, heading);
}

Bytes Warps(int id, Spot to)
{
    // Not a list: the id comes directly after the type, and the cell directly after the id.
    return Message(223, 12).U16(4, id).Place(6, Cell(to));
}

Bytes Acts(int id, int action)
{
    return ListOfOne(234, 4, id).U16(10, action);
}

Bytes Emotes(int id, int emotion)
{
    return PairMessage(239, id, emotion);
}

Bytes ChangesLook(int id, const Look& look)
{
    return Message(241).U16(4, id).Place(6, LookBytes(look));
}

Bytes Dies(int id, bool dead)
{
    return PairMessage(242, id, dead);
}

Bytes HasHp(int id, int hp, int maxHp)
{
    return ListOfOne(254, 8, id).U16(10, hp).U16(12, maxHp);
}

Bytes HasStatus(int id, int status, int effects)
{
    return ListOfOne(253, 8, id).U16(10, status).U16(12, effects);
}

Bytes HasTitle(int id, std::string_view title)
{
    return Message(257, 24).U16(4, id).Place(8, Name(title, 16));
}

Bytes HasGuild(int id, std::string_view guild)
{
    // Having no guild is told by the number 1,000,000 and not by 0; any named guild gets 1. The
    // name field then stays blank.
    return Message(258, 36).U16(4, id).U32(8, guild.empty() ? 1'000'000 : 1).Place(12, Name(guild, 24));
}

Bytes Chat(int channel, int speaker, std::string_view text, std::string_view sender)
{
    // The fixed part has 28 bytes, with the text's length in its last two. Without a sender, the
    // name at offset 8 stays blank.
    return WithText(Message(220, 28).U8(4, channel).Place(8, Name(sender, 16)).U16(24, speaker), 26, text);
}

Bytes Attacks(int attacker, Hit hit, int kind, int reaction, int particles)
{
    return PairMessage(233, attacker, hit.target).U16(8, kind).U16(10, reaction).U16(12, particles).U16(14, hit.value);
}

Bytes IsHit(Hit hit, int kind, int particles)
{
    // Unlike Attacks, this begins with kind and particles, and it names the own character at
    // offset 10 whoever is hit.
    return PairMessage(232, kind, particles).U16(8, hit.target).U16(10, OWN_ID).U16(14, hit.value);
}

Bytes Shoots(int attacker, const Missile& missile, const std::vector<Hit>& hits)
{
    Bytes message = PairMessage(284, attacker, std::ssize(hits));
    // The flag at offset 8 tells a thrown item from an arrow, so an icon of 0 cannot be thrown.
    message.U8(8, missile.thrownIcon != 0).U8(9, missile.type).U8(10, 1).U16(12, missile.bursts);
    return message.U16(16, missile.thrownIcon).U16(18, missile.level).Append(Hits(hits));
}

Bytes BeginsCast(int caster, int targetKind, int target, Spot at, int radius, int colour, int duration)
{
    // An elapsed time of 0 would mean that there is no cast.
    Bytes message = PairMessage(236, caster, radius);
    // The total is raised by the same 1 that the elapsed time starts with, so the time left is
    // still the duration: 8 tenths are sent as 1 of 9.
    return message.U8(8, targetKind).U8(9, colour).U16(10, target).Place(12, Cell(at)).U16(16, 1).U16(18, 1 + duration);
}

Bytes SkillResult(int caster, int skill, int level, Spot at, int radius, const std::vector<Hit>& hits)
{
    Bytes message = PairMessage(237, caster, skill);
    // The number of hits has a single byte, so a result can announce at most 255 of them.
    return message.U8(8, level).U8(9, std::ssize(hits)).Place(10, Cell(at)).U16(14, radius).Append(Hits(hits));
}

Bytes ActorEffect(int id, int effect)
{
    return PairMessage(230, id, effect);
}

Bytes GroundEffect(int kind, Spot at)
{
    // Takes whole cells as floating-point numbers, whereas ItemAppears counts in tenths of a cell.
    return ValueMessage(231, kind).F32(8, at.x).F32(12, at.y);
}

Bytes ItemAppears(int id, Stack stack, Spot at, bool dropping)
{
    const Item& item = ItemOf(stack.item);
    Bytes message = Message(280, 32);
    // Tenths of a cell: x = 37 is sent as 370.
    message.U16(4, id).U16(6, dropping).U16(8, 10 * at.x).U16(10, 10 * at.y);
    return message.U16(12, item.id)
        .U16(14, item.id)
        .U8(16, stack.count)
        .U8(17, item.grade)
        .Place(20, Name(item.name, 12));
}

Bytes ItemLeaves(int id)
{
    return ListOfOne(281, 2, id);
}

Bytes BankContents(const std::vector<Stack>& rows)
{
    return ItemList(272, rows);
}

Bytes ItemDescription(int item, std::string_view heading)
{
    // The 0 only reserves the field at offset 6, which WithText fills with the length.
    return WithText(PairMessage(282, item, 0), 6, heading);
}

Bytes CombineReport(int item, std::string_view text)
{
    return WithText(Message(276, 12).U16(4, item).U16(6, item), 8, text);
}

Bytes BuyList(const std::vector<Stack>& goods)
{
    return GoodsList(291, 0, goods);
}

Bytes SellList(const std::vector<Stack>& inventory)
{
    // In place of the price goes what the client sends back: here, the inventory row.
    Bytes list = Message(292, 8);
    // The number of filled rows is not known beforehand, so the count at offset 4 grows with each
    // one. If rows 0 and 2 of three are filled, it ends at 2 and the rows carry 0 and 2 at offset
    // 12.
    for (size_t row = 0; row < inventory.size(); ++row)
        if (inventory[row].count > 0)
            list.Append(ShopRow(inventory[row]).U32(12, row)).U16(4, list.U16At(4) + 1);
    return list;
}

Bytes StallList(int seller, const std::vector<Stack>& goods)
{
    return GoodsList(293, seller, goods);
}

Bytes PartnerOffer(const std::vector<Stack>& offer, int money)
{
    // After the eight bytes of type and money there is room for 15 stacks of eight bytes.
    Bytes message = Message(325, 128).U32(4, money);
    for (size_t i = 0; i < offer.size(); ++i)
        message.Place(8 + 8 * i, StackBytes(offer[i]));
    return message;
}

Bytes NpcSays(int text)
{
    return PairMessage(302, 0, text);
}

Bytes NpcAsks(int text, const std::vector<int>& choices)
{
    // Five choices of two bytes fit between offset 10 and the end at 20, which is as many as the
    // guide's longest questions have.
    Bytes message = Message(303, 20).U16(8, text);
    for (size_t i = 0; i < choices.size(); ++i)
        message.U16(10 + 2 * i, choices[i]);
    return message;
}

Bytes Prompt(std::string_view text, int firstChoice, int secondChoice)
{
    return WithText(Message(304, 12).U16(6, firstChoice).U16(8, secondChoice), 10, text);
}

Bytes Invites(Invitation invitation, std::string_view inviter)
{
    const size_t nameSize = invitation == TO_TRADE ? 16 : 24;
    // The enumerator's value is itself the message type. A trade names a player in 16 bytes, the
    // others use a field of 24.
    return Message(invitation, 4 + nameSize).Place(4, Name(inviter, nameSize));
}

Bytes PartyList(const Bytes& ownRecord, const std::vector<Figure>& others, int zone, int optionBits)
{
    // A header of 32 bytes and twelve rows of 28. The own character takes the first row, which
    // leaves eleven for others.
    Bytes message = Message(310, 368);
    if (others.empty())
        return message;

    // Each option bit becomes a byte of its own: options of 5 are sent as 1, 0, 1.
    message.U8(4, 1 + others.size()).U8(5, optionBits & 1).U8(6, optionBits >> 1 & 1).U8(7, optionBits >> 2 & 1);
    // The own row at 32 is written field by field but follows the layout of the rows below: id at
    // 2, name at 4 and zone at 22 within the row.
    message.Text(8, "Picnic").U8(32, 1).U8(33, 1).U16(34, OWN_ID).Place(36, ownRecord.Slice(0, 16)).U16(54, zone);
    for (size_t i = 0; i < others.size(); ++i)
    {
        const Figure& member = others[i];
        Bytes row = Bytes().U8(0, 1).U8(1, !member.dead).U16(2, member.id).Place(4, Name(member.name, 16));
        message.Place(60 + 28 * i, row.U16(22, zone).Place(24, Cell(member.at)));
    }
    return message;
}

Bytes GuildList(const Bytes& ownRecord, const std::vector<Figure>& others, std::string_view guild)
{
    // A header of 32 bytes and thirty rows of 20, the first for the own character. It keeps this
    // full size without a guild too.
    Bytes message = Message(335, 632);
    if (guild.empty())
        return message;

    message.U16(4, 1 + others.size()).U16(6, 1).Place(8, Name(guild, 24));
    // Offsets 59 and 58 are the level and the job as CharacterRecord stores them, in the order
    // that the other rows use.
    message.U8(32, 1).U8(33, 1).U8(34, ownRecord.U8At(59)).U8(35, ownRecord.U8At(58)).Place(36, ownRecord.Slice(0, 16));
    for (size_t i = 0; i < others.size(); ++i)
    {
        const Figure& member = others[i];
        Bytes row = Bytes().U8(0, 1).U8(1, !member.dead).U8(2, member.level).U8(3, member.job);
        message.Place(52 + 20 * i, row.Place(4, Name(member.name, 16)));
    }
    return message;
}

Bytes FriendList(const std::vector<Figure>& friends, int firstRow, bool moreFollows)
{
    Bytes list = PairMessage(330, std::ssize(friends), moreFollows);
    for (size_t i = 0; i < friends.size(); ++i)
    {
        const Figure& one = friends[i];
        // Numbering goes on from the page before: with firstRow at 10, the third row here is
        // number 12. The count in the header covers this page alone.
        Bytes row = Bytes(28).U8(0, firstRow + i).U8(1, !one.dead).U8(2, one.level).U8(3, one.job).U32(4, one.id);
        list.Append(row.Place(12, Name(one.name, 16)));
    }
    return list;
}

} // namespace sample
