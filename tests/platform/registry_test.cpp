#include "platform/registry.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/syscall.h>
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
    std::error_code error;
    g_synced.push_back(fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error));
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

TEST(Registry, AnyBytesSurviveAsNamesAndValuesAndTouchOnlyTheirOwnKey)
{
    const TempFolder folder;
    const std::string_view texts[] = {
        "\xA5\x5C\xA4\xA4", "x]\n[Game]\nText=y", "a\\b",     "a%5Cb",  " padded ", "\"quoted\"", ";#=", "\xA4",
        "\x81\x40",         "\xA2\xCC",           "\xA4\x51", "a\0b"sv, "",
    };
    ASSERT_TRUE(SaveText({"Game"}, "parent"));
    ASSERT_TRUE(SaveText({"Game", "a", "b"}, "nested"));
    for (const std::string_view text : texts)
        ASSERT_TRUE(SaveText({"Game", text}, text));

    for (const std::string_view text : texts)
        EXPECT_EQ(RegistryKey({"Game", text}).ReadRegistryString("Text"), text);
    EXPECT_EQ(RegistryKey({"Game"}).ReadRegistryString("Text"), "parent");
    EXPECT_EQ(RegistryKey({"Game", "a", "b"}).ReadRegistryString("Text"), "nested");
    EXPECT_NE(ReadText(folder.SettingsFile()).find("[Game\\功中]\nText=功中\n"), std::string::npos);
}

TEST(Registry, ReadsAHandWrittenFileAndKeepsWhatItDoesNotKnow)
{
    const TempFolder folder;
    WriteText(folder.SettingsFile(), "\uFEFF[game]\r\n; mine\r\nlow = -3\r\nWord=12x\r\nHuge=4294967296\r\n"
                                     "[Game\\Old]\nA=1\n[Other]\nB=2\n");
    RegistryKey key({"Game"});
    EXPECT_EQ(key.ReadRegistryDword("Low", -3, 0), -3);
    EXPECT_EQ(key.ReadRegistryDword("Low", 0, 9), std::nullopt);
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

TEST(Registry, AFileThatCannotBeParsedGivesNothingAndIsKeptAside)
{
    const TempFolder folder;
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
    const rlimit tight{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = SaveText({"Game"}, std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(RegistryKey({"Game"}).ReadRegistryString("Text"), "old");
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
    EXPECT_EQ(fs::status(folder.SettingsFile()).permissions(), fs::perms(0600));

    fs::permissions(folder.SettingsFile(), fs::perms(0640));
    g_synced.clear();
    ASSERT_TRUE(SaveText({"Game"}, "another"));
    EXPECT_EQ(fs::status(folder.SettingsFile()).permissions(), fs::perms(0640));
    ASSERT_EQ(g_synced.size(), 2u);
    EXPECT_EQ(g_synced.back(), fs::canonical(folder.SettingsFile().parent_path()));
}
