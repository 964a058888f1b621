#include "common/error_log.h"

#include "common/format.h"
#include "common/message_text.h"
#include "common/paths.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/registry.h"

namespace
{

constexpr int TEXT_LOG_HEADER = 24;
constexpr int TEXT_LOG_LINE = 25;

GamePath g_szErrorLogPath;

template <typename... Arguments>
std::string TimedLine(int format, const Arguments&... arguments)
{
    const LocalTime now = CurrentLocalTime();
    return std::string(Format(MessageText(format), now.hour, now.minute, now.second, arguments...)) + "\r\n";
}

// The layer has no log of its own; what it found, even before the log was reset at start-up, is written now.
void WriteLayerNotices()
{
    for (const std::string& notice : TakeRegistryNotices())
        AppendToFile(g_szErrorLogPath, TimedLine(TEXT_LOG_LINE, notice));
}

} // namespace

void ResetErrorLog(std::string_view path)
{
    g_szErrorLogPath = path;
    SaveFile(path, TimedLine(TEXT_LOG_HEADER));
    WriteLayerNotices();
}

void WriteErrorLog(std::string_view text)
{
    if (!g_szErrorLogPath.Empty())
        WriteLayerNotices();
    AppendToFile(g_szErrorLogPath, TimedLine(TEXT_LOG_LINE, text));
}
