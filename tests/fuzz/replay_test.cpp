#include "fuzz/fast_targets.h"
#include "fuzz/seeds.h"
#include "fuzz/targets.h"
#include "ui/panel_table.h"

#include <gtest/gtest.h>

namespace
{

namespace fs = std::filesystem;

// A file's name begins with that of its target and a dash.
std::vector<sample::Bytes> FailuresOf(std::string_view target)
{
    std::vector<sample::Bytes> inputs;
    for (const fs::directory_entry& file : fs::directory_iterator(FAILURES_FOLDER))
    {
        if (file.path().filename().string().starts_with(std::string(target) + "-"))
            inputs.push_back(sample::BytesOf(ReadText(file)));
    }
    return inputs;
}

// The sanitizers and the time limit are the judges.
class Replay : public testing::TestWithParam<FuzzTarget>
{
protected:
    void Survive(const sample::Bytes& input)
    {
        GetParam().Run(client, input);
        ASSERT_TRUE(client.IsRunning());
    }

    FuzzClient client;
};

TEST_P(Replay, SeedsAndInputsThatOnceFailed)
{
    for (const sample::Bytes& input : FailuresOf(GetParam().name))
        Survive(input);

    SkipRasterising();
    for (const Pieces& seed : GetParam().seeds())
        Survive(JoinInput(seed));
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()));

class FastReplay : public testing::TestWithParam<FastTarget>
{
};

TEST_P(FastReplay, SeedsAndInputsThatOnceFailed)
{
    for (const sample::Bytes& input : FailuresOf(GetParam().name))
        GetParam().run(input);
    for (const sample::Bytes& seed : GetParam().seeds())
        GetParam().run(seed);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, FastReplay, testing::ValuesIn(FastTargets().begin(), FastTargets().end()));

// A seed that has fallen behind the client would leave the fuzzer blind without failing.
TEST(FuzzSeeds, OpenEveryPanel)
{
    FuzzClient client;
    SkipRasterising();
    for (const auto& [panel, script] : PanelOpeners())
    {
        client.Reset();
        client.EnterWorld();
        PlayScript(client, script);
        EXPECT_TRUE(IsPanelOpen(panel)) << g_aPanelInfo[panel].name;
    }
}

// The batch target's visit of the panels must reach the last rows of every list, where a count beyond its table shows.
TEST(FuzzSeeds, ThePanelVisitScrollsEveryFullListToItsEnd)
{
    FindFastTarget("batch")->run(JoinInput(FullTableMessages()));
    for (const PanelId panel : {CnltItem, CnltBank, CnltSkill, CnltBuyMenu, CnltSellMenu, CnltGuildInfo, CnltPartyInfo})
    {
        const PanelState& state = g_aPanelState[panel];
        EXPECT_TRUE(IsPanelOpen(panel)) << g_aPanelInfo[panel].name;
        EXPECT_GT(state.m_iRange, 0) << g_aPanelInfo[panel].name;
        EXPECT_EQ(state.m_iFirstRow, state.m_iRange) << g_aPanelInfo[panel].name;
    }
}

} // namespace

void PrintTo(const FuzzTarget& target, std::ostream* out)
{
    *out << target.name;
}

void PrintTo(const FastTarget& target, std::ostream* out)
{
    *out << target.name;
}
