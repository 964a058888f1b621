// The compressed text files that hold one text per id.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

// Either way an entry is a decimal id, a tab and the text.
enum class TableLayout
{
    Lines,   // an entry ends with a line feed
    Records, // an entry ends with '#', CR and LF, and may hold line breaks
};

// False for a file that is missing, above 2 MB or not one whole zlib stream of at most 2 MB; only the last is logged.
bool InflateTableFile(std::string_view path, std::string& text);

using TableEntryVisitor = std::function<void(int id, std::string_view text)>;

// Hands over each entry's id and text in the file's order. An entry that is malformed or too long is skipped.
void ForEachTableEntry(std::string_view text, TableLayout layout, const TableEntryVisitor& visit);

// Points each id's place at its text. An entry that is malformed, too long or outside the table is skipped.
void SplitTable(std::string_view text, TableLayout layout, std::span<std::string_view> byId);
