// Every user-visible text is a line of Data\Message.txt, chosen by its number.
#pragma once

#include <string_view>

// False when the file is missing or empty.
bool LoadMessageTexts(std::string_view path);
void FreeMessageTexts();

// Lines count from 1; one that the file lacks is empty. The file is outside input: use a line as a format only
// through Format.
std::string_view MessageText(int line);
