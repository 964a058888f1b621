// The bodies, heads and hats from which players, townsfolk and goblins are put together.
#pragma once

#include "sample/art/figures/puppet.h"

namespace sample::figures
{

constexpr Rgba ORC_SKIN = Rgb(0x8FB867);

enum class Garb
{
    Tunic,
    Skirt,
    Robe,
    Armour,
    Apron,
};

struct Outfit
{
    Garb garb = Garb::Tunic;
    Rgba cloth;
    Rgba trim;
    Rgba skin = SKIN;
    double height = 1;
    double girth = 1;
    bool wings = false;
};

// The hands are measured from the neck, and the weapon's angle in degrees from upright toward the front.
struct Pose
{
    Xyz rightHand{14, -22, 1};
    Xyz leftHand{-14, -22, 1};
    double stride = 0; // of the right foot
    double crouch = 0;
    double lean = 0;
    double weaponAngle = 0;
    bool sitting = false;

    bool operator==(const Pose&) const = default;
};

enum class Hair
{
    Short,
    Spiky,
    Long,
    Buns,
    Beard,
    Crest,
};

struct Face
{
    Hair hair = Hair::Short;
    Rgba hairColour;
    Rgba skin = SKIN;
    bool pointedEars = false;
    bool eyesShut = false;
};

enum class Hat
{
    None,
    Horned,
    Pointed,
    Feathered,
};

// From the ground between the feet.
Puppet Body(const Outfit& outfit, const Pose& pose);
Xyz Neck(const Outfit& outfit, const Pose& pose);
Xyz RightHand(const Outfit& outfit, const Pose& pose);

// From the neck.
Puppet Head(const Face& face);
Puppet Ponytail(const Rgba& colour);
Puppet Headgear(Hat hat);

struct Person
{
    Outfit outfit;
    Face face;
    Hat hat = Hat::None;
};

Puppet WholeFigure(const Person& person, const Pose& pose);

} // namespace sample::figures
