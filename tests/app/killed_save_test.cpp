/*
 * Kills a child process while it saves the character settings and checks that the settings file
 * still holds one complete version. The child saves two skill levels in turn without end; the
 * parent kills it by the clock, or a file size limit ends it inside a write. Both tests compare
 * the file with the two texts that SetUp recorded.
 */
#include "app/config.h"
#include "common/skills.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace
{

constexpr int KILLS = 100;
constexpr int OLD_LEVEL = 3;
constexpr int NEW_LEVEL = 17;

void SaveWithLevel(int level)
{
    g_aiSkillLevel.fill(level);
    SaveCharacterSettings();
}

class KilledSave : public testing::Test
{
protected:
    void SetUp() override
    {
        // The new level goes first, so that the old one is what lies on disk when a test begins.
        SaveWithLevel(NEW_LEVEL);
        newSettings = Settings();
        const auto start = std::chrono::steady_clock::now();
        SaveWithLevel(OLD_LEVEL);
        saveTime = std::chrono::steady_clock::now() - start;
        oldSettings = Settings();
        ASSERT_NE(oldSettings, newSettings);
    }

    std::string Settings() const { return ReadText(folder.SettingsFile()); }

    // What lies beside the settings file.
    long Others() const
    {
        return std::distance(std::filesystem::directory_iterator(folder.SettingsFile().parent_path()), {}) - 1;
    }

    // The child never returns.
    static pid_t SaveForEver(const std::function<void()>& prepare)
    {
        const pid_t child = fork();
        if (child != 0)
            return child;
        // If the parent dies first, SIGALRM ends the child after a minute. WasKilled does not
        // accept that signal.
        alarm(60);
        prepare();
        for (;;)
        {
            SaveWithLevel(NEW_LEVEL);
            SaveWithLevel(OLD_LEVEL);
        }
    }

    static bool WasKilled(pid_t child)
    {
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    TempFolder folder;
    std::string oldSettings;
    std::string newSettings;
    std::chrono::nanoseconds saveTime{};
};

TEST_F(KilledSave, AtAnyMomentLeavesTheOldSettingsOrTheNew)
{
    for (int round = 0; round < KILLS; ++round)
    {
        const pid_t child = SaveForEver([] { raise(SIGSTOP); });
        ASSERT_GT(child, 0);
        waitpid(child, nullptr, WUNTRACED);
        kill(child, SIGCONT);
        // Spreads the kills over nearly four saves: round 0 waits for nothing, round 50 for two
        // save times, round 99 for 3.96.
        std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(saveTime, std::chrono::milliseconds(50)) * 4 *
                                    round / KILLS);
        kill(child, SIGKILL);
        ASSERT_TRUE(WasKilled(child));
        ASSERT_TRUE(Settings() == oldSettings || Settings() == newSettings) << Settings();
        // A killed save may leave one file behind, but the rounds must not pile them up.
        ASSERT_LE(Others(), 1);
    }
    SaveWithLevel(NEW_LEVEL);
    EXPECT_EQ(Others(), 0);
}

// A kill by the clock seldom hits the write itself; one by the size of the file always does.
TEST_F(KilledSave, InTheMiddleOfItsWriteLeavesTheOldSettingsAndTheNextSaveWorks)
{
    for (int round = 0; round < KILLS; ++round)
    {
        // Always less than the whole text: 500 bytes would give limits of 0, 5, 10 and so on to
        // 495. The child's first save, of the new level, therefore never completes.
        const rlim_t bytes = newSettings.size() * round / KILLS;
        const pid_t child = SaveForEver(
            [&]
            {
                const rlimit limit{.rlim_cur = bytes, .rlim_max = bytes};
                // By default SIGXFSZ would end the child under its own number, and WasKilled wants
                // SIGKILL.
                std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        ASSERT_TRUE(WasKilled(child));
        ASSERT_EQ(Settings(), oldSettings);
        ASSERT_LE(Others(), 1);
    }
    SaveWithLevel(NEW_LEVEL);
    EXPECT_EQ(Settings(), newSettings);
    EXPECT_EQ(Others(), 0);
}

} // namespace
