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

    std::string_view At(i64 id) const { return InTable(texts, id) ? texts[id] : ""; }

    bool Load(std::string_view path, TableLayout layout)
    {
        texts.fill({});
        if (!InflateTableFile(path, file))
            return false;
        SplitTable(file, layout, texts);
        return true;
    }
};

TextTable<ITEM_ID_COUNT> g_itemNames; // the short name, a tab, the long name
TextTable<ITEM_ID_COUNT> g_itemDescriptions;
TextTable<SKILL_ID_COUNT> g_skillNames;
TextTable<SKILL_ID_COUNT> g_skillDescriptions;
TextTable<NPC_TEXT_ID_COUNT> g_npcTexts;

GamePath DataPath(std::string_view name)
{
    return Format("%s\\Data\\%s", g_szBaseDir, name);
}

// A name ends at its first blank.
std::string_view NameIn(std::string_view column, size_t maxBytes)
{
    return WholeCharacters(column.substr(0, column.find_first_of(" \r")), maxBytes);
}

SkillData ReadSkillRecord(ByteReader record)
{
    SkillData skill;
    record.Skip(SKILL_COSTS_OFFSET);
    for (SkillData::Costs* costs : {&skill.m_awHpCost, &skill.m_awMpCost, &skill.m_awStCost})
        for (u16& cost : *costs)
            cost = record.U16();
    return skill;
}

} // namespace

bool LoadSkillData()
{
    const auto bytes = LoadFile(DataPath("Skill.dat"), SKILL_ID_COUNT * SKILL_RECORD_BYTES);
    if (!bytes)
    {
        WriteErrorLog("Skill.dat Not Found !");
        return false;
    }
    if (bytes->empty())
        WriteErrorLog("Skill.dat No Data !");

    // Records that the file lacks read as zeros.
    ByteReader file(*bytes);
    for (SkillData& skill : g_pSkillData)
        skill = ReadSkillRecord(file.Records(1, SKILL_RECORD_BYTES));
    return true;
}

bool LoadNpcTexts()
{
    constexpr std::string_view PATH = "Data\\NPCClientData.cat";
    g_npcTexts.texts.fill({});
    const bool loaded = FileSize(PATH) == 0 || g_npcTexts.Load(PATH, TableLayout::Records);

    // A record with an empty text counts too: it points into the file.
    g_iNpcTextMaxId = NPC_TEXT_ID_COUNT - 1;
    while (g_iNpcTextMaxId > 0 && !g_npcTexts.texts[g_iNpcTextMaxId].data())
        --g_iNpcTextMaxId;
    return loaded;
}

bool LoadItemSkillTables()
{
    return g_itemNames.Load(DataPath("Item.ctn"), TableLayout::Lines) &&
           g_itemDescriptions.Load(DataPath("ItemDesc.cat"), TableLayout::Records) &&
           g_skillNames.Load(DataPath("Skill.ctn"), TableLayout::Lines) &&
           g_skillDescriptions.Load(DataPath("SkillDesc.cat"), TableLayout::Records);
}

std::string_view ItemName(i64 id)
{
    const std::string_view columns = g_itemNames.At(id);
    return NameIn(columns.substr(0, columns.find('\t')), SHORT_NAME_BYTES);
}

std::string_view ItemLongName(i64 id)
{
    const std::string_view columns = g_itemNames.At(id);
    const size_t tab = columns.find('\t');
    return tab == std::string_view::npos ? "" : NameIn(columns.substr(tab + 1), LONG_NAME_BYTES);
}

std::string_view ItemDescription(i64 id)
{
    return g_itemDescriptions.At(id);
}

std::string_view SkillName(i64 id)
{
    return NameIn(g_skillNames.At(id), LONG_NAME_BYTES);
}

std::string_view SkillDescription(i64 id)
{
    return g_skillDescriptions.At(id);
}

std::string_view NpcText(i64 id)
{
    return g_npcTexts.At(id);
}

SkillCost SkillCostAt(i64 id, int level)
{
    const SkillData* skill = EntryAt(g_pSkillData, id);
    const i64 row = i64{level} - 1;
    if (!skill || !InTable(skill->m_awHpCost, row))
        return {};
    return {.hp = skill->m_awHpCost[row], .mp = skill->m_awMpCost[row], .st = skill->m_awStCost[row]};
}
