#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A fresh folder that is the current directory, and holds the user's settings, for as long as the object lives.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path SettingsFile() const { return m_path / "config/orvane/settings.ini"; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

// Empty when the file is missing.
std::string ReadText(const std::filesystem::path& file);

// Creates the folders on the way.
void WriteText(const std::filesystem::path& file, std::string_view text);
