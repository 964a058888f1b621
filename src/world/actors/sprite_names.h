// Which files a model is drawn from. Every name is empty for a model that has none.
#pragma once

#include <string_view>

// A body's, a head's and a head extra's texture and sprite set share their name.
std::string_view BodySpriteName(int body);
std::string_view HeadSpriteName(int head);
std::string_view HeadExtraSpriteName(int head);

std::string_view WeaponSetName(int body);
std::string_view WeaponTextureName(int weapon);

std::string_view MonsterTextureName(int row);
std::string_view MonsterSetName(int row);
