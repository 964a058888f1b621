/*
 * Measures the room left where the driver would keep its compiled shaders and, when that is
 * little, turns the cache off through an environment variable.
 */
#include "platform/gl/shader_cache.h"

#include <cstdlib>
#include <filesystem>

namespace
{

namespace fs = std::filesystem;

constexpr std::uintmax_t ROOM_FOR_CACHE = 16 << 20;

// It need not exist yet. Empty when the user has no home.
fs::path CacheFolder()
{
    for (const char* name : {"MESA_SHADER_CACHE_DIR", "XDG_CACHE_HOME"})
    {
        if (const char* folder = std::getenv(name))
            return folder;
    }
    const char* home = std::getenv("HOME");
    return home ? fs::path(home) / ".cache" : fs::path();
}

} // namespace

void DisableShaderCacheOnFullDisk()
{
    std::error_code error;
    fs::path folder = CacheFolder();
    // A missing folder would be made on the disk of its nearest existing parent, so that one is
    // measured.
    while (folder.has_relative_path() && !fs::exists(folder, error))
        folder = folder.parent_path();
    // If the space cannot be told, nothing is changed. The last 0 keeps a value that is already
    // set.
    if (const fs::space_info space = fs::space(folder, error); !error && space.available < ROOM_FOR_CACHE)
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
}
