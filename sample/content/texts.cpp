/*
 * Writes the client's version file, its numbered messages and its tables of items, skills and NPC
 * texts. MessageFile merges the passages below into one list of lines, where a message's number is
 * its line in the file. The tables are joined from Record's pieces as UTF-8, and SaveTable
 * converts them to Big5 and then compresses them. Message.txt is converted too but not compressed,
 * and Skill.dat holds numbers and is saved as it is.
 */
#include "sample/content/texts.h"

#include "sample/catalogue.h"
#include "sample/content/npc_texts.h"
#include "sample/writers/bytes.h"

#include <algorithm>
#include <span>

namespace sample
{
namespace
{

// A run of message texts that starts at a line number. Each "\\n" is a line break within its text.
struct Passage
{
    // Counted from 1, as MessageFile subtracts 1 to get the index.
    size_t firstLine;
    // They take consecutive lines, so a text inserted in the middle renumbers those after it in
    // the passage. To change a message, replace it in place.
    std::vector<std::string_view> texts;
};

// Where a text has marks such as %02d or %s, a new wording must keep their kinds and order, since
// the values are supplied elsewhere in that order.
const Passage START_UP[] = {
    {1,
     {"Orvane",
      "The client has ended.",
      "Orvane is already running.",
      "The window system cannot be reached.",
      "The window cannot be created.",
      "The fonts cannot be loaded.",
      "Please start Orvane through its patcher.",
      "Patch.ver cannot be read.",
      "The main window could not be opened.",
      "The network cannot be started.",
      "This machine's network addresses cannot be read.",
      "Sound is switched off.",
      "The volume cannot be read.",
      "The graphics could not be started.",
      "There is not enough memory for the graphics.",
      "OpenGL is not available.",
      "The display mode cannot be read.",
      "No OpenGL 3.3 device can be created.",
      "The graphics cannot be set up.",
      "The graphics cannot be set up.",
      "The picture's pixel format is not supported.",
      "The desktop must be at least 800 x 600 in high colour."}},
    {24, {"Orvane started at %02d:%02d:%02d", "%02d:%02d:%02d %s"}},
    {98,
     {"The zone's block map cannot be read.", "There is no memory for the zone's block map.", "Reading the map",
      "Raising the hills", "The zone's terrain cannot be read.", "Planting the trees"}},
    {105, {"Drawing the minimap"}},
    {107, {"The sprite set %s cannot be read.", "Orvane Patcher"}},
    {113, {"The patcher has been replaced."}},
    {206, {"The network layer has the wrong version.", "The network cannot be started: %d, %s"}},
};

// The front end's boxes wrap at 30 bytes, in the middle of a word if need be, so these texts are shorter.
const Passage FRONT_END[] = {
    {126,
     {"Please enter your login ID.",
      "Please enter your password.",
      "Wait a moment, then retry.",
      "Logging in...",
      "Joining %s...",
      "That server is unreachable.",
      "Fetching your characters...",
      "Delete character?",
      "Deleting the character...",
      "Creating the character...",
      "That name is not allowed.",
      "Fetching your characters...",
      "Orvane %d.%d.%d",
      "Logging in...",
      "The server is unreachable.",
      "No game server is open.",
      "There is no such account.",
      "The password is wrong.",
      "This client is out of date.",
      "The account is in use.",
      "The account is suspended.",
      "The server is full.",
      "The server could not do it.",
      "The account has expired.",
      "The server is being tended.",
      "The server has hung up.",
      "The server did not answer.",
      "Fetching your characters..."}},
    {156,
     {"Returning to %s...", "The connection was lost.", "It could not be deleted.", "That slot is taken.",
      "That name is taken.", "That name cannot be used.", "Gathering the people", "Finding the way",
      "Letting in the water", "Lighting the fires", "Waiting for the server"}},
};

// Equal texts in a row are not spare copies: each line has its own number, and removing one would
// move the rest up.
const Passage NETWORK[] = {
    {181,
     {"No socket can be opened.",
      "The socket cannot be watched.",
      "Cannot connect: %s",
      "Message too long: %s",
      "Read failed: %s",
      "This client is out of date.",
      "The account is suspended.",
      "Server: account in use",
      "The account is in use.",
      "The server could not do it.",
      "The server could not do it.",
      "Server: account expired",
      "The account has expired.",
      "The server is full.",
      "Server: logged in elsewhere",
      "The account has logged in elsewhere.",
      "Server: sent away",
      "You were sent off the server.",
      "The server is being tended.",
      "Server: disconnect",
      "Server: character deleted",
      "Server: deletion refused",
      "The send queue is full.",
      "Sending failed.",
      "The socket took nothing."}},
    {747, {"The connection to the server\\nhas been lost."}},
};

const Passage HELP[] = {
    {29,
     {"Click to walk, attack, talk or pick up. Shift+click turns you.",
      "Drag with the right button to turn the camera; with Ctrl, to tilt it.",
      "Wheel, PgUp, PgDn: zoom. Right double-click: inspect, or reset view.",
      "Right-click an item or a skill to read about it.", "Drag items and skills to the bar; F1-F9 use them.",
      "Ctrl+S status, +E equipment, +I items, +K skills, +F short-cuts,",
      "Ctrl+P party, +G guild, +M minimap, +R panels back in place.",
      "Ctrl+1 to 0, - and =: emotions. Tab: name tags. Insert: sit.",
      "Esc closes panels. F11 takes a screenshot. F12 quits.",
      "Up, Down: whisper names; with Ctrl: your earlier lines.",
      "/NAME TEXT whispers. /where, /savechat, /sell, /help.",
      "/effect, /fog, /sound, /music and /skip are switches."}},
};

// These passages fill the gaps between those of the other chapters, often without a line to spare.
// The twelve texts from 114 end at 125, right before FRONT_END's 126; a thirteenth would overwrite
// the request for the login ID, because this chapter is copied last.
const Passage WORLD[] = {
    {26, {"You are not in a party.", "Only the party's leader can invite."}},
    {94,
     {"You are in %s (%s) at %d, %d.", "Chat of %d-%02d-%02d, saved at %02d:%02d:%02d", "The chat is saved as %s",
      "The chat could not be saved as %s"}},
    {106, {"That skill works by itself."}},
    {114,
     {"The invitation has lapsed.", "The challenge has lapsed.", "The offer to trade has lapsed.", "Effects are off.",
      "Effects are on.", "Fog is off.", "Fog is on.", "Frame skipping is off.", "Frame skipping is on.",
      "Sound is off.", "Sound is on.", "You cannot speak just now."}},
    {167,
     {"Slots %d", "%d gold", "x%d", "What can I do for you?", "They have nothing to say.",
      "%s\\ninvites you to a party.", "%s\\nwould like to trade.", "Chance %d%%", "How many? (1-%d)",
      "challenges your party."}},
    {178, {"A monster joins no party.", "A monster does not trade.", "You cannot leave just yet."}},
    {208, {"You are in a party already."}},
    {355, {"Close your shop first."}},
    {656, {"Human", "Elf", "Dwarf", "Fairy", "Orc", "Slime", "Beast", "Goblin"}},
    {713, {"A monster makes a poor friend."}},
    {776,
     {"A monster joins no guild.", "You must be in a party to invite.", "Only the guild's leader can invite.",
      "You are invited to the guild\\n%s."}},
    {801, {"%d gold"}},
    {805, {"Music is off.", "Music is on.", "Price of one?"}},
};

Bytes MessageFile()
{
    // Views into the constant texts above, so nothing is copied until the file is put together.
    std::vector<std::string_view> lines;
    const std::span<const Passage> chapters[] = {START_UP, FRONT_END, NETWORK, HELP, WORLD};
    for (const auto chapter : chapters)
        for (const auto& [firstLine, texts] : chapter)
        {
            lines.resize(std::max(lines.size(), firstLine - 1 + texts.size()));
            std::ranges::copy(texts, &lines[firstLine - 1]);
        }

    std::string file;
    // Empty lines are written as well, since leaving them out would shift the number of each later
    // message. The last is 807.
    for (const std::string_view line : lines)
        file.append(line).append("\r\n");
    return BytesOf(Big5(file));
}

std::string Record(int id, std::string_view text, std::string_view end)
{
    // An id, a tab, the text and an end that the caller chooses, because the tables differ in how
    // a record closes.
    return std::to_string(id).append("\t").append(text).append(end);
}

void SaveTable(const std::filesystem::path& file, const std::string& utf8)
{
    // The conversion comes first: compressed bytes are no longer text that Big5 could convert.
    Save(file, Deflate(BytesOf(Big5(utf8))));
}

void WriteItemTables(const std::filesystem::path& data)
{
    std::string names;
    std::string descriptions;
    for (const Item& item : ITEMS)
    {
        // The name appears twice, with a tab between, so the dagger's record is 1, Dagger, Dagger.
        names += Record(item.id, item.name, "\t").append(item.name).append("\r\n");
        // The '#' marks the end because a description may have line breaks of its own, as the
        // gem's has.
        descriptions += Record(item.id, item.description, "#\r\n");
    }
    SaveTable(data / "Item.ctn", names);
    SaveTable(data / "ItemDesc.cat", descriptions);
}

void WriteSkillTables(const std::filesystem::path& data)
{
    constexpr size_t RECORD_SIZE = 456;
    // Offsets within a record. Twenty levels of two bytes make 40, so the MP costs end just where
    // the ST costs begin, at 176.
    constexpr size_t MP_COSTS = 136;
    constexpr size_t ST_COSTS = 176;

    std::string names;
    std::string descriptions;
    // A record's place follows from the skill's id, so the 128 records cover ids 0 to 127,
    // including those that no skill uses.
    Bytes records(128 * RECORD_SIZE);
    for (const Skill& skill : SKILLS)
    {
        names += Record(skill.id, skill.name, "\r\n");
        // Unlike an item's, a skill's description starts with its name on a line of its own.
        descriptions += Record(skill.id, skill.name, "\n").append(skill.description).append("#\r\n");
        // Bash, id 5, has its costs at 5 * 456 + 176 = 2456; FireBolt, id 46, at 46 * 456 + 136 =
        // 21112.
        const size_t costs = skill.id * RECORD_SIZE + (skill.id < 18 ? ST_COSTS : MP_COSTS);
        // Levels count from 1 but their slots from 0. The cost rises by 2 a level from a base of
        // id / 8, rounded down: FireBolt costs 7 at level 1 and 45 at level 20. Passive skills get
        // no costs written.
        for (int level = 1; level <= 20 && skill.use != PASSIVE; ++level)
            records.U16(costs + 2 * (level - 1), skill.id / 8 + 2 * level);
    }
    SaveTable(data / "Skill.ctn", names);
    SaveTable(data / "SkillDesc.cat", descriptions);
    Save(data / "Skill.dat", records);
}

void WriteNpcTexts(const std::filesystem::path& data)
{
    std::string records;
    // Raised before each use, so the first text gets 1 and the ids agree with NpcText.
    int id = 0;
    for (const std::string_view text : NPC_TEXTS)
        records += Record(++id, text, "#\r\n");
    SaveTable(data / "NPCClientData.cat", records);
}

} // namespace

void WriteTexts(const std::filesystem::path& folder)
{
    Save(folder / "Patch.ver", {1, 0, 0});
    Save(folder / "Data/Message.txt", MessageFile());
    WriteItemTables(folder / "Data");
    WriteSkillTables(folder / "Data");
    WriteNpcTexts(folder / "Data");
}

} // namespace sample
