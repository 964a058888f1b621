// A game folder that is damaged, or that cannot be written to.
#include "support/tour_test.h"
#include "ui/panel_manager.h"

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace
{

namespace fs = std::filesystem;

// Plays one visit from the way into the world to the stop, shared by the damaged and the
// unwritable folder tests. It sends and opens so much that many kinds of game file are asked for
// on the way.
class BadFiles : public TourTest
{
protected:
    void LookAtEverything(int zone)
    {
        // Crowd and Fight start from the same id, so the fights are fought by figures that the
        // crowd has brought in.
        constexpr int FIRST_ID = 100;
        Receive(Crowd(zone, FIRST_ID));
        for (int n = 0; n < std::ssize(sample::SKILLS); ++n)
            Receive(Fight(zone, FIRST_ID, n));
        Receive(
            sample::Join({sample::SkillList({sample::SKILLS.begin(), sample::SKILLS.end()}, 1),
                          sample::Inventory({{sample::SWORD, 1}}), sample::ItemDescription(sample::SWORD, "Sword"),
                          sample::GroundEffect(5, sample::StartPoint(zone)),
                          sample::GroundEffect(6, sample::StartPoint(zone)), sample::NpcSays(sample::ASK_EFFECTS)}));
        for (const PanelId panel : {CnltState, CnltSkill, CnltItem, CnltEQ})
            OpenPanel(panel);
        RunFrames(4, 250);
    }

    void PlayAndQuit()
    {
        GoToWorld();
        LookAtEverything(0);
        Press(Key::F11);
        ChangeMap(1);
        RunFrames();
        LogOut();
        Stop();
        EXPECT_FALSE(IsRunning());
    }
};

enum class Damage
{
    Missing,
    CutInHalf,
};

// GoogleTest finds this through the argument's namespace and prints the name beside a failing
// parameter instead of its raw bytes.
void PrintTo(Damage damage, std::ostream* out)
{
    *out << (damage == Damage::Missing ? "Missing" : "CutInHalf");
}

class DamagedFiles : public BadFiles, public testing::WithParamInterface<Damage>
{
protected:
    void Spoil(const fs::path& file)
    {
        // The bytes are read first, as the file is gone before its half is written. Where the
        // entry is a symbolic link, remove takes the link and leaves its target whole. It returns
        // false for a misspelt name, which then fails the test.
        const std::string bytes = ReadText(file);
        ASSERT_TRUE(fs::remove(file)) << file;
        // Nine bytes leave the first four. One byte leaves an empty file, which is still not a
        // missing one.
        if (GetParam() == Damage::CutInHalf)
            WriteText(file, bytes.substr(0, bytes.size() / 2));
    }

    // What the client prints as it refuses to start.
    std::string Refusal()
    {
        testing::internal::CaptureStderr();
        // If Start does not throw, the test fails but goes on, so that the capture is still ended
        // below.
        EXPECT_THROW(Start(), std::runtime_error);
        return testing::internal::GetCapturedStderr();
    }

    // The client must end on its way into the world, and log that message text last but for its farewell.
    void ExpectEndWhileLoading(int messageText)
    {
        GoToCharacterSelect();
        // Copied before the key press, so that the comparison needs nothing from a client that has
        // ended by then.
        const std::string reason(MessageText(messageText));
        Press(Key::Enter);
        RunFrames(2);
        EXPECT_FALSE(IsRunning());
        const std::vector<std::string> log = folder.LoggedLines();
        // With fewer than two lines the index below would wrap around. With five lines it picks
        // log[3].
        ASSERT_GE(log.size(), 2);
        EXPECT_EQ(log[log.size() - 2], reason);
    }
};

// No two of these belong together, so that each is missed by something that is itself whole.
TEST_P(DamagedFiles, OneOfEachKindThatTheGameCanDoWithout)
{
    for (const char* file : {"BGM/13.mp3",
                             "Sound/System01.wav",
                             "Data/BodyMale3.cd1",
                             "Data/HeadMale2.cd2",
                             "Data/WeaponMale1.cd3",
                             "Data/Helmet.cd4",
                             "Data/Npc.cd5",
                             "Data/E_Heal.cd6",
                             "Data/Emotion.cd7",
                             "Data/TailFemale2.cd8",
                             "Data/M_Rabbit.cd9",
                             "Data/Item.ctn",
                             "Data/NPCClientData.cat",
                             "Data/Skill.dat",
                             "Char/BodyFemale1.txb",
                             "Char/M_Pheasant.txb",
                             "Effect/E_ChainLightning.txb",
                             "Map/23Farca.txb",
                             "Map/23FarcaShadow.txb",
                             "Map/Textures/Meadow.txb",
                             "Texture/InterFace.txb",
                             "Texture/LoginBG.txb",
                             "Texture/Water00.txb"})
        Spoil(file);
    Spoil(folder.SettingsFile());
    PlayAndQuit();
}

TEST_P(DamagedFiles, TheMessageTexts)
{
    Spoil("Data/Message.txt");
    // Without its texts the client must refuse to start and name the file. With half of them it
    // must play through.
    if (GetParam() == Damage::Missing)
        EXPECT_NE(Refusal().find("Message.txt"), std::string::npos);
    else
        PlayAndQuit();
}

TEST_P(DamagedFiles, TheVersion)
{
    Spoil("Patch.ver");
    const std::string refusal = Refusal();
    // Text 8 is looked up after the refusal, so the texts must have been loaded before the version
    // is checked.
    EXPECT_NE(refusal.find(MessageText(8)), std::string::npos) << refusal;
}

TEST_P(DamagedFiles, TheServerAddresses)
{
    Spoil("IPData.ini");
    if (GetParam() == Damage::CutInHalf)
        return GoToCharacterSelect(); // the first half has the address, and the protocol's words have defaults
    // Without the file there is no address to try, so the box is there at once, before any frame
    // is run.
    SubmitLogin();
    EXPECT_TRUE(Shows(SCREEN_LOGIN_MESSAGE, 140));
}

TEST_P(DamagedFiles, ABlockMap)
{
    Spoil("Map/23Farca.blk");
    // Both kinds of damage must end with the same text, so half a file may not pass for a smaller
    // map.
    ExpectEndWhileLoading(98);
}

TEST_P(DamagedFiles, AZonesGeometry)
{
    Spoil("Map/23Farca.mel");
    ExpectEndWhileLoading(102);
}

INSTANTIATE_TEST_SUITE_P(OfTheGame, DamagedFiles, testing::Values(Damage::Missing, Damage::CutInHalf));

// For as long as it lives, nothing can be created in the folder or below it, not even by the superuser.
class WriteProtection
{
public:
    explicit WriteProtection(fs::path folder) : m_folder(std::move(folder)) { Protect(true); }
    // A local of the test dies before its fixture, so the fixture's own teardown finds the folder
    // writable again.
    ~WriteProtection() { Protect(false); }

private:
    void Protect(bool on) const
    {
        const auto change = on ? fs::perm_options::remove : fs::perm_options::add;
        fs::permissions(m_folder, fs::perms::owner_write, change);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_folder))
        {
            // Changing a link's permissions would change its target, which may lie outside the
            // folder.
            if (!entry.is_symlink())
                fs::permissions(entry, fs::perms::owner_write, change);
        }

        __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
        // Version 3 of the interface fills two of these, each with 32 of the 64 capability bits. A
        // single one would be written past its end.
        __user_cap_data_struct rights[2]{};
        syscall(SYS_capget, &header, rights);
        // The superuser's CAP_DAC_OVERRIDE ignores permission bits, so it is taken out of the
        // effective set: 0b1111 becomes 0b1101. It stays in the permitted set, from which the
        // destructor's call takes it back. An ordinary user has zero here both times.
        rights[0].effective = rights[0].permitted & ~(on ? 1u << CAP_DAC_OVERRIDE : 0);
        syscall(SYS_capset, &header, rights);
    }

    fs::path m_folder;
};

// For as long as it lives, files can be created but take no more than a few bytes.
class FullDisk
{
public:
    FullDisk()
    {
        // A write past the limit raises this signal, which by default kills the process. Ignored,
        // it leaves the write to fail with an error that the client can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_usual);
        // Only the soft limit drops, to 10 bytes. A lowered hard limit could not be raised again
        // by an ordinary user.
        const rlimit tight{.rlim_cur = 10, .rlim_max = m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_usual); }

private:
    rlimit m_usual{};
};

class UnwritableFiles : public BadFiles
{
protected:
    void ExpectNothingWritten() const
    {
        EXPECT_EQ(ReadText(folder.SettingsFile()), m_settings);
        EXPECT_FALSE(fs::exists("Cap/Cap1.pcx"));
        EXPECT_EQ(folder.LoggedLines(), std::vector<std::string>());
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path()))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry;
    }

private:
    // The base class is built first, so the folder is there to read from, and this holds the bytes
    // from before the test body runs.
    const std::string m_settings = ReadText(folder.SettingsFile());
};

TEST_F(UnwritableFiles, AReadOnlyFolderIsPlayedAsItIs)
{
    const WriteProtection protection(folder.Path());
    PlayAndQuit();
    ExpectNothingWritten();
}

TEST_F(UnwritableFiles, AFullDiskKeepsTheOldSettingsAndNoHalfFiles)
{
    Start();
    {
        // The client has started with room to write, and only the visit meets the limit. The inner
        // block lifts it before anything is checked.
        const FullDisk disk;
        PlayAndQuit();
    }
    ExpectNothingWritten();
}

// Lays a file system that has no block free over the folder, for this process alone.
bool MountFullDisk(const fs::path& folder)
{
    // For user 1000 this is "0 1000 1": id 0 inside stands for 1000 outside, for one id. Both ids
    // are read before unshare, after which they have no mapping until these lines are written.
    const std::string user = "0 " + std::to_string(getuid()) + " 1";
    const std::string group = "0 " + std::to_string(getgid()) + " 1";
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    // The kernel lets an ordinary user write gid_map only after setgroups is denied. Each stream
    // is a temporary, so its line is written out before the next statement.
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << user;
    std::ofstream("/proc/self/gid_map") << group;
    // The file system has a single 4 KiB block, and one byte in the filler uses it up.
    return mount("none", folder.c_str(), "tmpfs", 0, "size=4k") == 0 && std::ofstream(folder / "filler") << "x";
}

TEST_F(UnwritableFiles, AFullDiskUnderTheDriversCacheDoesNotStopTheStart)
{
    const fs::path disk = folder.Path() / "disk";
    fs::create_directory(disk);
    if (!MountFullDisk(disk))
        GTEST_SKIP() << "this system lets no user mount a file system";

    // Set before the client starts, since a driver looks for its cache directory as it is loaded.
    setenv("XDG_CACHE_HOME", (disk / "cache").c_str(), 1);
    GoToLogin();
    // Detaching works even while files on it are still open, and uncovers the empty directory
    // again.
    umount2(disk.c_str(), MNT_DETACH);
}

} // namespace
