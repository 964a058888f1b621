#include "app/patcher.h"

#include "app/config.h"
#include "common/error_log.h"
#include "common/format.h"
#include "common/message_text.h"
#include "common/paths.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/window.h"

namespace
{

constexpr int TEXT_PATCHER_TITLE = 108;
constexpr int TEXT_PATCHER_REPLACED = 113;

constexpr int MAX_WAITS = 16;
constexpr u32 WAIT_MS = 1000;

} // namespace

bool FinishPatcherHandover()
{
    for (int waits = 0; WindowTitleExists(MessageText(TEXT_PATCHER_TITLE)); ++waits)
    {
        if (waits == MAX_WAITS)
            return false;
        SleepMs(WAIT_MS);
    }
    if (RenameFile(Format("%s\\Patch\\Patch.new", g_szBaseDir), Format("%s\\Patch.exe", g_szBaseDir)))
        WriteErrorLog(MessageText(TEXT_PATCHER_REPLACED));
    return true;
}

bool ReadPatchVersion(std::string_view path)
{
    std::array<u8, 3> version{};
    const auto filled = LoadFileInto(path, version);
    if (!filled || filled->size() < version.size())
        return false;

    g_byClientVersion1 = version[0];
    g_byClientVersion2 = version[1];
    g_byClientVersion3 = version[2];
    return true;
}
