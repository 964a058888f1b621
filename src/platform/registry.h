// The user's settings: named values under key paths, kept in $XDG_CONFIG_HOME/orvane/settings.ini, or in
// $ORVANE_SETTINGS_DIR/settings.ini when that variable is set.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One key as the file held it when the object was made. Changes reach the file with Save, all in one write.
class RegistryKey
{
public:
    // The names along the path are Big5 and may hold any bytes.
    explicit RegistryKey(std::initializer_list<std::string_view> path);
    ~RegistryKey();

    // Nothing when the value is absent or no number.
    std::optional<int> ReadRegistryDword(std::string_view name) const;

    // A value outside lowest..highest counts as absent.
    std::optional<int> ReadRegistryDword(std::string_view name, int lowest, int highest) const;

    // Empty when the value is absent.
    std::string ReadRegistryString(std::string_view name) const;

    // False, with nothing changed, for a name that would not read back as written: an empty one, one with '=', a line
    // end or another control byte, a blank at either end, or a ';', '#' or '[' at the start.
    bool WriteRegistryDword(std::string_view name, int value);
    bool WriteRegistryString(std::string_view name, std::string_view text);

    // Removes the key with all its values.
    void DeleteRegistryKey();

    // When it fails or is interrupted, the old file stays whole. Every line of the file that no change is about is
    // written back as it was, also one that the parser skips. The changes are made on the file as it is at the save,
    // so that what another client on the machine saved since this key was made stays; the save waits a moment for
    // one of theirs that is under way, and fails when it does not end.
    bool Save() const;

private:
    struct File;

    std::unique_ptr<File> m_file;
    std::string m_section;
};

// What the user should find in the error log about the settings file, such as where an unreadable one was put aside;
// each line is given once.
std::vector<std::string> TakeRegistryNotices();
