// The one palette of the sample game: warm earth and gold against deep blue.
#pragma once

namespace sample
{

// Channels are fractions from 0 to 1, and alpha is kept apart from them: WithAlpha replaces it and
// leaves the colour alone. The methods are constexpr so that other constants can be derived from
// the palette.
struct Rgba
{
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    constexpr Rgba WithAlpha(double alpha) const { return {r, g, b, alpha}; }

    // A share of 0 gives this colour and 1 the other. Nothing is clamped, so keep the share in
    // that range.
    constexpr Rgba Mixed(const Rgba& other, double share) const
    {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }

    // The target takes this colour's own alpha, so lightening or darkening leaves the transparency
    // unchanged.
    constexpr Rgba Lighter(double share) const { return Mixed({1, 1, 1, a}, share); }
    constexpr Rgba Darker(double share) const { return Mixed({0.04, 0.03, 0.1, a}, share); }
};

constexpr Rgba Rgb(unsigned hex)
{
    // Alpha stays at its default of 1. Dividing by 255.0 avoids integer division: GOLD's red,
    // 0xE3, is 227 / 255 or about 0.89.
    return {(hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0};
}

constexpr Rgba CLEAR{0, 0, 0, 0};
constexpr Rgba WHITE = Rgb(0xFFFFFF);
constexpr Rgba INK = Rgb(0x1B1A2B); // outlines

// The interface: light text stands on these.
constexpr Rgba NIGHT = Rgb(0x161F33);
constexpr Rgba SLATE = Rgb(0x27365A);
constexpr Rgba STEEL = Rgb(0x4A6591);
constexpr Rgba GOLD = Rgb(0xE3B657);
constexpr Rgba BRONZE = Rgb(0x94682F);
constexpr Rgba CREAM = Rgb(0xF6ECD3);

constexpr Rgba RUBY = Rgb(0xD2484B);
constexpr Rgba FLAME = Rgb(0xF28C33);
constexpr Rgba SUN = Rgb(0xFFE27A);
constexpr Rgba LEAF = Rgb(0x5EA64B);
constexpr Rgba MOSS = Rgb(0x35703F);
constexpr Rgba TEAL = Rgb(0x35A5A0);
constexpr Rgba SKY = Rgb(0x8CC8EE);
constexpr Rgba AZURE = Rgb(0x3F7FD1);
constexpr Rgba VIOLET = Rgb(0x8B5CC4);
constexpr Rgba ROSE = Rgb(0xEE93B0);

constexpr Rgba SAND = Rgb(0xD9C08A);
constexpr Rgba EARTH = Rgb(0x8F6B45);
constexpr Rgba WOOD = Rgb(0x63432C);
constexpr Rgba STONE = Rgb(0x93959C);
constexpr Rgba SILVER = Rgb(0xD3DAE4);
constexpr Rgba SKIN = Rgb(0xF5CDA5);

} // namespace sample
