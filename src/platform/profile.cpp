/*
 * Parses an .ini file once, at construction, and answers each lookup from that copy.
 */
#include "platform/profile.h"

#include "platform/files.h"

#include <SimpleIni.h>

namespace
{

constexpr size_t MAX_FILE_SIZE = 1 << 20;

} // namespace

struct Profile::File
{
    CSimpleIniA ini;
};

Profile::Profile(std::string_view path) : m_file(std::make_unique<File>())
{
    m_file->ini.SetQuotes();
    m_file->ini.SetMultiKey(); // of two equal keys the first counts
    if (const auto bytes = LoadFile(path, MAX_FILE_SIZE))
        m_file->ini.LoadData(std::string(bytes->begin(), bytes->end()));
}

// Defined here because unique_ptr can delete File only where the type is complete.
Profile::~Profile() = default;

std::string Profile::Read(std::string_view section, std::string_view key) const
{
    // The copies add the terminating null that a string_view may lack.
    return m_file->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), "");
}
