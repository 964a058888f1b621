#include "app/tables/table_file.h"

#include "common/error_log.h"
#include "common/format.h"
#include "common/lookup.h"
#include "platform/files.h"

#include <zlib.h>

#include <memory>

namespace
{

constexpr size_t MAX_TABLE_BYTES = 2 * 1024 * 1024;
constexpr size_t MAX_ENTRY_BYTES = 2047;

void StoreEntry(std::string_view entry, std::span<std::string_view> byId)
{
    const size_t tab = entry.find('\t');
    if (entry.size() > MAX_ENTRY_BYTES || tab == std::string_view::npos)
        return;
    const std::optional<int> id = ParseLeadingNumber(entry.substr(0, tab));
    if (id && InTable(byId, *id))
        byId[*id] = entry.substr(tab + 1);
}

} // namespace

bool InflateTableFile(std::string_view path, std::string& text)
{
    const auto file = LoadFile(path, MAX_TABLE_BYTES + 1);
    if (!file || file->empty() || file->size() > MAX_TABLE_BYTES)
        return false;

    const auto buffer = std::make_unique_for_overwrite<char[]>(MAX_TABLE_BYTES);
    uLongf size = MAX_TABLE_BYTES;
    if (uncompress(reinterpret_cast<Bytef*>(buffer.get()), &size, file->data(), file->size()) != Z_OK)
    {
        WriteErrorLog("inflate Z_NO_FLUSH Error !");
        return false;
    }
    text.assign(buffer.get(), size);
    return true;
}

void SplitTable(std::string_view text, TableLayout layout, std::span<std::string_view> byId)
{
    const std::string_view ending = layout == TableLayout::Lines ? "\n" : "#\r\n";
    text = text.substr(0, text.find('\0'));
    while (!text.empty())
    {
        const std::string_view entry = text.substr(0, text.find(ending.front()));
        StoreEntry(entry, byId);
        text.remove_prefix(std::min(text.size(), entry.size() + ending.size()));
    }
}
