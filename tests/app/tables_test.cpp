/*
 * Writes small game tables into a test folder, loads them and checks what the lookups return for
 * good, oversized, damaged and absent entries. Text tables are deflated by Packed before they are
 * saved, while the skill records are stored plain. The lookups answer an unknown or refused ID
 * with an empty text or a cost of 0, so a skipped line shows only there.
 */
#include "app/tables/tables.h"
#include "common/error_log.h"
#include "common/message_text.h"
#include "sample/writers/bytes.h"
#include "support/game_folder.h"

#include <gtest/gtest.h>

namespace
{

using Lines = std::vector<std::string>;

constexpr size_t SIZE_LIMIT = 2 * 1024 * 1024;

sample::Bytes Packed(std::string_view text)
{
    return sample::Deflate(sample::BytesOf(text));
}

class TablesTest : public testing::Test
{
protected:
    TablesTest()
    {
        LoadMessageTexts("Data\\Message.txt");
        ResetErrorLog("Error.Log");
    }

    GameFolder folder;
};

TEST_F(TablesTest, NamesEndAtABlankOrAtTheirFieldButNeverInHalfACharacter)
{
    const std::string sixCharacters = sample::Big5("一二三四五六");
    sample::Save("Data/Item.ctn", Packed("1\tRed Potion\tLarge Flask\r\n"
                                         "no tab\n\n-1\ta\tb\n10000\ta\tb\n99999999999\ta\tb\n"
                                         "2\tABCDEFGHIJKLMN\tabcdefghijklmnopqrstuvwxyz\n"
                                         "3\t" +
                                         sixCharacters + "\n4\ta\t" + std::string(2044, 'b') + "\n9999\t%s%n\tLast"));
    sample::Save("Data/Skill.ctn", Packed("127\tFireball\r\n128\tBeyond\r\n"));
    ASSERT_TRUE(LoadItemSkillTables());

    const std::tuple<int, std::string, std::string> items[]{{1, "Red", "Large"},
                                                            {2, "ABCDEFGHIJK", "abcdefghijklmnopqrstuvw"},
                                                            {3, sixCharacters.substr(0, 10), ""},
                                                            {4, "", ""},
                                                            {9999, "%s%n", "Last"},
                                                            {0, "", ""},
                                                            {-1, "", ""},
                                                            {10000, "", ""}};
    for (const auto& [id, name, longName] : items)
    {
        EXPECT_EQ(ItemName(id), name) << id;
        EXPECT_EQ(ItemLongName(id), longName) << id;
    }
    EXPECT_EQ(SkillName(127), "Fireball");
    EXPECT_EQ(SkillName(128), "");
}

TEST_F(TablesTest, NpcTextsKeepTheirLineBreaksAndSkipWhatDoesNotFit)
{
    // An entry runs to its "#", so a line break before that belongs to the text. Entry 12 is empty
    // but still sets the highest ID. Entry 30, at 2048 bytes before its "#", and ID 4096 are
    // refused and do not raise it.
    sample::Save("Data/NPCClientData.cat", Packed("7\tTwo\r\nlines#\r\n4096\tBeyond#\r\n12\t#\r\n30\t" +
                                                  std::string(2045, 'x') + "#\r\n9\tCut#"));
    ASSERT_TRUE(LoadNpcTexts());
    EXPECT_EQ(NpcText(7), "Two\r\nlines");
    EXPECT_EQ(NpcText(9), "Cut");
    EXPECT_EQ(g_iNpcTextMaxId, 12);
    for (const int id : {8, 12, 30, 4096})
        EXPECT_EQ(NpcText(id), "") << id;

    // Loading an empty file succeeds and clears what the previous load had stored.
    WriteText("Data/NPCClientData.cat", "");
    EXPECT_TRUE(LoadNpcTexts());
    EXPECT_EQ(NpcText(7), "");
    EXPECT_EQ(g_iNpcTextMaxId, 0);
}

TEST_F(TablesTest, ATableOfTheLargestSizeLoadsToItsLastEntry)
{
    std::string text = "5\tFirst#\r\n";
    while (text.size() < SIZE_LIMIT - 2048)
        text += "6\tfiller#\r\n";
    // The 5 bytes are "7", the tab, "#" and the line break. The loop stops at 2,095,114 bytes,
    // which leaves 2033 for this text, short enough not to be dropped as an overlong entry.
    const std::string last(SIZE_LIMIT - text.size() - 5, 'z');
    text += "7\t" + last + "#\r\n";
    ASSERT_EQ(text.size(), SIZE_LIMIT);
    sample::Save("Data/Item.ctn", Packed("1\tName\n"));
    sample::Save("Data/ItemDesc.cat", Packed(text));
    sample::Save("Data/Skill.ctn", Packed("1\tFireball\n"));
    sample::Save("Data/SkillDesc.cat", Packed("1\tBurns#\r\n"));

    ASSERT_TRUE(LoadItemSkillTables());
    EXPECT_EQ(ItemDescription(5), "First");
    EXPECT_EQ(ItemDescription(6), "filler");
    EXPECT_EQ(ItemDescription(7), last);
    EXPECT_EQ(SkillDescription(1), "Burns");
}

TEST_F(TablesTest, ABadFileKeepsTheTablesBeforeItAndLeavesTheLaterOnesEmpty)
{
    const sample::Bytes good = Packed("1\tText#\r\n");
    const Lines inflateError{"inflate Z_NO_FLUSH Error !"};
    // In turn: a stream without its last byte, text that was never deflated, a stream that unpacks
    // to one byte over the limit, a file that is itself over the limit, and an empty file. The
    // last two fail without a line in the log.
    const std::pair<sample::Bytes, Lines> cases[]{{good.Slice(0, good.size() - 1), inflateError},
                                                  {sample::BytesOf("1\tPlain#\r\n"), inflateError},
                                                  {Packed(std::string(SIZE_LIMIT + 1, 'x')), inflateError},
                                                  {sample::Bytes(good).U8(SIZE_LIMIT, 0), {}},
                                                  {{}, {}}};
    sample::Save("Data/Item.ctn", Packed("1\tKept\tKept\n"));
    sample::Save("Data/Skill.ctn", Packed("1\tUnread\n"));
    for (const auto& [file, logged] : cases)
    {
        ResetErrorLog("Error.Log");
        sample::Save("Data/ItemDesc.cat", file);
        // The item names are read before the descriptions and the skills after them, so the
        // failure falls between the two.
        EXPECT_FALSE(LoadItemSkillTables());
        EXPECT_EQ(folder.LoggedLines(), logged);
        EXPECT_EQ(ItemName(1), "Kept");
        EXPECT_EQ(ItemDescription(1), "");
        EXPECT_EQ(SkillName(1), "");
    }
}

TEST_F(TablesTest, SkillRecordsThatTheFileLacksCostNothing)
{
    // Costs are 16-bit values, one for each of 20 levels: hp from byte 96 of a record, mp from
    // 136, st from 176. Level 20 of mp thus lies at 136 + 19 * 2. The file breaks off inside
    // record 2, so its 44 must not be read.
    constexpr size_t RECORD = 456;
    sample::Bytes file;
    file.U16(RECORD + 96, 11).U16(RECORD + 136 + 38, 22).U16(RECORD + 176 + 2, 33).U16(2 * RECORD + 96, 44);
    sample::Save("Data/Skill.dat", file);
    ASSERT_TRUE(LoadSkillData());
    EXPECT_EQ(SkillCostAt(1, 1).hp, 11);
    EXPECT_EQ(SkillCostAt(1, 20).mp, 22);
    EXPECT_EQ(SkillCostAt(1, 2).st, 33);
    for (const auto& [id, level] : {std::pair{2, 1}, {1, 0}, {1, 21}, {128, 1}})
        EXPECT_EQ(SkillCostAt(id, level).hp, 0);

    // An empty file is logged yet counts as loaded; a missing one is logged and fails.
    WriteText("Data/Skill.dat", "");
    EXPECT_TRUE(LoadSkillData());
    std::filesystem::remove("Data/Skill.dat");
    EXPECT_FALSE(LoadSkillData());
    EXPECT_EQ(folder.LoggedLines(), (Lines{"Skill.dat No Data !", "Skill.dat Not Found !"}));
}

} // namespace
