#pragma once

#include <memory>
#include <string>
#include <string_view>

// An .ini file of the game folder. Letter case is ignored in the names of sections and keys.
class Profile
{
public:
    // A file that cannot be read has no entries.
    explicit Profile(std::string_view path);
    ~Profile();

    // Without surrounding blanks and quotes; empty when the entry is absent.
    std::string Read(std::string_view section, std::string_view key) const;

private:
    struct File;

    std::unique_ptr<File> m_file;
};
