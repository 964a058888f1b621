/*
 * Mirrors the sample game into the temporary folder as real directories with linked files, and
 * gives tests access to the settings and the log there.
 */
#include "support/game_folder.h"

#include <sstream>

namespace fs = std::filesystem;

GameFolder::GameFolder()
{
    const fs::path game = fs::path(BUILD_FOLDER) / "sample-game";
    // The iterator yields a directory before its contents, so the parent exists when a link is
    // made.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(game))
    {
        const fs::path here = Path() / entry.path().lexically_relative(game);
        if (entry.is_directory())
            fs::create_directory(here);
        else
            fs::create_symlink(entry.path(), here);
    }
}

void GameFolder::SetOption(std::string_view name, int value)
{
    std::string settings = ReadText(SettingsFile());
    // Appends under a section header of its own, so earlier settings stay in the file.
    settings.append("[Software\\Vorn\\Orvane]\n").append(name).append("=").append(std::to_string(value)).append("\n");
    WriteText(SettingsFile(), settings);
}

std::vector<std::string> GameFolder::LoggedLines() const
{
    constexpr size_t STAMP_SIZE = std::string_view("00:00:00 ").size();

    std::istringstream log(ReadText(Path() / "Error.Log"));
    std::vector<std::string> lines;
    std::string line;
    // The first getline drops the header. "00:00:00 D3DInit Failed\r" has its '\r' at 23, so 23 -
    // 9 leaves the 14 characters of the message.
    for (std::getline(log, line); std::getline(log, line);)
        lines.push_back(line.substr(STAMP_SIZE, line.find('\r') - STAMP_SIZE));
    return lines;
}
