/*
 * Inflates a compressed table into one text and cuts that text into entries by id.
 * ForEachTableEntry does the parsing and hands each entry to a visitor, and SplitTable is such a
 * visitor that files the entries by id. Nothing is copied on the way: the views point into the
 * caller's text, which must stay unchanged as long as they are used.
 */
#include "app/tables/table_file.h"

#include "common/error_log.h"
#include "common/format.h"
#include "common/lookup.h"
#include "platform/files.h"

#include <zlib.h>

#include <algorithm>

namespace
{

constexpr size_t MAX_TABLE_BYTES = 2 * 1024 * 1024;
constexpr size_t MAX_ENTRY_BYTES = 2047;

} // namespace

// The text grows with what the stream gives, so that a small table takes a small buffer.
bool InflateTableFile(std::string_view path, std::string& text)
{
    constexpr size_t SMALLEST_TEXT_BYTES = 4096;
    constexpr size_t USUAL_RATIO = 4; // of a text to its compressed stream
    // The extra byte tells a file that is too long from one of exactly the limit.
    const auto file = LoadFile(path, MAX_TABLE_BYTES + 1);
    if (!file || file->empty() || file->size() > MAX_TABLE_BYTES)
        return false;

    z_stream stream{};
    stream.next_in = const_cast<Bytef*>(file->data()); // zlib's interface; it only reads the input
    stream.avail_in = static_cast<uInt>(file->size());
    if (inflateInit(&stream) != Z_OK)
    {
        WriteErrorLog("inflate Z_NO_FLUSH Error !");
        return false;
    }
    text.clear();
    int status = Z_OK;
    while (status == Z_OK) // at the limit, a last call with no room finds the stream's end or no progress
    {
        const size_t done = text.size();
        // A file of 3000 bytes gets room for 12000 bytes first, then for 24000, and so on up to
        // the limit.
        text.resize(std::min(MAX_TABLE_BYTES, std::max({SMALLEST_TEXT_BYTES, USUAL_RATIO * file->size(), 2 * done})));
        stream.next_out = reinterpret_cast<Bytef*>(text.data() + done);
        stream.avail_out = static_cast<uInt>(text.size() - done);
        status = inflate(&stream, Z_NO_FLUSH);
        // Cut back to what was written, so that the next round continues right behind it.
        text.resize(text.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
    {
        WriteErrorLog("inflate Z_NO_FLUSH Error !");
        text.clear();
        return false;
    }
    return true;
}

void ForEachTableEntry(std::string_view text, TableLayout layout, const TableEntryVisitor& visit)
{
    const std::string_view ending = layout == TableLayout::Lines ? "\n" : "#\r\n";
    // A zero byte ends the table; without one the whole text is kept.
    text = text.substr(0, text.find('\0'));
    while (!text.empty())
    {
        // Only the first character of the ending is looked for, so the text of a record cannot
        // contain '#'. From "7\tHi#\r\n" the entry takes 4 bytes, and the 3 of the ending are
        // skipped below.
        const std::string_view entry = text.substr(0, text.find(ending.front()));
        const size_t tab = entry.find('\t');
        if (entry.size() <= MAX_ENTRY_BYTES && tab != std::string_view::npos)
        {
            if (const std::optional<int> id = ParseLeadingNumber(entry.substr(0, tab)))
                visit(*id, entry.substr(tab + 1));
        }
        // The last entry may lack its ending, hence the limit.
        text.remove_prefix(std::min(text.size(), entry.size() + ending.size()));
    }
}

void SplitTable(std::string_view text, TableLayout layout, std::span<std::string_view> byId)
{
    ForEachTableEntry(text, layout,
                      [&](int id, std::string_view entry)
                      {
                          // When an id occurs twice, the later entry wins.
                          if (InTable(byId, id))
                              byId[id] = entry;
                      });
}
