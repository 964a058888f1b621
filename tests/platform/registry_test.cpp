/*
 * Checks the registry substitute, which keeps each key as a section of an ini file, with the parts
 * of the path joined by backslashes. Values written to a RegistryKey are held in it until Save
 * merges them into the file, so the tests save through one object and read back through a new one.
 * They also compare the file's text, because lines edited by hand must survive. An fsync defined
 * here records what is synced and in which order.
 */
#include "platform/registry.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace std::string_view_literals;

namespace
{

namespace fs = std::filesystem;

// What this program synced, in order.
std::vector<fs::path> g_synced;

bool SaveText(std::initializer_list<std::string_view> path, std::string_view text)
{
    RegistryKey key(path);
    key.WriteRegistryString("Text", text);
    return key.Save();
}

// Unsets it for null.
void SetVariable(const char* name, const char* value)
{
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

} // namespace

// Watches every sync and passes it on.
extern "C" int fsync(int descriptor)
{
    // On Linux this link names the file behind the descriptor. The error argument keeps a failure
    // from throwing; it gives an empty path instead.
    std::error_code error;
    g_synced.push_back(fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error));
    // Goes straight to the kernel, since calling fsync here would call this function again.
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

TEST(Registry, AnyBytesSurviveAsNamesAndValuesAndTouchOnlyTheirOwnKey)
{
    const TempFolder folder;
    // Each text serves as a key name and as a value. Among them are line breaks with a false
    // section header, a text that looks like an escape already ("a%5Cb"), blanks at the ends,
    // quotes, half a Big5 character, a NUL and the empty string.
    const std::string_view texts[] = {
        "\xA5\x5C\xA4\xA4", "x]\n[Game]\nText=y", "a\\b",     "a%5Cb",  " padded ", "\"quoted\"", ";#=", "\xA4",
        "\x81\x40",         "\xA2\xCC",           "\xA4\x51", "a\0b"sv, "",
    };
    ASSERT_TRUE(SaveText({"Game"}, "parent"));
    ASSERT_TRUE(SaveText({"Game", "a", "b"}, "nested"));
    for (const std::string_view text : texts)
        ASSERT_TRUE(SaveText({"Game", text}, text));

    // Reading starts after the last save, so a text that overwrote the section of an earlier one
    // is found out.
    for (const std::string_view text : texts)
        EXPECT_EQ(RegistryKey({"Game", text}).ReadRegistryString("Text"), text);
    EXPECT_EQ(RegistryKey({"Game"}).ReadRegistryString("Text"), "parent");
    EXPECT_EQ(RegistryKey({"Game", "a", "b"}).ReadRegistryString("Text"), "nested");
    // Where the bytes are proper Big5, the file holds them as readable UTF-8 and not as escapes.
    EXPECT_NE(ReadText(folder.SettingsFile()).find("[Game\\功中]\nText=功中\n"), std::string::npos);
}

TEST(Registry, ReadsAHandWrittenFileAndKeepsWhatItDoesNotKnow)
{
    const TempFolder folder;
    WriteText(folder.SettingsFile(), "\uFEFF[game]\r\n; mine\r\nlow = -3\r\nWord=12x\r\nHuge=4294967296\r\n"
                                     "[Game\\Old]\nA=1\n[Other]\nB=2\n");
    RegistryKey key({"Game"});
    // The two numbers are the lowest and highest value accepted, both included: -3 passes for -3
    // to 0 and gives nothing for 0 to 9. It does not get clamped.
    EXPECT_EQ(key.ReadRegistryDword("Low", -3, 0), -3);
    EXPECT_EQ(key.ReadRegistryDword("Low", 0, 9), std::nullopt);
    // "12x" is not wholly a number, 4294967296 is 2^32 and one too many for 32 bits, and the third
    // name does not exist.
    for (const char* name : {"Word", "Huge", "Absent"})
        EXPECT_EQ(key.ReadRegistryDword(name), std::nullopt) << name;
    key.WriteRegistryDword("New", 5);
    ASSERT_TRUE(key.Save());

    RegistryKey old({"Game", "Old"});
    old.DeleteRegistryKey();
    ASSERT_TRUE(old.Save());

    const std::string file = ReadText(folder.SettingsFile());
    for (const char* kept : {"; mine", "Word=12x", "New=5", "[Other]\nB=2"})
        EXPECT_NE(file.find(kept), file.npos) << kept;
    EXPECT_EQ(file.find("Old"), file.npos);
}

TEST(Registry, KeepsEveryLineOfAHandEditedFileThatNoChangeIsAbout)
{
    const TempFolder folder;
    // The file holds one section twice in different case, and the key User twice. The last of
    // equal keys counts, so "second" is read, and that is the line a write must change. Otherwise
    // the new value would not read back.
    WriteText(folder.SettingsFile(), "\uFEFF; my notes\r\n"
                                     "=a value without a key\r\n"
                                     "[Software\\Vorn\\Orvane]  set by hand\r\n"
                                     "User = first\r\n"
                                     "user=second\r\n"
                                     "KeepLoginID = 1  \r\n"
                                     "stray words\r\n"
                                     "\r\n"
                                     "; about the next section\r\n"
                                     "[Software\\Vorn\\Orvane\\Old\\Name]\r\n"
                                     "SkillLevel1=3\r\n"
                                     "\r\n"
                                     "[software\\vorn\\orvane]\r\n"
                                     "FullScreen=1\r\n"
                                     "; a remark at the end");
    RegistryKey game({"Software", "Vorn", "Orvane"});
    EXPECT_EQ(game.ReadRegistryString("User"), "second");
    EXPECT_EQ(game.ReadRegistryDword("FullScreen"), 1);
    game.WriteRegistryString("User", "guest");
    game.WriteRegistryDword("KeepLoginID", 0);
    game.WriteRegistryDword("ServerNumber", 2);
    // A value reads back from the same key before it has been saved.
    EXPECT_EQ(game.ReadRegistryDword("ServerNumber"), 2);
    ASSERT_TRUE(game.Save());

    RegistryKey old({"Software", "Vorn", "Orvane", "Old", "Name"});
    old.DeleteRegistryKey();
    ASSERT_TRUE(old.Save());
    RegistryKey added({"Software", "Vorn", "Orvane", "Server", "Name"});
    added.WriteRegistryDword("ShortCut1Class", 1);
    ASSERT_TRUE(added.Save());

    // A changed line keeps its name and the blanks around "=", and loses those at its end.
    // ServerNumber follows the last entry of the last section of that name, ahead of the closing
    // remark. The deleted section takes its header and values with it but not the remark above or
    // the blank line below. The new section first needs a line end after the remark, which had
    // none.
    EXPECT_EQ(ReadText(folder.SettingsFile()), "\uFEFF; my notes\r\n"
                                               "=a value without a key\r\n"
                                               "[Software\\Vorn\\Orvane]  set by hand\r\n"
                                               "User = first\r\n"
                                               "user=guest\r\n"
                                               "KeepLoginID = 0\r\n"
                                               "stray words\r\n"
                                               "\r\n"
                                               "; about the next section\r\n"
                                               "\r\n"
                                               "[software\\vorn\\orvane]\r\n"
                                               "FullScreen=1\r\n"
                                               "ServerNumber=2\r\n"
                                               "; a remark at the end\r\n"
                                               "\r\n"
                                               "[Software\\Vorn\\Orvane\\Server\\Name]\r\n"
                                               "ShortCut1Class=1\r\n");
    const RegistryKey reread({"Software", "Vorn", "Orvane"});
    EXPECT_EQ(reread.ReadRegistryString("User"), "guest");
    EXPECT_EQ(reread.ReadRegistryDword("KeepLoginID"), 0);
    EXPECT_EQ(RegistryKey({"Software", "Vorn", "Orvane", "Old", "Name"}).ReadRegistryDword("SkillLevel1"),
              std::nullopt);
}

TEST(Registry, AChangedValueReadsBackAsWrittenHoweverTheFileIsLaidOut)
{
    const TempFolder folder;
    // Layouts that could mislead a writer: bare CR line ends, a section that continues after
    // another one, a value ahead of any section, blanks around everything, and lines that merely
    // resemble K. In the last file ";K=9", "K" and "=K" are no entries, so K has to be added, and
    // the K of [T] must stay 7.
    const char* files[] = {
        "[S]\rK=1\rL=2",
        "[s]\nK=1\n[T]\nK=7\n[S]\nL=2\n",
        "L=2\n[S]",
        "  [ S ]  x\n\tK\t=\t1\t\nL=2",
        "[S]\n;K=9\nK\n=K\nL=2\n\n; next\n[T]\nK=7\n",
    };
    for (const char* file : files)
    {
        WriteText(folder.SettingsFile(), file);
        RegistryKey key({"S"});
        key.WriteRegistryDword("K", 5);
        key.WriteRegistryDword("L", 2);
        ASSERT_TRUE(key.Save());

        const RegistryKey reread({"S"});
        EXPECT_EQ(reread.ReadRegistryDword("K"), 5) << file;
        EXPECT_EQ(reread.ReadRegistryDword("L"), 2) << file;
        // A missing [T] gives nullopt, which also differs from 5.
        EXPECT_NE(RegistryKey({"T"}).ReadRegistryDword("K"), 5) << file;
    }
}

// A save writes all the values set since the key was opened at once.
TEST(Registry, ManyValuesSetBeforeASaveLandAsIfEachHadBeenSavedInTurn)
{
    const TempFolder folder;
    const auto save = [](std::initializer_list<std::string_view> path)
    {
        RegistryKey key(path);
        // New1 is set twice in different case and must end up as one line, with the first spelling
        // and place but the last value, c. Beta and alpha exist, so their lines change where they
        // stand and keep the file's spelling.
        for (const auto& [name, value] :
             {std::pair{"Beta", "20"}, {"New1", "a"}, {"alpha", "10"}, {"New2", "b"}, {"NEW1", "c"}, {"Last", "40"}})
            key.WriteRegistryString(name, value);
        return key.Save();
    };
    WriteText(folder.SettingsFile(), "[S]\nAlpha=1\nbeta=2\n[T]\nAlpha=9\n[S]\nGamma=3\nLast=");
    ASSERT_TRUE(save({"S"}));
    // The old file ended without a line end, and so does the new one. Adding [U] afterwards
    // therefore has to supply that line end as well as a blank line.
    const std::string saved = "[S]\nAlpha=10\nbeta=20\n[T]\nAlpha=9\n[S]\nGamma=3\nLast=40\nNew1=c\nNew2=b";
    EXPECT_EQ(ReadText(folder.SettingsFile()), saved);

    ASSERT_TRUE(save({"U"}));
    EXPECT_EQ(ReadText(folder.SettingsFile()), saved + "\n\n[U]\nBeta=20\nNew1=c\nalpha=10\nNew2=b\nLast=40\n");
    EXPECT_EQ(RegistryKey({"U"}).ReadRegistryString("new1"), "c");
}

TEST(Registry, ASettingsFileThatIsALinkStaysOneAndItsTargetIsSaved)
{
    const TempFolder folder;
    fs::create_directories(folder.Path() / "kept");
    WriteText(folder.Path() / "kept" / "mine.ini", "; mine\n");
    fs::create_directories(folder.SettingsFile().parent_path());
    // The target is relative to the link's folder. A save that renamed its new file onto this path
    // would replace the link and leave mine.ini unchanged.
    fs::create_symlink("../../kept/mine.ini", folder.SettingsFile());

    ASSERT_TRUE(SaveText({"S"}, "saved"));
    EXPECT_TRUE(fs::is_symlink(folder.SettingsFile()));
    EXPECT_EQ(ReadText(folder.Path() / "kept" / "mine.ini"), "; mine\n\n[S]\nText=saved\n");
}

TEST(Registry, AFileThatCannotBeParsedGivesNothingAndIsKeptAside)
{
    const TempFolder folder;
    // NUL bytes or a header without its bracket make the whole file unreadable, so even the sound
    // line A=1 is not read. The second broken file gets the name .bad2 because .bad is taken and
    // must not be overwritten.
    const std::pair<std::string_view, const char*> cases[] = {{"[Game]\nA=1\n\0\0"sv, ".bad"},
                                                              {"[Game]\nA=1\n[Cut", ".bad2"}};
    for (const auto& [broken, suffix] : cases)
    {
        WriteText(folder.SettingsFile(), broken);
        EXPECT_EQ(RegistryKey({"Game"}).ReadRegistryDword("A"), std::nullopt);
        EXPECT_TRUE(SaveText({"Game"}, "fresh"));
        EXPECT_EQ(ReadText(folder.SettingsFile().native() + suffix), broken);
    }
}

TEST(Registry, ASaveThatBreaksOffLeavesTheOldFileWhole)
{
    const TempFolder folder;
    ASSERT_TRUE(SaveText({"Game"}, "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers just the soft limit. The hard one stays, or the usual limit could not be restored.
    const rlimit tight{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    // With the signal ignored, a write past the limit fails with an error instead of ending the
    // test program.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = SaveText({"Game"}, std::string(1000, 'x'));
    // The limit is lifted before anything is checked, so that it restricts nothing but the save.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(RegistryKey({"Game"}).ReadRegistryString("Text"), "old");
}

// Two clients on one machine share the file: each one's save must keep what the other has saved meanwhile.
TEST(Registry, ClientsThatSaveAtTheSameTimeKeepEveryValueThatEachSaved)
{
    constexpr int CLIENTS = 4;
    constexpr int SAVES = 30;
    const TempFolder folder;
    ASSERT_TRUE(SaveText({"Game"}, "shared"));

    std::vector<pid_t> clients;
    for (int client = 0; client < CLIENTS; ++client)
    {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            bool saved = true;
            for (int save = 0; save < SAVES; ++save)
            {
                // Each round opens the key anew, so the clients keep reading and replacing the
                // file in between one another's saves.
                RegistryKey key({"Game", "Client" + std::to_string(client)});
                key.WriteRegistryDword("Save" + std::to_string(save), save);
                // Save stands first so that it still runs after an earlier failure.
                saved = key.Save() && saved;
            }
            // Leaves without returning into the test framework, which would otherwise go on
            // running in the child as well.
            _exit(saved ? 0 : 1);
        }
        clients.push_back(pid);
    }
    for (const pid_t pid : clients)
    {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }

    int missing = 0;
    for (int client = 0; client < CLIENTS; ++client)
    {
        const RegistryKey key({"Game", "Client" + std::to_string(client)});
        // A value that got lost is nullopt, which differs from any number and so counts as
        // missing.
        for (int save = 0; save < SAVES; ++save)
            missing += key.ReadRegistryDword("Save" + std::to_string(save)) != save;
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(RegistryKey({"Game"}).ReadRegistryString("Text"), "shared");
}

TEST(Registry, TheClientsOwnVariableNamesTheSettingsFolderAndOtherwiseTheUsersIsUsed)
{
    const TempFolder folder;
    const std::string own = folder.Path() / "own";
    const std::string desktop = folder.Path() / "desktop";
    const std::string home = folder.Path() / "home";
    struct Case
    {
        const char* ownFolder;
        const char* configHome;
        std::string file;
    };
    // The client's own variable wins over the desktop's. An empty one counts as not set. With
    // neither, the folder is .config/orvane in the home folder. The name orvane is added to the
    // desktop's folder but not to the client's own.
    const Case cases[] = {
        {own.c_str(), desktop.c_str(), own + "/settings.ini"},
        {"", desktop.c_str(), desktop + "/orvane/settings.ini"},
        {nullptr, nullptr, home + "/.config/orvane/settings.ini"},
    };
    setenv("HOME", home.c_str(), 1);
    for (const Case& c : cases)
    {
        SetVariable("ORVANE_SETTINGS_DIR", c.ownFolder);
        SetVariable("XDG_CONFIG_HOME", c.configHome);
        // Each case starts without these folders, so the check at the end sees whether this very
        // save made the desktop's.
        for (const std::string& made : {own, desktop, home})
            std::filesystem::remove_all(made);

        ASSERT_TRUE(SaveText({"Game"}, "saved"));
        EXPECT_NE(ReadText(c.file).find("[Game]\nText=saved"), std::string::npos) << c.file;
        WriteText(c.file, "[Game]\nText=by hand\n");
        EXPECT_EQ(RegistryKey({"Game"}).ReadRegistryString("Text"), "by hand") << c.file;

        // The desktop's folder gets nothing that was meant for the client's own.
        EXPECT_EQ(std::filesystem::exists(desktop), c.file.starts_with(desktop)) << c.file;
    }
}

TEST(Registry, ASaveKeepsTheModeOfTheFileAndSyncsItsFolder)
{
    const TempFolder folder;
    ASSERT_TRUE(SaveText({"Game"}, "account"));
    // A new file can be read and written by its owner alone. Once the user has chosen another
    // mode, a save keeps that.
    EXPECT_EQ(fs::status(folder.SettingsFile()).permissions(), fs::perms(0600));

    fs::permissions(folder.SettingsFile(), fs::perms(0640));
    g_synced.clear();
    ASSERT_TRUE(SaveText({"Game"}, "another"));
    EXPECT_EQ(fs::status(folder.SettingsFile()).permissions(), fs::perms(0640));
    // Two syncs, the folder's last: a file that is renamed into place survives a power cut for
    // certain only when its folder has been synced too. The comparison uses the canonical path
    // because the recorded one has its links resolved.
    ASSERT_EQ(g_synced.size(), 2u);
    EXPECT_EQ(g_synced.back(), fs::canonical(folder.SettingsFile().parent_path()));
}

TEST(Registry, ASettingsFolderSpeltWithDotsIsTheFolderItNamesAlsoPastOneThatIsMissing)
{
    const TempFolder folder;
    const std::string base = folder.Path();
    struct Case
    {
        const char* variable;
        std::string value;
        std::string file;
    };
    // The system would fail on "missing/.." if missing does not exist, so the dots have to be
    // resolved in the text of the path. The folder stepped over must not be created on the way
    // either, which the loop checks at its end.
    const Case cases[] = {
        {"ORVANE_SETTINGS_DIR", base + "/real/missing/..", base + "/real/settings.ini"},
        {"ORVANE_SETTINGS_DIR", base + "/gone/../real", base + "/real/settings.ini"},
        {"ORVANE_SETTINGS_DIR", base + "/real/./missing/../", base + "/real/settings.ini"},
        {"XDG_CONFIG_HOME", base + "/desktop/missing/..", base + "/desktop/orvane/settings.ini"},
        {"HOME", base + "/gone/../home", base + "/home/.config/orvane/settings.ini"},
    };
    for (const Case& c : cases)
    {
        // All three are removed first, so that the one variable of the case decides.
        for (const char* variable : {"ORVANE_SETTINGS_DIR", "XDG_CONFIG_HOME", "HOME"})
            unsetenv(variable);
        setenv(c.variable, c.value.c_str(), 1);
        WriteText(c.file, "[Game]\nKept=1\n");

        EXPECT_EQ(RegistryKey({"Game"}).ReadRegistryDword("Kept"), 1) << c.value;
        ASSERT_TRUE(SaveText({"Game"}, "saved"));
        EXPECT_EQ(ReadText(c.file), "[Game]\nKept=1\nText=saved\n") << c.value;
        for (const char* spelt : {"real/missing", "gone", "desktop/missing"})
            EXPECT_FALSE(fs::exists(folder.Path() / spelt)) << c.value;
    }

    // The log names the file that was set aside, not the way it was spelt.
    const std::string resolved = fs::canonical(base + "/real").native() + "/settings.ini";
    unsetenv("HOME");
    setenv("ORVANE_SETTINGS_DIR", (base + "/real/missing/..").c_str(), 1);
    WriteText(resolved, "[Cut");
    // Drops the notices of earlier saves, so that the list compared below holds the one about this
    // file.
    TakeRegistryNotices();
    EXPECT_TRUE(SaveText({"Game"}, "fresh"));
    EXPECT_EQ(ReadText(resolved + ".bad"), "[Cut");
    EXPECT_EQ(TakeRegistryNotices(), std::vector{resolved + " cannot be read and is kept as " + resolved + ".bad"});
}

// A lone CR beside a new line end would make one line end of two.
TEST(Registry, NewLinesEndAsTheLineBeforeThemSoThatNoLineEndJoinsAnother)
{
    const TempFolder folder;
    struct Case
    {
        const char* file;
        const char* section;
        const char* saved;
    };
    // In the first file the last line ends in CR, so the blank line and the new section use CR
    // too. An LF after it would merge into one CR LF and the blank line would be lost. In the
    // second file the new value follows a line that ends in LF and takes that.
    const Case cases[] = {
        {"[A]\nK=1\r", "S", "[A]\nK=1\r\r[S]\rText=x\r"},
        {"[S]\rK=1\n\n[T]\rL=2\r", "S", "[S]\rK=1\nText=x\n\n[T]\rL=2\r"},
    };
    for (const auto& [file, section, saved] : cases)
    {
        WriteText(folder.SettingsFile(), file);
        ASSERT_TRUE(SaveText({section}, "x"));
        EXPECT_EQ(ReadText(folder.SettingsFile()), saved) << file;
        EXPECT_EQ(RegistryKey({section}).ReadRegistryString("Text"), "x") << file;
    }

    // Nor do a lone CR and a blank line meet where a section between them goes.
    for (const char* lastLineEnd : {"\n", "\r\n"})
    {
        // Without [S] the CR after X=1 would stand right before the LF of the blank line, and the
        // two would read as a single line end. The CR is written as CR LF instead, which keeps the
        // blank line.
        WriteText(folder.SettingsFile(), "X=1\r[S]\nK=1" + std::string(lastLineEnd) + "\n[T]\nL=2\n");
        RegistryKey removed({"S"});
        removed.DeleteRegistryKey();
        ASSERT_TRUE(removed.Save());
        EXPECT_EQ(ReadText(folder.SettingsFile()), "X=1\r\n\n[T]\nL=2\n");
    }
}

TEST(Registry, RefusesAKeyThatWouldNotReadBackAsWritten)
{
    const TempFolder folder;
    // An empty name, blanks at either end, "=", a leading comment mark or bracket, and control
    // characters would each change how the line is read. "K\r[T]" would even open another section.
    const std::string_view refused[] = {"",   " K",  "K ",   "\tK",    "K=x",    ";K",
                                        "#K", "[K]", "K\nL", "K\r[T]", "K\0L"sv, "K\x01"};
    for (const std::string_view name : refused)
    {
        WriteText(folder.SettingsFile(), "[S]\nK=1\n");
        RegistryKey key({"S"});
        EXPECT_FALSE(key.WriteRegistryString(name, "2")) << name;
        EXPECT_FALSE(key.WriteRegistryDword(name, 2)) << name;
        // A refused write must leave nothing behind in the key, so the save that follows adds New
        // and no more.
        EXPECT_TRUE(key.WriteRegistryString("New", "3"));
        ASSERT_TRUE(key.Save());
        EXPECT_EQ(ReadText(folder.SettingsFile()), "[S]\nK=1\nNew=3\n") << name;
    }

    // The same marks do no harm further inside a name, and "%41" must come back as it is, not
    // decoded to "A".
    const std::string_view accepted[] = {"A b", "K;#[", "x]", "%41"};
    for (const std::string_view name : accepted)
    {
        RegistryKey key({"S"});
        EXPECT_TRUE(key.WriteRegistryString(name, name)) << name;
        ASSERT_TRUE(key.Save());
        EXPECT_EQ(RegistryKey({"S"}).ReadRegistryString(name), name) << name;
    }
}
