// What each job wears.
#pragma once

#include "sample/art/figures/people.h"

#include <array>

namespace sample::figures
{

// Jobs 1 to 6: atelier, hunter, warrior, magician, priest and worker.
constexpr std::array<Outfit, 6> JOB_OUTFITS{{
    {Garb::Tunic, TEAL, CREAM},
    {Garb::Tunic, LEAF, SAND},
    {Garb::Armour, RUBY, RUBY},
    {Garb::Robe, VIOLET, GOLD},
    {Garb::Robe, CREAM, AZURE},
    {Garb::Apron, FLAME, EARTH},
}};

constexpr Outfit WomansOutfit(Outfit outfit)
{
    outfit.garb = outfit.garb == Garb::Tunic ? Garb::Skirt : outfit.garb;
    outfit.girth *= 0.88;
    return outfit;
}

// By head variant.
constexpr std::array<Rgba, 5> HAIR_COLOURS{Rgb(0x8A5630), Rgb(0xF0C85A), Rgb(0xC9502F), Rgb(0x3B4266), Rgb(0xD8DCE8)};

} // namespace sample::figures
