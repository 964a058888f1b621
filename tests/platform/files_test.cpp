/*
 * Checks the conversion between Big5 and UTF-8, the file functions and the ini reader against real
 * files in a temporary folder. Game paths come with backslashes, in Big5 and in any case, and are
 * matched to names on disk without leaving the current folder. A save goes through a neighbouring
 * file with ".tmp" added to the name, so several tests count the folder's entries to see that none
 * is left over.
 */
#include "platform/files.h"

#include "platform/big5.h"
#include "platform/profile.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace
{

// Keeps a file that cannot be read (nullopt) apart from an empty one. A longer file is cut at
// maxBytes, not refused: "upper" with a limit of 2 gives "up".
std::optional<std::string> Load(std::string_view path, size_t maxBytes = 100)
{
    const auto bytes = LoadFile(path, maxBytes);
    return bytes ? std::optional(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

} // namespace

TEST(Big5, ConvertsBothWaysAndSurvivesWhatHasNoCounterpart)
{
    // The emoji, the stray byte 0xFF and the Hangul syllable have no Big5 form and are dropped.
    // The second byte of 功 is 0x5C, the same as a backslash.
    EXPECT_EQ(Utf8ToBig5("a\\中😀功\xFF한z"), "a\\\xA4\xA4\xA5\x5Cz");
    // An unknown pair becomes one U+FFFD. A lead byte before a blank becomes one too, but the
    // blank is kept.
    EXPECT_EQ(Big5ToUtf8("a\\\xA4\xA4\x81\x40\xA4 z\xA4"), "a\\中\uFFFD\uFFFD z\uFFFD");
    // 1000 bytes are 500 pairs of three UTF-8 bytes each.
    EXPECT_EQ(Big5ToUtf8(std::string(1000, '\xA4')).size(), 1500u);
    const std::string ascii("\0\t ~\x7F", 5);
    EXPECT_EQ(Utf8ToBig5(ascii), ascii);
    EXPECT_EQ(Big5ToUtf8(ascii), ascii);
}

TEST(Files, AreFoundWhateverTheirCaseButAnExactMatchWins)
{
    const TempFolder folder;
    WriteText("data/MESSAGE.TXT", "upper");
    EXPECT_EQ(Load(".\\Data\\Message.txt"), "upper");
    EXPECT_EQ(FileSize("DATA/message.txt"), 5u);

    WriteText("data/Message.txt", "exact");
    EXPECT_EQ(Load("Data\\Message.txt"), "exact");
    EXPECT_EQ(Load("Data\\MESSAGE.TXT", 2), "up");
}

TEST(Files, TakeABackslashInsideACharacterForNoSeparator)
{
    const TempFolder folder;
    WriteText("功/功a.txt", "converted");
    WriteText("\xB3\x5C.TXT", "left in Big5");
    // The literal is split because the A would otherwise be read as part of the hex escape before
    // it.
    EXPECT_EQ(Load("\xA5\x5C\\\xA5\x5C"
                   "A.txt"),
              "converted");
    EXPECT_EQ(Load("\xB3\x5C.txt"), "left in Big5");
}

TEST(Files, OnlyRegularFilesAreRead)
{
    const TempFolder folder;
    WriteText("Data/a", "a");
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    // Opening the pipe for reading could block for ever, as nobody writes to it. The last path has
    // an explicit length because of its NUL: cut off there, it would name the existing Data/a.
    for (const std::string_view path :
         std::initializer_list<std::string_view>{"", "Data", "pipe", "Data\\a\\b", "none", {"Data\\a\0b", 8}})
    {
        EXPECT_EQ(Load(path), std::nullopt) << path;
        EXPECT_EQ(FileSize(path), std::nullopt) << path;
    }
}

TEST(Files, WritesReachTheExistingNameAndAFailedOneLeavesNothing)
{
    const TempFolder folder;
    WriteText("logs/error.log", "old");
    EXPECT_TRUE(MakeFolder("Logs"));
    EXPECT_TRUE(SaveFile("Logs\\Error.Log", "new"));
    EXPECT_TRUE(AppendToFile("LOGS\\ERROR.LOG", "er"));
    EXPECT_EQ(ReadText("logs/error.log"), "newer");

    EXPECT_FALSE(SaveFile("Logs", "onto a folder"));
    EXPECT_FALSE(SaveFile("Missing\\File", "into no folder"));
    EXPECT_FALSE(MakeFolder("Logs\\Error.Log"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

TEST(Files, NoNameLeadsOutOfTheGameFolder)
{
    const TempFolder folder;
    WriteText("outside.txt", "outside");
    WriteText("game/Data/a.txt", "inside");
    // In Big5 this name is A5 5C 2E 2E. Taken byte by byte it would look like a separator followed
    // by "..".
    WriteText("game/功../a.txt", "a name that ends in dots");
    std::filesystem::current_path("game");

    const std::string absolute = folder.Path() / "outside.txt";
    // The path .\Data\..\a.txt would stay inside the folder, yet it is refused like the others
    // that contain "..".
    for (const std::string_view path : std::initializer_list<std::string_view>{
             "..\\outside.txt", "Data\\..\\..\\outside.txt", "Data/../../outside.txt", ".\\Data\\..\\a.txt",
             "..\\new.txt", std::string_view(absolute)})
    {
        EXPECT_EQ(Load(path), std::nullopt) << path;
        EXPECT_EQ(FileSize(path), std::nullopt) << path;
        EXPECT_FALSE(SaveFile(path, "overwritten")) << path;
        EXPECT_FALSE(AppendToFile(path, "appended")) << path;
    }
    EXPECT_FALSE(MakeFolder("..\\made"));
    EXPECT_FALSE(RenameFile("Data\\a.txt", "..\\moved.txt"));
    EXPECT_EQ(ReadText(absolute), "outside");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);

    EXPECT_EQ(Load(".\\Data\\a.txt"), "inside");
    EXPECT_EQ(Load("\xA5\x5C..\\A.txt"), "a name that ends in dots");
}

TEST(Files, AReplacedFileKeepsItsMode)
{
    const TempFolder folder;
    WriteText("Error.Log", "old");
    chmod("Error.Log", 0640);
    ASSERT_TRUE(SaveFile("Error.Log", "new"));
    EXPECT_EQ(std::filesystem::status("Error.Log").permissions(), std::filesystem::perms(0640));
}

TEST(Files, SavesKilledWhileWritingLeaveAtMostOneFileBehindAndTheNextSaveNone)
{
    const TempFolder folder;
    ASSERT_TRUE(SaveFile("Error.Log", "old"));
    for (int round = 0; round < 3; ++round)
    {
        const pid_t child = fork();
        if (child == 0)
        {
            const rlimit limit{.rlim_cur = 10, .rlim_max = 10};
            // Writing past 10 bytes raises SIGXFSZ, and the handler turns that into a kill in the
            // middle of the save. If the save got through, _exit(0) would end the child normally
            // and fail the WIFSIGNALED check.
            std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
            setrlimit(RLIMIT_FSIZE, &limit);
            SaveFile("Error.Log", std::string(100, 'x'));
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    EXPECT_EQ(ReadText("Error.Log"), "old");
    // Three killed saves leave at most one extra file, so they must reuse the same temporary name.
    EXPECT_LE(std::distance(std::filesystem::directory_iterator("."), {}), 2);

    ASSERT_TRUE(SaveFile("Error.Log", "new"));
    EXPECT_EQ(ReadText("Error.Log"), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

TEST(Files, ASaveLeavesTheFileOfAnotherThatIsUnderWayAlone)
{
    const TempFolder folder;
    ASSERT_TRUE(SaveFile("Error.Log", "old"));
    WriteText("Error.Log.tmp", "being written");
    const int other = open("Error.Log.tmp", O_RDONLY | O_CLOEXEC);
    // flock belongs to the open file, not the process, so this lock holds off a save made by the
    // same process. Closing the descriptor releases it, and the leftover can then be taken over.
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    EXPECT_FALSE(SaveFile("Error.Log", "new"));
    EXPECT_EQ(ReadText("Error.Log.tmp"), "being written");
    EXPECT_EQ(ReadText("Error.Log"), "old");

    close(other);
    ASSERT_TRUE(SaveFile("Error.Log", "new"));
    EXPECT_EQ(ReadText("Error.Log"), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

TEST(Files, ALinkLeftWhereASaveWritesIsTakenAwayAndWhatItLeadsToLeftAlone)
{
    const TempFolder folder;
    WriteText("Elsewhere.txt", "kept");
    std::filesystem::create_symlink("Elsewhere.txt", "Error.Log.tmp");
    ASSERT_TRUE(SaveFile("Error.Log", "new"));
    EXPECT_EQ(ReadText("Error.Log"), "new");
    EXPECT_EQ(ReadText("Elsewhere.txt"), "kept");
    EXPECT_FALSE(std::filesystem::is_symlink("Error.Log.tmp"));
}

TEST(Profile, ReadsTheFirstOfEqualKeysWithoutBlanksAndQuotes)
{
    const TempFolder folder;
    // The first host wins over the later Host, and its blanks and quotes go. The line without "="
    // is skipped.
    WriteText("ipdata.ini", "; remark\r\n[login]\r\n host = \"a.example\" \r\nHost=second\r\nstray\r\nPort=7\r\n");
    const Profile profile("IPData.ini");
    EXPECT_EQ(profile.Read("Login", "HOST"), "a.example");
    EXPECT_EQ(profile.Read("Login", "Port"), "7");
    EXPECT_EQ(profile.Read("Other", "Port"), "");
    EXPECT_EQ(Profile("Missing.ini").Read("Login", "Port"), "");
}
