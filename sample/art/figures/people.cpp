/*
 * Assembles people from round solids according to an outfit, a face, a hat and a pose. The joints
 * form a chain: Hip follows from leg length and crouch, Neck from Hip, and the hands and shoulders
 * from Neck, so a change to one pose value carries everything above it along. Heads, ponytails and
 * hats are modelled around the neck as their origin, and WholeFigure moves head and hat to where
 * the pose puts it.
 */
#include "sample/art/figures/people.h"

#include <cmath>

namespace sample::figures
{
namespace
{

constexpr double LEG_LENGTH = 21;
constexpr double TRUNK_LENGTH = 25;
constexpr double SKULL_RADIUS = 15;
// Measured from the neck. With the radius of 15 and the squash of 0.95 used in Head, the skull
// reaches 14.25 down from here, just past the neck, so no gap shows.
constexpr Xyz SKULL{0, 14, 0};

Xyz Hip(const Outfit& outfit, const Pose& pose)
{
    // A seated hip stays at 6 whatever the height or crouch. Standing at height 1 with a crouch of
    // 2 gives 19.
    return {0, pose.sitting ? 6 : LEG_LENGTH * outfit.height - pose.crouch, 0};
}

// Also places the shoulders. Sideways offsets grow with girth and upward ones with height, while
// the reach to the front stays as the pose gives it: at a girth of 0.88 a side of 14 becomes
// 12.32.
Xyz Hand(const Outfit& outfit, const Pose& pose, Xyz fromNeck)
{
    return Neck(outfit, pose) + Xyz{fromNeck.side * outfit.girth, fromNeck.up * outfit.height, fromNeck.front};
}

Puppet Legs(const Outfit& outfit, const Pose& pose)
{
    Puppet legs;
    const bool bare = outfit.garb == Garb::Skirt;
    for (const double sign : BOTH_SIDES)
    {
        const double step = pose.stride * sign;
        // The foot behind lifts its heel by a third of its step. A stride of 9 puts the right
        // ankle 9 forward at height 4, and the left one 9 back at height 7.
        const Xyz ankle = pose.sitting ? Xyz{8 * sign, 4, 15} : Xyz{5.5 * sign, step < 0 ? 4 - step / 3 : 4, step};
        legs.Limb(Hip(outfit, pose) + Xyz{4.5 * sign}, 4.4, ankle, 3.4, bare ? outfit.skin : outfit.cloth.Darker(0.45));
        legs.Limb(ankle + Xyz{0, 0, 1}, 4, ankle + Xyz{0, -1, 6}, 3.4, WOOD);
    }
    return legs;
}

void AddArms(Puppet& body, const Outfit& outfit, const Pose& pose)
{
    for (const double sign : BOTH_SIDES)
    {
        const Xyz shoulder = Hand(outfit, pose, {9.5 * sign, -6, 0});
        const Xyz hand = Hand(outfit, pose, sign > 0 ? pose.rightHand : pose.leftHand);
        const double cuff = outfit.garb == Garb::Robe ? 4.6 : 3;
        // The sleeve stops three quarters of the way from shoulder to hand, where its rounded end
        // meets the ball of the hand in the usual poses.
        body.Limb(shoulder, 3.8, hand * 0.75 + shoulder * 0.25, cuff, outfit.cloth);
        body.Ball(hand, 3.4, outfit.skin);
        if (outfit.garb == Garb::Armour)
            body.Ball(shoulder + Xyz{sign, 1.5, 0}, 5.5, SILVER, 0.8);
    }
}

void AddTrunk(Puppet& body, const Outfit& outfit, const Pose& pose)
{
    const Xyz hip = Hip(outfit, pose);
    const Xyz neck = Neck(outfit, pose);
    // Share 0 is the hip and 1 the neck, so each band of clothing placed by it follows crouch and
    // lean.
    const auto along = [&](double share) { return hip * (1 - share) + neck * share; };
    const double radius = 9 * outfit.girth;
    // Two short of the trunk's radius, so that buckle, button and apron sit half sunk in the front
    // of the body.
    const Xyz chest{0, 0, radius - 2};

    const bool flared = outfit.garb == Garb::Robe || outfit.garb == Garb::Skirt;
    // A robe ends at a fixed 8 above the ground; other garments end 6 below the hip, which is 15
    // for a standing figure of height 1. Seated, that would be 0, and the lower limit raises it to
    // 4.
    const double hem = std::max(outfit.garb == Garb::Robe ? 8 : hip.up - 6, 4.0);
    body.Cone({0, hem, 0}, radius + (flared ? 5.5 : 2), along(0.2), radius - 1, flared ? outfit.cloth : outfit.trim);
    body.Cone(along(0.15), radius, along(0.28), radius, flared ? outfit.trim : WOOD);
    body.Cone(along(0.3), radius - 0.5, along(0.85), radius, outfit.garb == Garb::Armour ? SILVER : outfit.cloth);
    body.Cone(along(0.88), radius - 1, neck, 5, outfit.trim);

    body.Ball(along(0.24) + chest, 2, GOLD);
    if (outfit.garb == Garb::Apron)
        body.Limb(along(0.62) + chest, 3.5, along(0) + chest, 5.5, CREAM);
    else
        body.Ball(along(0.68) + chest, 2.2, outfit.trim);
}

void AddWings(Puppet& body, Xyz neck)
{
    for (const double sign : BOTH_SIDES)
    {
        const Xyz root = neck + Xyz{3 * sign, -10, -9};
        body.Limb(root, 1.5, root + Xyz{15 * sign, 9, -7}, 7, SKY.Lighter(0.5));
        body.Limb(root, 1.5, root + Xyz{12 * sign, -9, -6}, 4.5, SKY.Lighter(0.3));
    }
}

// Degrees: round from the nose, and up from the level of the ears.
Xyz OnSkull(double round, double up, double radius = SKULL_RADIUS)
{
    // At round 90, up 0 and radius 14 this gives {14, 14, 0}, beside the skull's centre. An up
    // beyond 90 passes over the crown and comes down the back of the head, which the crest relies
    // on.
    const double a = round * TURN / 360;
    const double b = up * TURN / 360;
    return SKULL + Xyz{std::sin(a) * std::cos(b), std::sin(b), std::cos(a) * std::cos(b)} * radius;
}

// The marks are centred inside the skull's surface, yet show on the face: Puppet::Draw orders
// solids by their middles, so a mark in front of the skull's middle is painted over it, and from
// behind the skull covers it. Shut eyes become wide, flat strokes and lose their highlight.
void AddFeatures(Puppet& head, const Face& face)
{
    for (const double sign : BOTH_SIDES)
    {
        const Xyz eye = OnSkull(26 * sign, 4, 13);
        head.Patch(OnSkull(44 * sign, -14, 12), 2.4, face.skin.Mixed(RUBY, 0.3), 0.6);
        head.Patch(eye, face.eyesShut ? 2.8 : 2.1, INK, face.eyesShut ? 0.3 : 1.5);
        if (!face.eyesShut)
            head.Patch(eye + Xyz{0.5, 1.5, 0.6}, 0.9, WHITE);
        if (face.pointedEars)
            head.Limb(OnSkull(90 * sign, 0, 14), 3, OnSkull(100 * sign, 16, 21), 0.6, face.skin);
    }
    head.Patch(OnSkull(0, -18, 13), 1.7, RUBY.Darker(0.35), face.eyesShut ? 1 : 0.5);
}

// Rings of locks that leave the face free.
void AddHairCap(Puppet& head, const Rgba& colour)
{
    for (int up = -24; up <= 80; up += 26)
    {
        const int step = up < 50 ? 30 : 45;
        // Gives the angle from the nose at which a ring begins and, mirrored, ends. The rings lie
        // at -24, 2, 28, 54 and 80. The span left between the two ends has to be a multiple of the
        // step, as 135 to 225 in steps of 30 is, or the hair turns out lopsided.
        const int hairline = up < 0 ? 135 : up < 20 ? 105 : up < 50 ? 75 : 0;
        for (int round = hairline; round <= 360 - hairline; round += step)
            head.Patch(OnSkull(round, up, 11), 6, up < 20 ? colour.Darker(0.12) : colour);
    }
    for (const double round : {-48, -16, 16, 48})
        head.Patch(OnSkull(round, 40, 14), 4, colour, 1.1);
    head.Patch(OnSkull(40, 72, 15), 3.5, colour.Lighter(0.3), 0.45);
}

void AddHair(Puppet& head, Hair hair, const Rgba& colour)
{
    if (hair == Hair::Crest)
    {
        for (int up = 50; up <= 170; up += 30)
            head.Limb(OnSkull(0, up, 14), 4.5, OnSkull(0, up + 10, 20), 1.5, colour);
        // A crest replaces the cap, so the sides of the head stay bare.
        return;
    }
    AddHairCap(head, colour);
    for (const double sign : BOTH_SIDES)
    {
        if (hair == Hair::Buns)
            head.Ball(OnSkull(105 * sign, 42, 17), 5.5, colour);
        // Six strands in all, three to a side, hanging from ear level; the first starts at 92 so
        // that the face stays clear.
        for (const double round : {92, 125, 160})
            if (hair == Hair::Long)
                head.Limb(OnSkull(round * sign, 0, 12), 5, OnSkull(round * sign, -50, 21), 3.5, colour);
        for (const double round : {30, 90, 150})
            if (hair == Hair::Spiky)
                head.Limb(OnSkull(round * sign, 58, 14), 4, OnSkull(round * sign, 54, 21), 0.7, colour);
        if (hair == Hair::Beard)
            head.Limb(OnSkull(44 * sign, -44, 13), 4.5, OnSkull(8 * sign, -60, 20), 4, colour);
    }
}

} // namespace

Xyz Neck(const Outfit& outfit, const Pose& pose)
{
    // Lean shifts the neck forward without lowering it: a crouch of 2 and a lean of 2 at height 1
    // give {0, 44, 2}.
    return Hip(outfit, pose) + Xyz{0, TRUNK_LENGTH * outfit.height, pose.lean};
}

Xyz RightHand(const Outfit& outfit, const Pose& pose)
{
    return Hand(outfit, pose, pose.rightHand);
}

Puppet Body(const Outfit& outfit, const Pose& pose)
{
    Puppet body;
    // Standing legs go one layer down, so that skirt and robe cover them from every side. Seated
    // legs stretch forward and must share the trunk's layer to be sorted by depth, or the clothes
    // would hide them.
    body.Add(Legs(outfit, pose), {}, pose.sitting ? 0 : -1);
    AddTrunk(body, outfit, pose);
    AddArms(body, outfit, pose);
    if (outfit.wings)
        AddWings(body, Neck(outfit, pose));
    return body;
}

Puppet Head(const Face& face)
{
    Puppet head;
    head.Ball(SKULL, SKULL_RADIUS, face.skin, 0.95);
    AddFeatures(head, face);
    AddHair(head, face.hair, face.hairColour);
    return head;
}

Puppet Ponytail(const Rgba& colour)
{
    Puppet tail;
    tail.Ball({0, 24, -16}, 3.5, RUBY);
    tail.Limb({0, 18, -22}, 6.5, {0, -4, -22}, 1.5, colour);
    return tail;
}

Puppet Headgear(Hat hat)
{
    Puppet gear;
    switch (hat)
    {
    case Hat::Horned:
        gear.Cone({0, 24, 0}, 17.5, {0, 27, 0}, 17, BRONZE);
        gear.Ball({0, 30, 0}, 15.5, SILVER, 0.6);
        gear.Ball({0, 28, 16}, 2.4, RUBY);
        for (const double sign : BOTH_SIDES)
            gear.Limb({15 * sign, 30, 0}, 3.6, {23 * sign, 40, 3}, 0.8, CREAM);
        break;
    case Hat::Pointed:
        gear.Cone({0, 25, 0}, 23, {0, 26, 0}, 22, VIOLET.Darker(0.2));
        gear.Cone({0, 27, 0}, 13.5, {0, 30, 0}, 12, GOLD);
        gear.Cone({0, 30, 0}, 12, {0, 48, -7}, 1.5, VIOLET);
        gear.Ball({0, 48, -8}, 2.6, SUN);
        break;
    case Hat::Feathered:
        gear.Cone({0, 25, 3}, 19, {0, 27, 2}, 18, MOSS);
        gear.Ball({0, 31, 1}, 14, LEAF, 0.55);
        gear.Limb({11, 31, 3}, 1, {14, 43, -10}, 3.4, RUBY);
        break;
    // The empty puppet lets WholeFigure add the result without asking whether there is a hat.
    case Hat::None: break;
    }
    return gear;
}

Puppet WholeFigure(const Person& person, const Pose& pose)
{
    Puppet figure = Body(person.outfit, pose);
    // Head and hat get layers above the body, so raised hands pass behind the head, and hair never
    // shows through a hat's solids.
    figure.Add(Head(person.face), Neck(person.outfit, pose), 1);
    figure.Add(Headgear(person.hat), Neck(person.outfit, pose), 2);
    return figure;
}

} // namespace sample::figures
