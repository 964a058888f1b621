/*
 * Loads the item, skill and NPC tables and answers lookups in them by id. The texts stay in their
 * inflated files and are reached through views, so a load first clears the views and then replaces
 * the file under them. Skill costs come from fixed binary records instead and are copied out. The
 * lookups check the id themselves, so callers need not.
 */
#include "app/tables/tables.h"

#include "app/tables/table_file.h"
#include "common/byte_reader.h"
#include "common/error_log.h"
#include "common/format.h"
#include "common/lookup.h"
#include "common/paths.h"
#include "platform/files.h"

namespace
{

constexpr size_t SHORT_NAME_BYTES = 11;
constexpr size_t LONG_NAME_BYTES = 23;

constexpr size_t SKILL_RECORD_BYTES = 456;
// The three lists of 20 costs at 2 bytes each fill bytes 96 to 215 of a record; the rest is not
// read.
constexpr size_t SKILL_COSTS_OFFSET = 96;

// What a skill costs, indexed by its level minus 1.
struct SkillData
{
    using Costs = std::array<u16, 20>;

    Costs m_awHpCost{};
    Costs m_awMpCost{};
    Costs m_awStCost{};
};

std::array<SkillData, SKILL_ID_COUNT> g_pSkillData;

// One table's texts, and the file that they point into.
template <size_t ID_COUNT>
struct TextTable
{
    std::string file;
    std::array<std::string_view, ID_COUNT> texts;

    // A place that no entry filled holds an empty view, so it reads the same as an id outside the
    // table.
    std::string_view At(i64 id) const { return InTable(texts, id) ? texts[id] : ""; }

    bool Load(std::string_view path, TableLayout layout)
    {
        // Cleared before the file changes, since the old views would point into replaced text.
        // After a failure every id therefore reads as empty.
        texts = {};
        if (!InflateTableFile(path, file))
            return false;
        SplitTable(file, layout, texts);
        return true;
    }
};

TextTable<ITEM_ID_COUNT> g_aszItemName;
TextTable<ITEM_ID_COUNT> g_aszItemLongName; // points into the file of the short names
TextTable<ITEM_ID_COUNT> g_aszItemDesc;
TextTable<SKILL_ID_COUNT> g_aszSkillName;
TextTable<SKILL_ID_COUNT> g_aszSkillDesc;
TextTable<NPC_TEXT_ID_COUNT> g_apszNpcText;

GamePath DataPath(std::string_view name)
{
    return Format("%s\\Data\\%s", g_szBaseDir, name);
}

// A name ends at its first blank.
std::string_view NameIn(std::string_view column, size_t maxBytes)
{
    // Lines are cut at the line feed, so the last column may still end in a carriage return:
    // "Sword\r" gives "Sword".
    return WholeCharacters(column.substr(0, column.find_first_of(" \r")), maxBytes);
}

// Each line holds the short name, a tab and the long name.
bool LoadItemNames()
{
    // Both sets of views point into the one file that is about to be replaced, so both are
    // cleared.
    g_aszItemName.texts = {};
    g_aszItemLongName.texts = {};
    if (!InflateTableFile(DataPath("Item.ctn"), g_aszItemName.file))
        return false;
    ForEachTableEntry(g_aszItemName.file, TableLayout::Lines,
                      [](int id, std::string_view columns)
                      {
                          if (!InTable(g_aszItemName.texts, id))
                              return;
                          // The id and its tab are already gone, so this is the line's second tab.
                          // Without it the whole rest is taken as the short name and the long name
                          // is empty.
                          const size_t tab = columns.find('\t');
                          g_aszItemName.texts[id] = NameIn(columns.substr(0, tab), SHORT_NAME_BYTES);
                          g_aszItemLongName.texts[id] =
                              tab == columns.npos ? "" : NameIn(columns.substr(tab + 1), LONG_NAME_BYTES);
                      });
    return true;
}

bool LoadSkillNames()
{
    const bool loaded = g_aszSkillName.Load(DataPath("Skill.ctn"), TableLayout::Lines);
    // Shortening only narrows the views and leaves the file as it is. After a failed load the
    // names are empty and stay so.
    for (std::string_view& name : g_aszSkillName.texts)
        name = NameIn(name, LONG_NAME_BYTES);
    return loaded;
}

SkillData ReadSkillRecord(ByteReader record)
{
    SkillData skill;
    record.Skip(SKILL_COSTS_OFFSET);
    // The order of this list is the order of the costs in the record.
    for (SkillData::Costs* costs : {&skill.m_awHpCost, &skill.m_awMpCost, &skill.m_awStCost})
        for (u16& cost : *costs)
            cost = record.U16();
    return skill;
}

} // namespace

bool LoadSkillData()
{
    const auto bytes = LoadFile(DataPath("Skill.dat"), SKILL_ID_COUNT * SKILL_RECORD_BYTES);
    // Costs from an earlier load are kept in this case.
    if (!bytes)
    {
        WriteErrorLog("Skill.dat Not Found !");
        return false;
    }
    if (bytes->empty())
        WriteErrorLog("Skill.dat No Data !");

    // Records that the file lacks read as zeros.
    ByteReader file(*bytes);
    // A skill's id is the position of its record: that of skill 5 starts at byte 5 * 456 = 2280.
    for (SkillData& skill : g_pSkillData)
        skill = ReadSkillRecord(file.Records(1, SKILL_RECORD_BYTES));
    return true;
}

bool LoadNpcTexts()
{
    constexpr std::string_view PATH = "Data\\NPCClientData.cat";
    // Load would clear these too, but it is not called for a size of 0, which counts as a success
    // without texts.
    g_apszNpcText.texts = {};
    const bool loaded = FileSize(PATH) == 0 || g_apszNpcText.Load(PATH, TableLayout::Records);

    // A record with an empty text counts too: it points into the file.
    g_iNpcTextMaxId = NPC_TEXT_ID_COUNT - 1;
    // Runs down from 4095 to the highest id that an entry filled. With no entries at all it stops
    // at 0.
    while (g_iNpcTextMaxId > 0 && !g_apszNpcText.texts[g_iNpcTextMaxId].data())
        --g_iNpcTextMaxId;
    return loaded;
}

bool LoadItemSkillTables()
{
    // The first failure ends the chain: without the item descriptions, for example, no skill names
    // are read.
    return LoadItemNames() && g_aszItemDesc.Load(DataPath("ItemDesc.cat"), TableLayout::Records) && LoadSkillNames() &&
           g_aszSkillDesc.Load(DataPath("SkillDesc.cat"), TableLayout::Records);
}

std::string_view ItemName(i64 id)
{
    return g_aszItemName.At(id);
}

std::string_view ItemLongName(i64 id)
{
    return g_aszItemLongName.At(id);
}

std::string_view ItemDescription(i64 id)
{
    return g_aszItemDesc.At(id);
}

std::string_view SkillName(i64 id)
{
    return g_aszSkillName.At(id);
}

std::string_view SkillDescription(i64 id)
{
    return g_aszSkillDesc.At(id);
}

std::string_view NpcText(i64 id)
{
    return g_apszNpcText.At(id);
}

SkillCost SkillCostAt(i64 id, int level)
{
    const SkillData* skill = EntryAt(g_pSkillData, id);
    // Widened before the subtraction, so that even the lowest int cannot overflow. Level 1 gives
    // row 0 and level 20 row 19; level 0 gives -1, which is outside the table.
    const i64 row = i64{level} - 1;
    if (!skill || !InTable(skill->m_awHpCost, row))
        return {};
    return {.hp = skill->m_awHpCost[row], .mp = skill->m_awMpCost[row], .st = skill->m_awStCost[row]};
}
