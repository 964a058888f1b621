/*
 * Makes a unique folder the process's current directory and points the settings there, then undoes
 * the directory change and deletes it all. The current directory belongs to the whole process, so
 * nested folders must end in reverse order.
 */
#include "support/temp_folder.h"

#include "sample/writers/bytes.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

TempFolder::TempFolder() : m_previous(std::filesystem::current_path())
{
    std::string name = std::filesystem::temp_directory_path() / "orvane-test-XXXXXX";
    // mkdtemp writes the unique name over the six X in place.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    m_path = name;
    std::filesystem::current_path(m_path);
    setenv("ORVANE_SETTINGS_DIR", SettingsFile().parent_path().c_str(), 1);
}

TempFolder::~TempFolder()
{
    // A destructor must not throw, so failures to leave or delete the folder are dropped.
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string ReadText(const std::filesystem::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& file, std::string_view text)
{
    sample::Save(file, sample::BytesOf(text));
}
