/*
 * Runs the built client as a separate process on a prepared game folder and desktop, and judges
 * its start and its end by exit status, output, window, picture and log. The expected wording is
 * looked up by line number in the game's own message file, so a check follows that file and not a
 * copy of its text. The tests at the end set up a desktop of another size, so they do without the
 * shared fixture.
 */
#include "e2e/desktop.h"
#include "support/game_folder.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <sstream>

namespace
{

namespace fs = std::filesystem;

constexpr Point PICTURE_SIZE{PICTURE_WIDTH, PICTURE_HEIGHT};

// Counts lines from 1: Text(1) reads once and gives the first line.
std::string Text(int line)
{
    std::istringstream file(ReadText("Data/Message.txt"));
    std::string text;
    while (line-- > 0)
        std::getline(file, text);
    // getline leaves the '\r' of a Windows line ending in place. Without one, find gives npos and
    // substr keeps the whole line.
    return text.substr(0, text.find('\r'));
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != text.npos;
}

// Each test gets a fresh folder and desktop. The folder is declared first, so it is made before
// the desktop and outlives it.
class Startup : public testing::Test
{
protected:
    GameFolder folder;
    Desktop desktop;

    // Without a display no box waits for a click.
    std::string OutputOfRefusal(std::vector<std::string> command)
    {
        command.insert(command.begin(), BUILD_FOLDER "/orvane");
        Process client(command);
        EXPECT_EQ(desktop.WaitForExit(client), 1);
        return client.Output();
    }

    // A window alone is not enough: one pixel that isn't black must show, so the client has drawn
    // something.
    bool WaitForPicture()
    {
        const auto isLit = [](u32 pixel) { return pixel != 0; };
        return desktop.FindWindow(Text(1)) &&
               desktop.WaitFor([&] { return std::ranges::any_of(desktop.Picture(), isLit); });
    }
};

} // namespace

TEST_F(Startup, RefusesEveryCommandLineButTheTwo)
{
    const std::vector<std::string> commands[] = {{}, {"/PatchOver"}, {"/debugmode "}, {"/patchover", "/debugmode"}};
    for (const auto& command : commands)
        EXPECT_TRUE(Contains(OutputOfRefusal(command), Text(7)));
    // Looked at after the loop, so none of the four refusals may have left a log.
    EXPECT_FALSE(fs::exists("Error.Log"));
}

TEST_F(Startup, RefusesAWrongCommandLineAlsoWhenNobodyReadsItsErrorStream)
{
    int ends[2] = {};
    ASSERT_EQ(pipe(ends), 0);
    // With the reading end closed before the client starts, whatever it writes to its error stream
    // meets a broken pipe. By default that raises SIGPIPE, which would end it by a signal instead
    // of with status 1.
    close(ends[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    std::string program = BUILD_FOLDER "/orvane";
    std::string wrong = "/wrong";
    char* arguments[] = {program.data(), wrong.data(), nullptr};
    pid_t client = 0;
    ASSERT_EQ(posix_spawn(&client, program.c_str(), &actions, nullptr, arguments, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);

    int status = 0;
    ASSERT_EQ(waitpid(client, &status, 0), client);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST_F(Startup, SaysWhichFileKeepsItFromStarting)
{
    WriteText("Patch.ver", "12");
    EXPECT_TRUE(Contains(OutputOfRefusal({"/patchover"}), Text(8)));

    // Comes second because Text(8) above still needs this file. With it gone, only the file's name
    // and the folder can be looked for.
    fs::remove("Data/Message.txt");
    const std::string output = OutputOfRefusal({"/patchover"});
    EXPECT_TRUE(Contains(output, "Message.txt") && Contains(output, folder.Path())) << output;
}

TEST_F(Startup, OpensItsWindowOnceAndEndsCleanlyOnClose)
{
    Process client = desktop.Launch();
    ASSERT_TRUE(WaitForPicture()) << client.Output();
    EXPECT_EQ(desktop.WindowSize(), PICTURE_SIZE);

    // The log is the running client's.
    const std::string log = ReadText("Error.Log");
    Process second = desktop.Launch();
    EXPECT_EQ(desktop.DismissBoxAndWaitForExit(second), 1);
    EXPECT_TRUE(Contains(second.Output(), Text(3)));
    EXPECT_EQ(ReadText("Error.Log"), log);

    desktop.CloseWindow();
    EXPECT_EQ(desktop.WaitForExit(client), 0) << client.Output();
    // back() on an empty list is undefined, so the test stops here if nothing was logged.
    ASSERT_FALSE(folder.LoggedLines().empty());
    EXPECT_EQ(folder.LoggedLines().back(), Text(2));
}

TEST_F(Startup, ReplacesThePatcherOnceItsWindowHasGoneAndEndsCleanlyOnASignal)
{
    WriteText("Patch.exe", "old");
    WriteText("patch/patch.new", "new");
    desktop.ShowOtherWindow(Text(108));
    Process client = desktop.Launch({"/debugmode"});
    // The state follows the parenthesised program name in stat; S is an interruptible sleep.
    // Together with the log's existence it shows the client waiting, so finding the old patcher
    // afterwards means something.
    const auto sleeps = [&] { return Contains(ReadText("/proc/" + std::to_string(client.Id()) + "/stat"), ") S "); };
    ASSERT_TRUE(desktop.WaitFor([&] { return fs::exists("Error.Log") && sleeps(); }));
    EXPECT_EQ(ReadText("Patch.exe"), "old");

    // A title that only begins like the client's is no second instance.
    desktop.ShowOtherWindow(Text(1) + " - a folder");
    ASSERT_TRUE(WaitForPicture()) << client.Output();
    EXPECT_EQ(ReadText("Patch.exe"), "new");

    // Unhandled, SIGTERM would kill the process; status 0 needs the client to catch it and leave
    // by itself.
    kill(client.Id(), SIGTERM);
    EXPECT_EQ(desktop.WaitForExit(client), 0) << client.Output();
    EXPECT_EQ(folder.LoggedLines(), (std::vector{Text(113), Text(2)}));
}

TEST(StartupOnASmallDesktop, ShowsAndLogsWhyThereIsNoDevice)
{
    const GameFolder folder;
    Desktop desktop({640, 480});
    Process client = desktop.Launch();
    EXPECT_EQ(desktop.DismissBoxAndWaitForExit(client), 1);
    EXPECT_TRUE(Contains(client.Output(), Text(22)));
    EXPECT_EQ(folder.LoggedLines(), (std::vector<std::string>{"D3D Init Failed !", Text(14), Text(2), Text(22)}));
}

TEST(StartupInFullScreen, CoversTheDesktopWithThePictureBetweenBlackBars)
{
    constexpr Point SIZE{1280, 720};
    // A 4:3 picture 720 high is 960 wide, which leaves 320 of 1280, or 160 on each side.
    constexpr int BAR = 160;
    GameFolder folder;
    folder.SetOption("FullScreen", 1);
    Desktop desktop(SIZE);
    Process client = desktop.Launch();
    ASSERT_TRUE(desktop.FindWindow(Text(1))) << client.Output();
    ASSERT_EQ(desktop.WindowSize(), SIZE);

    // The login screen's landscape reaches every edge of the picture.
    EXPECT_TRUE(desktop.WaitFor(
        [&]
        {
            const std::vector<u32> pixels = desktop.Picture();
            const auto isLit = [&](int x, int y) { return pixels[y * SIZE.x + x] != 0; };
            // The picture fills columns 160 to 1119, so 159 and 1120 are the nearest black ones.
            return isLit(BAR, SIZE.y / 2) && isLit(SIZE.x - BAR - 1, 0) && !isLit(BAR - 1, SIZE.y / 2) &&
                   !isLit(SIZE.x - BAR, 0);
        }));

    // The dialog's exit button, which listens only once the screen has faded in.
    const Point exit{BAR + 467 * SIZE.y / PICTURE_HEIGHT, 508 * SIZE.y / PICTURE_HEIGHT};
    desktop.WaitFor(
        [&]
        {
            desktop.Click(exit);
            desktop.Click(exit + Point{10, 0});
            return client.ExitStatus().has_value();
        });
    // Also fails when the clicking ran out of time, since an empty status doesn't equal 0.
    EXPECT_EQ(client.ExitStatus(), 0) << client.Output();
}
