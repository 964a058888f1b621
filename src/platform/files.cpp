#include "platform/files.h"

#include "platform/big5.h"
#include "platform/system_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace
{

namespace fs = std::filesystem;

constexpr mode_t SHARED_FILE_MODE = 0666; // less the user's umask
constexpr mode_t PRIVATE_FILE_MODE = 0600;
constexpr mode_t PERMISSION_BITS = 0777;

class OpenFile
{
public:
    // Without O_NONBLOCK a pipe in a file's place would hang the open.
    OpenFile(const fs::path& file, int flags, mode_t mode = SHARED_FILE_MODE)
        : m_descriptor(open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode))
    {
    }
    OpenFile() = default;
    OpenFile(OpenFile&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    OpenFile& operator=(OpenFile&&) = delete;

    ~OpenFile()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }

    // Nothing unless a regular file is open.
    std::optional<u64> Size() const
    {
        struct stat status = {};
        if (m_descriptor < 0 || fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode))
            return std::nullopt;
        return status.st_size;
    }

    std::optional<std::span<u8>> Read(std::span<u8> buffer) const
    {
        size_t filled = 0;
        while (filled < buffer.size())
        {
            const ssize_t count = TEMP_FAILURE_RETRY(read(m_descriptor, &buffer[filled], buffer.size() - filled));
            if (count < 0)
                return std::nullopt;
            if (count == 0)
                break;
            filled += count;
        }
        return buffer.first(filled);
    }

    bool Write(std::string_view bytes) const
    {
        while (m_descriptor >= 0 && !bytes.empty())
        {
            const ssize_t count = TEMP_FAILURE_RETRY(write(m_descriptor, bytes.data(), bytes.size()));
            if (count <= 0)
                return false;
            bytes.remove_prefix(count);
        }
        return m_descriptor >= 0;
    }

    bool Sync() const { return fsync(m_descriptor) == 0; }

    bool SetMode(mode_t mode) const { return m_descriptor >= 0 && fchmod(m_descriptor, mode) == 0; }

    bool IsOpen() const { return m_descriptor >= 0; }

    // False while another holds the lock. It lasts until the file is closed; a file system without locks leaves
    // only the file's name to go by.
    bool Lock() const
    {
        return m_descriptor >= 0 && (flock(m_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK);
    }

    // Whether the name still leads to this file, rather than to nothing or to another.
    bool IsAt(const fs::path& file) const
    {
        struct stat open = {};
        struct stat named = {};
        return m_descriptor >= 0 && fstat(m_descriptor, &open) == 0 && lstat(file.c_str(), &named) == 0 &&
               open.st_dev == named.st_dev && open.st_ino == named.st_ino;
    }

private:
    int m_descriptor = -1;
};

// A backslash that is the second byte of a character separates nothing; a slash is never such a byte.
std::string_view TakeName(std::string_view& path)
{
    size_t end = 0;
    while (end < path.size() && path[end] != '\\')
        end += CharacterSizeAt(path, end);
    const std::string_view name = path.substr(0, std::min(end, path.find('/')));
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

bool EqualButForCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

// A name may be on the disk in UTF-8 or, when an archiver left it alone, in Big5. A new one gets UTF-8.
fs::path FindEntry(const fs::path& folder, std::string_view big5)
{
    const std::string utf8 = Big5ToUtf8(big5);
    std::error_code error;
    if (fs::exists(folder / utf8, error))
        return folder / utf8;

    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error))
    {
        const std::string name = entry->path().filename();
        if (EqualButForCase(name, utf8) || EqualButForCase(Big5ToUtf8(name), utf8))
            return entry->path();
    }
    return folder / utf8;
}

// Empty, which no call accepts, for a path that is none. Names come from data files, the settings and the network,
// so none leads out of the game folder: an absolute path and a ".." are refused, as the resolver splits the path.
fs::path Resolve(std::string_view path)
{
    if (path.empty() || path.find('\0') != path.npos || path.starts_with('/'))
        return {};

    fs::path resolved = ".";
    while (!path.empty())
    {
        const std::string_view name = TakeName(path);
        if (name == "..")
            return {};
        if (!name.empty() && name != ".")
            resolved = FindEntry(resolved, name);
    }
    return resolved;
}

// The mode that a file replacing this one should have, with the user's umask left to decide for a new one.
std::optional<mode_t> ModeOf(const fs::path& file)
{
    struct stat status = {};
    if (stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return status.st_mode & PERMISSION_BITS;
}

bool IsLink(const fs::path& file)
{
    struct stat named = {};
    return lstat(file.c_str(), &named) == 0 && S_ISLNK(named.st_mode);
}

// A try fails only when the name changes hands while it is looked at, as when another save ends just then.
constexpr int TEMPORARY_FILE_TRIES = 3;

// A new, empty file at that name, locked for as long as it is open, or none when another save holds the name. The
// name is one for each file, so that saves killed while writing leave at most one file behind: one that no save
// holds was left so, and goes.
OpenFile CreateTemporaryFile(const fs::path& temporary, mode_t mode)
{
    for (int tries = 0; tries < TEMPORARY_FILE_TRIES; ++tries)
    {
        OpenFile created(temporary, O_WRONLY | O_CREAT | O_EXCL, mode);
        if (created.IsOpen())
            return created.Lock() && created.IsAt(temporary) ? std::move(created) : OpenFile();
        if (errno != EEXIST)
            return {};

        // Read-only, for the lock needs no more and a killed save may have left its file without write permission.
        // A link was never a save's own file, and goes without a look at what it leads to.
        const OpenFile left(temporary, O_RDONLY | O_NOFOLLOW);
        if (left.IsOpen() && !left.Lock())
            return {};
        if (left.IsOpen() ? left.IsAt(temporary) : IsLink(temporary))
            unlink(temporary.c_str());
    }
    return {};
}

// A rename is on the disk only once its folder is. A file system that cannot sync a folder gives no reason to call
// the save a failure: the new file is in place.
void SyncFolderOf(const fs::path& file)
{
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

// A write to a pipe whose reader has gone, such as an error stream that a launcher no longer reads, or a log that a
// pipe stands in for, then fails with EPIPE instead of ending the program; that goes also for what the system's
// libraries write. A caught signal, unlike an ignored one, is the default again in a program that this one starts.
// Whoever started us with the signal ignored keeps it so.
bool SurviveBrokenPipes()
{
    struct sigaction current = {};
    if (sigaction(SIGPIPE, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
        return false;

    struct sigaction survive = {};
    survive.sa_handler = [](int) {};
    survive.sa_flags = SA_RESTART;
    sigemptyset(&survive.sa_mask);
    return sigaction(SIGPIPE, &survive, nullptr) == 0;
}

// Before main, so that even the first complaint about the command line cannot end the program.
const bool g_survivesBrokenPipes = SurviveBrokenPipes();

} // namespace

std::optional<std::vector<u8>> LoadSystemFile(const fs::path& file, size_t maxBytes)
{
    const OpenFile in(file, O_RDONLY);
    const auto size = in.Size();
    if (!size)
        return std::nullopt;

    std::vector<u8> bytes(std::min<u64>(*size, maxBytes));
    const auto filled = in.Read(bytes);
    if (!filled)
        return std::nullopt;
    bytes.resize(filled->size());
    return bytes;
}

FolderLock::FolderLock(const fs::path& folder, int waitMs)
    : m_descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    // A folder that cannot be opened cannot be locked either, by anyone: the save goes ahead as without locks.
    m_bHeld = m_descriptor < 0;
    constexpr auto STEP = std::chrono::milliseconds(5);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (m_descriptor >= 0 && !m_bHeld)
    {
        if (flock(m_descriptor, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR))
            m_bHeld = true;
        else if (std::chrono::steady_clock::now() >= end)
            break;
        else
            std::this_thread::sleep_for(STEP);
    }
}

FolderLock::~FolderLock()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

bool ReplaceSystemFile(const fs::path& file, std::string_view bytes, Durability durability, Privacy privacy)
{
    if (!file.has_filename())
        return false;

    const fs::path temporary = file.native() + ".tmp";
    const auto oldMode = ModeOf(file);
    const OpenFile out =
        CreateTemporaryFile(temporary, privacy == Privacy::OwnerOnly ? PRIVATE_FILE_MODE : SHARED_FILE_MODE);
    if (!out.IsOpen())
        return false;
    if ((!oldMode || out.SetMode(*oldMode)) && out.Write(bytes) && (durability == Durability::Cached || out.Sync()) &&
        rename(temporary.c_str(), file.c_str()) == 0)
    {
        if (durability == Durability::Synced)
            SyncFolderOf(file);
        return true;
    }

    unlink(temporary.c_str());
    return false;
}

std::optional<u64> FileSize(std::string_view path)
{
    std::error_code error;
    const u64 size = fs::file_size(Resolve(path), error);
    return error ? std::nullopt : std::optional(size);
}

std::optional<std::vector<u8>> LoadFile(std::string_view path, size_t maxBytes)
{
    return LoadSystemFile(Resolve(path), maxBytes);
}

std::optional<std::span<u8>> LoadFileInto(std::string_view path, std::span<u8> buffer)
{
    const OpenFile in(Resolve(path), O_RDONLY);
    return in.Size() ? in.Read(buffer) : std::nullopt;
}

bool SaveFile(std::string_view path, std::string_view bytes)
{
    return ReplaceSystemFile(Resolve(path), bytes, Durability::Cached, Privacy::Shared);
}

bool AppendToFile(std::string_view path, std::string_view bytes)
{
    return OpenFile(Resolve(path), O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

bool RenameFile(std::string_view from, std::string_view to)
{
    return rename(Resolve(from).c_str(), Resolve(to).c_str()) == 0;
}

bool MakeFolder(std::string_view path)
{
    const fs::path folder = Resolve(path);
    std::error_code error;
    return fs::create_directory(folder, error) || fs::is_directory(folder, error);
}

std::string CurrentFolderName()
{
    std::error_code error;
    return fs::current_path(error);
}
