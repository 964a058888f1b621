// The names, descriptions and fixed data of items and skills, and the texts of NPC dialogues, all by id.
#pragma once

#include "platform/types.h"

#include <array>
#include <string_view>

constexpr int ITEM_ID_COUNT = 10000;
constexpr int SKILL_ID_COUNT = 128;
constexpr int NPC_TEXT_ID_COUNT = 4096;

// The highest id that has an NPC text.
inline int g_iNpcTextMaxId = 0;

// After a failure the tables read before it stay filled and the others empty.
bool LoadSkillData();
bool LoadNpcTexts();
bool LoadItemSkillTables();

// Any id may be asked for: one without a text reads as empty. The views last until the table is loaded again.
std::string_view ItemName(i64 id);
std::string_view ItemLongName(i64 id);
std::string_view ItemDescription(i64 id);
std::string_view SkillName(i64 id);
std::string_view SkillDescription(i64 id);
std::string_view NpcText(i64 id);

struct SkillCost
{
    int hp = 0;
    int mp = 0;
    int st = 0;
};

// All zero for an unknown skill or a level outside 1..20.
SkillCost SkillCostAt(i64 id, int level);
