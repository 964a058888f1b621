// The text of the settings file, edited line by line, so that every line that an edit is not about stays as it was,
// byte for byte: remarks, blank lines, line ends, spacing, and lines that the parser skips. Private to src/platform.
//
// Lines are told apart as the parser tells them apart. A line ends at CR LF, LF or CR. After leading blanks, ';' or
// '#' starts a remark and '[' a section heading, whose name ends at the first ']' (the rest of the line is ignored);
// any other line is an entry when it has a key before its first '='. Names are compared ignoring ASCII letter case,
// a section may have several headings, and of equal keys in a section the last counts.
#pragma once

#include <span>
#include <string>
#include <string_view>

// False when the parser would read the text otherwise than line by line: a zero byte ends its reading, and after a
// heading without its ']' its idea of the section goes astray.
bool IsEditableSettingsText(std::string_view text);

// Whether an entry with this key reads back by the same key: it is not empty, has no '=', line end or other control
// byte, no blank at either end, and starts with none of ';', '#' and '['.
bool IsSettingsKey(std::string_view key);

// The key is one that IsSettingsKey accepts.
struct SettingsChange
{
    std::string key;
    std::string value;
};

// Gives each key that counts its new value, in one pass over the text, as if the changes were made one after
// another: of changes to one key the last counts, and keys without an entry go, in the order of their first change,
// after the section's last line that is neither blank nor a remark. Without the section, the section goes at the end.
void SetSettingsValues(std::string& text, std::string_view section, std::span<const SettingsChange> changes);

// Removes each heading of the section with the lines below it up to the last that is neither blank nor a remark, so
// that remarks before the next heading stay.
void DeleteSettingsSection(std::string& text, std::string_view section);
