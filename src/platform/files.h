// Files by the client's own paths: Big5 bytes, backslashes between folders, letter case ignored (an exact match
// wins), relative to the folder the program was started in.
#pragma once

#include "platform/types.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Nothing when there is no such regular file.
std::optional<u64> FileSize(std::string_view path);

// The file's first bytes, at most maxBytes of them. Nothing when it cannot be opened or read.
std::optional<std::vector<u8>> LoadFile(std::string_view path, size_t maxBytes);

// As LoadFile, into the caller's buffer; the result is the filled part of it.
std::optional<std::span<u8>> LoadFileInto(std::string_view path, std::span<u8> buffer);

// Creates or replaces the file. When that fails no partial file is left.
bool SaveFile(std::string_view path, std::string_view bytes);

// Creates the file when it is missing.
bool AppendToFile(std::string_view path, std::string_view bytes);

// Replaces the destination when it exists.
bool RenameFile(std::string_view from, std::string_view to);

// True also when the folder already exists.
bool MakeFolder(std::string_view path);

// The system's name of the folder that paths are relative to, to show to the user.
std::string CurrentFolderName();
