#include "platform/registry.h"

#include "platform/big5.h"
#include "platform/settings_text.h"
#include "platform/system_files.h"

#include <SimpleIni.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <utility>

namespace
{

namespace fs = std::filesystem;

constexpr size_t MAX_FILE_SIZE = 16 << 20;
constexpr std::string_view RESERVED = "%[]\\\"";
constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
constexpr size_t ESCAPE_SIZE = 3;

// How long a save waits for another client's save of the file to end; one takes a few milliseconds.
constexpr int SAVE_WAIT_MS = 2000;

// Names a folder for the settings file in place of the user's. XDG_CONFIG_HOME could not serve for that: the
// desktop's input method is looked for under it too.
constexpr const char* SETTINGS_FOLDER_VARIABLE = "ORVANE_SETTINGS_DIR";

// Null when the variable is unset or empty.
const char* Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Whether the path holds a "." or "..", which the system reads only past folders that exist.
bool HasDotNames(const fs::path& path)
{
    return std::ranges::any_of(path, [](const fs::path& name) { return name == "." || name == ".."; });
}

// Empty when the user has no home. A link is followed, so that a save does not replace it, and a "..", so that a
// folder spelt on the way that does not exist cannot hide the file from a read while a save, which creates that
// folder, replaces it. Asked at each opening of a key, so the path is resolved only where it has either.
fs::path SettingsFile()
{
    fs::path folder;
    if (const char* own = Variable(SETTINGS_FOLDER_VARIABLE))
        folder = own;
    else if (const char* configHome = Variable("XDG_CONFIG_HOME"))
        folder = fs::path(configHome) / "orvane";
    else if (const char* home = Variable("HOME"))
        folder = fs::path(home) / ".config/orvane";
    else
        return {};

    std::error_code error;
    const fs::path file = fs::absolute(folder / "settings.ini", error);
    return HasDotNames(file) || fs::is_symlink(file, error) ? fs::weakly_canonical(file, error) : file;
}

// For the error log, which the layer cannot write.
std::vector<std::string> g_notices;

// A file that cannot be read, or not edited line by line, is not overwritten: the user may want it back.
bool KeepAside(const fs::path& file)
{
    std::error_code error;
    fs::path aside = file.native() + ".bad";
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = file.native() + ".bad" + std::to_string(number);
    fs::rename(file, aside, error);
    g_notices.push_back(error ? file.native() + " cannot be read or set aside, so no settings are saved"
                              : file.native() + " cannot be read and is kept as " + aside.native());
    return !error;
}

// Whether the character can stand in the file as UTF-8 and be read back unchanged.
bool IsPlain(std::string_view character, bool atEdge)
{
    if (character.size() == 2)
        return Utf8ToBig5(Big5ToUtf8(character)) == character;
    const char c = character.front();
    return c == ' ' ? !atEdge : c > ' ' && c <= '~' && RESERVED.find(c) == RESERVED.npos;
}

// UTF-8, with every byte that is not plain written as %XX.
std::string Escape(std::string_view big5)
{
    std::string escaped;
    for (size_t at = 0; at < big5.size(); at += CharacterSizeAt(big5, at))
    {
        const std::string_view character = big5.substr(at, CharacterSizeAt(big5, at));
        if (IsPlain(character, at == 0 || at + 1 == big5.size()))
        {
            escaped += Big5ToUtf8(character);
            continue;
        }
        for (const u8 byte : character)
            escaped += {'%', HEX_DIGITS[byte >> 4], HEX_DIGITS[byte & 0xF]};
    }
    return escaped;
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text, int base)
{
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string Unescape(std::string_view text)
{
    std::string big5;
    for (size_t percent = text.find('%'); percent != text.npos; percent = text.find('%'))
    {
        big5 += Utf8ToBig5(text.substr(0, percent));
        text.remove_prefix(percent);
        const auto byte = text.size() >= ESCAPE_SIZE ? ParseWhole<u8>(text.substr(1, 2), 16) : std::nullopt;
        big5 += static_cast<char>(byte.value_or('%'));
        text.remove_prefix(byte ? ESCAPE_SIZE : 1);
    }
    return big5 + Utf8ToBig5(text);
}

} // namespace

struct RegistryKey::File
{
    fs::path path = SettingsFile();

    // What a save writes: the file as it was read, with this object's changes.
    std::string text;

    // False while the path holds something that could not be understood, and so must not be overwritten.
    bool replaceable = true;

    // Values set since the text was last needed, all in the one section of the key. They go into the text together,
    // since a settings file has many values and each change needs the text's every line.
    std::vector<SettingsChange> changes;

    // Every change since the last save, in order, also those that the text holds already: a save makes them again on
    // the file as it is then, since another client on the machine may have saved it after this one was read.
    struct Edit
    {
        bool removesSection = false;
        SettingsChange change;
    };
    std::vector<Edit> unsaved;

    // The text as the parser reads it, parsed again only when it is read after a change.
    CSimpleIniA ini;
    bool parsed = true;

    bool Load()
    {
        const auto bytes = LoadSystemFile(path, MAX_FILE_SIZE);
        if (!bytes || bytes->size() == MAX_FILE_SIZE)
            return false;

        text.assign(bytes->begin(), bytes->end());
        parsed = false;
        if (IsEditableSettingsText(text))
            return true;
        text.clear();
        return false;
    }

    void ApplyChanges(std::string_view section)
    {
        if (changes.empty())
            return;
        SetSettingsValues(text, section, changes);
        changes.clear();
        parsed = false;
    }

    // The file as it is now, with this object's changes. False when the file can no longer be understood and cannot
    // be set aside.
    bool Renew(std::string_view section)
    {
        changes.clear();
        text.clear();
        parsed = false;
        std::error_code error;
        if (fs::exists(path, error) && !Load() && !KeepAside(path))
            return replaceable = false;

        std::vector<SettingsChange> run;
        for (Edit& edit : unsaved)
        {
            if (!edit.removesSection)
            {
                run.push_back(edit.change);
                continue;
            }
            if (!run.empty())
                SetSettingsValues(text, section, std::exchange(run, {}));
            DeleteSettingsSection(text, section);
        }
        if (!run.empty())
            SetSettingsValues(text, section, run);
        return true;
    }

    const CSimpleIniA& Parsed(std::string_view section)
    {
        ApplyChanges(section);
        if (!parsed)
        {
            ini.Reset();
            ini.LoadData(text);
            parsed = true;
        }
        return ini;
    }
};

RegistryKey::RegistryKey(std::initializer_list<std::string_view> path) : m_file(std::make_unique<File>())
{
    for (const std::string_view name : path)
        m_section += (m_section.empty() ? "" : "\\") + Escape(name);

    std::error_code error;
    if (fs::exists(m_file->path, error) && !m_file->Load())
        m_file->replaceable = KeepAside(m_file->path);
}

RegistryKey::~RegistryKey() = default;

std::optional<int> RegistryKey::ReadRegistryDword(std::string_view name) const
{
    return ParseWhole<int>(ReadRegistryString(name), 10);
}

std::optional<int> RegistryKey::ReadRegistryDword(std::string_view name, int lowest, int highest) const
{
    const auto number = ReadRegistryDword(name);
    return number && *number >= lowest && *number <= highest ? number : std::nullopt;
}

std::string RegistryKey::ReadRegistryString(std::string_view name) const
{
    return Unescape(m_file->Parsed(m_section).GetValue(m_section.c_str(), std::string(name).c_str(), ""));
}

bool RegistryKey::WriteRegistryDword(std::string_view name, int value)
{
    return WriteRegistryString(name, std::to_string(value));
}

// A name that read back otherwise would also make the values set before a save land differently from the same
// values saved one at a time.
bool RegistryKey::WriteRegistryString(std::string_view name, std::string_view text)
{
    if (!IsSettingsKey(name))
        return false;
    m_file->changes.push_back({.key = std::string(name), .value = Escape(text)});
    m_file->unsaved.push_back({.change = m_file->changes.back()});
    return true;
}

void RegistryKey::DeleteRegistryKey()
{
    m_file->ApplyChanges(m_section);
    DeleteSettingsSection(m_file->text, m_section);
    m_file->parsed = false;
    m_file->unsaved.push_back({.removesSection = true});
}

bool RegistryKey::Save() const
{
    if (m_file->path.empty() || !m_file->replaceable)
        return false;

    std::error_code error;
    fs::create_directories(m_file->path.parent_path(), error);
    const FolderLock lock(m_file->path.parent_path(), SAVE_WAIT_MS);
    if (!lock.IsHeld() || !m_file->Renew(m_section) ||
        !ReplaceSystemFile(m_file->path, m_file->text, Durability::Synced, Privacy::OwnerOnly))
        return false;
    m_file->unsaved.clear();
    return true;
}

std::vector<std::string> TakeRegistryNotices()
{
    return std::exchange(g_notices, {});
}
