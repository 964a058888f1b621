// Files by the system's own paths. Private to src/platform.
#pragma once

#include "platform/types.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// At most maxBytes from the start of a regular file.
std::optional<std::vector<u8>> LoadSystemFile(const std::filesystem::path& file, size_t maxBytes);

enum class Durability
{
    Cached,
    Synced, // on the disk before it takes the old file's place, and its folder synced afterwards
};

// For a new file; one that replaces an old file has the old one's mode.
enum class Privacy
{
    Shared,    // as the user's umask has it
    OwnerOnly, // 0600
};

// While it lives, no save of another holder of a lock on the same folder runs: a save that reads a file, changes it and
// replaces it holds one throughout, so that no other program's save comes between and is lost. It waits at most
// waitMs for another holder to let go. A file system without locks, or a folder that cannot be opened, lets every
// holder through.
class FolderLock
{
public:
    FolderLock(const std::filesystem::path& folder, int waitMs);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when the wait ran out.
    bool IsHeld() const { return m_bHeld; }

private:
    int m_descriptor = -1;
    bool m_bHeld = false;
};

// Whatever happens, the file is afterwards either the old one or the whole new one. The new one is written beside it
// as <file>.tmp, which a save that is killed leaves behind and the next save takes over. Fails while another save of
// the same file is under way.
bool ReplaceSystemFile(const std::filesystem::path& file, std::string_view bytes, Durability durability,
                       Privacy privacy);
