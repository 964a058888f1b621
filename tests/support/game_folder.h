#pragma once

#include "support/temp_folder.h"

#include <vector>

// A temporary game folder whose files are links to the sample game's. Replace one with sample::Save or WriteText, or
// remove it; never write through a link.
class GameFolder : public TempFolder
{
public:
    GameFolder();

    // A number under the client's main key in the settings file. Only before the client starts.
    void SetOption(std::string_view name, int value);

    // What has been logged, without the header line and the time stamps.
    std::vector<std::string> LoggedLines() const;
};
