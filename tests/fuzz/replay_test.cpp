#include "fuzz/seeds.h"
#include "fuzz/targets.h"
#include "ui/panel_table.h"

#include <gtest/gtest.h>

namespace
{

namespace fs = std::filesystem;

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
    // A file's name begins with that of its target.
    for (const fs::directory_entry& file : fs::directory_iterator(FAILURES_FOLDER))
    {
        if (file.path().filename().string().starts_with(GetParam().name))
            Survive(sample::BytesOf(ReadText(file)));
    }

    SkipRasterising();
    for (const Pieces& seed : GetParam().seeds())
        Survive(JoinInput(seed));
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()));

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

} // namespace

void PrintTo(const FuzzTarget& target, std::ostream* out)
{
    *out << target.name;
}
